#pragma once
// The world as JSON, for tests and tools: frame, scene, score, globals,
// instances and the sound requests of the last frame.
#include <string>

#include "engine/world.hpp"

namespace veldra {

std::string dump_state(World& world);
bool write_state_dump(World& world, const std::string& path, std::string& error);

}  // namespace veldra
