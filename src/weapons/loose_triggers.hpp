#pragma once
// Development triggers: no handler of the game makes the weapons without a
// thrower, so the development range places a trigger where each should
// appear. A trigger waits, unseen and still, until the player body comes
// within kReach px to its left (or passes it), then makes its weapon at its
// own position with the motion the scene gave the trigger (the loader's
// `speed` and `direction`), and goes. With no motion given the weapon keeps
// what its own creation gave it. A trigger is named after the weapon it
// makes, with TRIGGER after it; the spiders have none (the eggs release them).
#include <array>

#include "engine/world.hpp"
#include "weapons/objects.hpp"

namespace veldra {

namespace loose_triggers {
inline constexpr double kReach = 240;
}  // namespace loose_triggers

struct LooseTrigger {
  int makes;
  const char* name;
};

// The trigger of row i is object kFirstLooseTrigger + i.
inline constexpr std::array kLooseTriggers = {
    LooseTrigger{obj::WEAPONwebR, "WEAPONwebRTRIGGER"},
    LooseTrigger{obj::WEAPONsfirealtR, "WEAPONsfirealtRTRIGGER"},
    LooseTrigger{obj::WEAPONshieldthrow, "WEAPONshieldthrowTRIGGER"},
    LooseTrigger{obj::WEAPONstarR, "WEAPONstarRTRIGGER"},
    LooseTrigger{obj::WEAPONstarL, "WEAPONstarLTRIGGER"},
    LooseTrigger{obj::WEAPONthunderR, "WEAPONthunderRTRIGGER"},
    LooseTrigger{obj::WEAPONtelekinisesburn, "WEAPONtelekinisesburnTRIGGER"},
    LooseTrigger{obj::WEAPONrockR, "WEAPONrockRTRIGGER"},
    LooseTrigger{obj::WEAPONsnakeR, "WEAPONsnakeRTRIGGER"},
    LooseTrigger{obj::WEAPONsnakeL, "WEAPONsnakeLTRIGGER"},
    LooseTrigger{obj::WEAPONbloodyboneR, "WEAPONbloodyboneRTRIGGER"},
    LooseTrigger{obj::WEAPONpopcorn, "WEAPONpopcornTRIGGER"},
    LooseTrigger{obj::WEAPONicehammerR, "WEAPONicehammerRTRIGGER"},
    LooseTrigger{obj::WEAPONvikingaxeR, "WEAPONvikingaxeRTRIGGER"},
    LooseTrigger{obj::WEAPONAXETWOR, "WEAPONAXETWORTRIGGER"},
    LooseTrigger{obj::WEAPONAXETWOL, "WEAPONAXETWOLTRIGGER"},
    LooseTrigger{obj::WEAPONproximityR, "WEAPONproximityRTRIGGER"},
    LooseTrigger{obj::WEAPONdetonateRplayerone, "WEAPONdetonateRplayeroneTRIGGER"},
    LooseTrigger{obj::WEAPONdetonateRplayertwo, "WEAPONdetonateRplayertwoTRIGGER"},
    LooseTrigger{obj::WEAPONhatchR, "WEAPONhatchRTRIGGER"},
    LooseTrigger{obj::WEAPONhatchL, "WEAPONhatchLTRIGGER"},
    LooseTrigger{obj::WEAPONreaperR, "WEAPONreaperRTRIGGER"},
    LooseTrigger{obj::WEAPONreaperL, "WEAPONreaperLTRIGGER"},
    LooseTrigger{obj::WEAPONbloodreaperR, "WEAPONbloodreaperRTRIGGER"},
    LooseTrigger{obj::WEAPONULTRA, "WEAPONULTRATRIGGER"},
    LooseTrigger{obj::WEAPONbonepowder, "WEAPONbonepowderTRIGGER"},
};

void install_loose_triggers(Assets& assets);

}  // namespace veldra
