#pragma once
// The killing explosions (kill tables by object number) and the three that
// are only seen or heard.
#include <span>

#include "engine/world.hpp"

namespace veldra::stage {

void install_explosions(Assets& assets);

// The kill lists, for the tests and for anyone who needs the same rows.
std::span<const int> one_touch_list_a();
std::span<const int> one_touch_list_b();
std::span<const int> tough_list();

}  // namespace veldra::stage
