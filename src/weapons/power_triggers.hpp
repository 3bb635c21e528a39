#pragma once
// Development triggers: no handler of the game makes a phoenix power or a
// thunder, so the development range places a trigger for each, which makes
// its power (or thunder) when the player walks into it. A trigger is named
// TRIGGER followed by the name of the type it makes; it is invisible in play.
#include <array>

#include "engine/world.hpp"
#include "weapons/objects.hpp"

namespace veldra {

struct PowerTrigger {
  int number;
  int makes;
  const char* name;
};

extern const std::array<PowerTrigger, 10> kPowerTriggers;

// The trigger makes its type at the foot of its own box (a thunder stands on
// the floor there), then goes.
void install_power_triggers(Assets& assets);

}  // namespace veldra
