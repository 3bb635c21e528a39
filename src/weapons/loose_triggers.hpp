#pragma once
// Development triggers: no handler of the game makes the weapons without a
// thrower, so the development range places a trigger where each should
// appear. A trigger waits, unseen and still, until the player body comes
// within kReach px to its left (or passes it), then makes its weapon at its
// own position with the motion the scene gave the trigger (the loader's
// `speed` and `direction`), and goes. With no motion given the weapon keeps
// what its own creation gave it. A trigger is named TRIGGER followed by the
// name of the weapon it makes; the spiders have none (the eggs release them).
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
    LooseTrigger{obj::WEAPONwebR, "TRIGGERWEAPONwebR"},
    LooseTrigger{obj::WEAPONsfirealtR, "TRIGGERWEAPONsfirealtR"},
    LooseTrigger{obj::WEAPONshieldthrow, "TRIGGERWEAPONshieldthrow"},
    LooseTrigger{obj::WEAPONstarR, "TRIGGERWEAPONstarR"},
    LooseTrigger{obj::WEAPONstarL, "TRIGGERWEAPONstarL"},
    LooseTrigger{obj::WEAPONthunderR, "TRIGGERWEAPONthunderR"},
    LooseTrigger{obj::WEAPONtelekinisesburn, "TRIGGERWEAPONtelekinisesburn"},
    LooseTrigger{obj::WEAPONrockR, "TRIGGERWEAPONrockR"},
    LooseTrigger{obj::WEAPONsnakeR, "TRIGGERWEAPONsnakeR"},
    LooseTrigger{obj::WEAPONsnakeL, "TRIGGERWEAPONsnakeL"},
    LooseTrigger{obj::WEAPONbloodyboneR, "TRIGGERWEAPONbloodyboneR"},
    LooseTrigger{obj::WEAPONpopcorn, "TRIGGERWEAPONpopcorn"},
    LooseTrigger{obj::WEAPONicehammerR, "TRIGGERWEAPONicehammerR"},
    LooseTrigger{obj::WEAPONvikingaxeR, "TRIGGERWEAPONvikingaxeR"},
    LooseTrigger{obj::WEAPONAXETWOR, "TRIGGERWEAPONAXETWOR"},
    LooseTrigger{obj::WEAPONAXETWOL, "TRIGGERWEAPONAXETWOL"},
    LooseTrigger{obj::WEAPONproximityR, "TRIGGERWEAPONproximityR"},
    LooseTrigger{obj::WEAPONdetonateRplayerone, "TRIGGERWEAPONdetonateRplayerone"},
    LooseTrigger{obj::WEAPONdetonateRplayertwo, "TRIGGERWEAPONdetonateRplayertwo"},
    LooseTrigger{obj::WEAPONhatchR, "TRIGGERWEAPONhatchR"},
    LooseTrigger{obj::WEAPONhatchL, "TRIGGERWEAPONhatchL"},
    LooseTrigger{obj::WEAPONreaperR, "TRIGGERWEAPONreaperR"},
    LooseTrigger{obj::WEAPONreaperL, "TRIGGERWEAPONreaperL"},
    LooseTrigger{obj::WEAPONbloodreaperR, "TRIGGERWEAPONbloodreaperR"},
    LooseTrigger{obj::WEAPONULTRA, "TRIGGERWEAPONULTRA"},
    LooseTrigger{obj::WEAPONbonepowder, "TRIGGERWEAPONbonepowder"},
};

void install_loose_triggers(Assets& assets);

}  // namespace veldra
