#pragma once
// The stage exits: invisible areas at the end of the stage scenes. The player
// body's touch (any warrior, any slash form) sets the exit's stage unlock
// flag to 1 and goes to its scene, the world map as a rule.
#include <cstddef>

#include "engine/world.hpp"
#include "world/objects.hpp"
#include "world/stage_exit_rows.hpp"

namespace veldra {

inline constexpr const char* kStageExitSprite = "stageexit";

inline constexpr int stage_exit_number(size_t row) { return obj::FIRSTSTAGEEXIT + static_cast<int>(row); }

void install_stage_exits(Assets& assets);

}  // namespace veldra
