#pragma once
// Development triggers: no handler of the game makes the phoenix powers, the
// thunders or the weapons without a thrower, and the freezing lane's ice
// shot, axes and remains must wait for a player who walks to them. The
// development ranges place a trigger instead: unseen and still, it waits
// until the player body comes within its reach (its box's left edge less
// the player box's right edge; 0 is a touch) or has passed it, then makes its
// type at its own position (the foot of its box) with the motion the scene
// gave the trigger (the loader's `speed` and `direction`), and goes. With no
// motion given the type keeps what its own creation gave it. A trigger is
// named after the type it makes, with TRIGGER after it.
#include <array>

#include "enemies/shot_objects.hpp"
#include "engine/world.hpp"
#include "weapons/objects.hpp"

namespace veldra {

namespace development_triggers {
// Walked into: a power where the player stands.
inline constexpr double kTouch = 0;
// Made in view, ahead of the player, a weapon flies where it is seen.
inline constexpr double kAhead = 240;
}  // namespace development_triggers

struct DevelopmentTrigger {
  int makes;
  const char* name;
  double reach;  // px between the player box's right edge and the trigger box's left edge
};

// The trigger of row i is object kFirstDevelopmentTrigger + i.
inline constexpr std::array kDevelopmentTriggers = {
    // the phoenix powers and thunders
    DevelopmentTrigger{obj::PHOENIXPOWERblast, "PHOENIXPOWERblastTRIGGER", development_triggers::kTouch},
    DevelopmentTrigger{obj::PHOENIXPOWERrapture, "PHOENIXPOWERraptureTRIGGER", development_triggers::kTouch},
    DevelopmentTrigger{obj::PHOENIXPOWERuprising, "PHOENIXPOWERuprisingTRIGGER", development_triggers::kTouch},
    DevelopmentTrigger{obj::PHOENIXPOWERphoenixlg, "PHOENIXPOWERphoenixlgTRIGGER", development_triggers::kTouch},
    DevelopmentTrigger{obj::TWOPHOENIXPOWERblast, "TWOPHOENIXPOWERblastTRIGGER", development_triggers::kTouch},
    DevelopmentTrigger{obj::TWOPHONIXPOWERrapture, "TWOPHONIXPOWERraptureTRIGGER", development_triggers::kTouch},
    DevelopmentTrigger{obj::TWOPHOENIXPOWERuprising, "TWOPHOENIXPOWERuprisingTRIGGER", development_triggers::kTouch},
    DevelopmentTrigger{obj::TWOPHOENIXPOWERphoenixlg, "TWOPHOENIXPOWERphoenixlgTRIGGER",
                       development_triggers::kTouch},
    DevelopmentTrigger{obj::PHOENIXPOWERthunder, "PHOENIXPOWERthunderTRIGGER", development_triggers::kTouch},
    DevelopmentTrigger{obj::TWOPHOENIXPOWERthunder, "TWOPHOENIXPOWERthunderTRIGGER", development_triggers::kTouch},
    // the weapons without a thrower (the spiders have none: the eggs release them)
    DevelopmentTrigger{obj::WEAPONwebR, "WEAPONwebRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONsfirealtR, "WEAPONsfirealtRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONshieldthrow, "WEAPONshieldthrowTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONstarR, "WEAPONstarRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONstarL, "WEAPONstarLTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONthunderR, "WEAPONthunderRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONtelekinisesburn, "WEAPONtelekinisesburnTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONrockR, "WEAPONrockRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONsnakeR, "WEAPONsnakeRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONsnakeL, "WEAPONsnakeLTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONbloodyboneR, "WEAPONbloodyboneRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONpopcorn, "WEAPONpopcornTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONicehammerR, "WEAPONicehammerRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONvikingaxeR, "WEAPONvikingaxeRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONAXETWOR, "WEAPONAXETWORTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONAXETWOL, "WEAPONAXETWOLTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONproximityR, "WEAPONproximityRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONdetonateRplayerone, "WEAPONdetonateRplayeroneTRIGGER",
                       development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONdetonateRplayertwo, "WEAPONdetonateRplayertwoTRIGGER",
                       development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONhatchR, "WEAPONhatchRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONhatchL, "WEAPONhatchLTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONreaperR, "WEAPONreaperRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONreaperL, "WEAPONreaperLTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONbloodreaperR, "WEAPONbloodreaperRTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONULTRA, "WEAPONULTRATRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONbonepowder, "WEAPONbonepowderTRIGGER", development_triggers::kAhead},
    // the freezing lane: the right axe and the walking remains are passed
    // over by the player walking in; the ice shot, the left axe, the
    // vanishing kill and the soul are made ahead of it
    DevelopmentTrigger{obj::WEAPONaxeR, "WEAPONaxeRTRIGGER", development_triggers::kTouch},
    DevelopmentTrigger{obj::BLOODGOREPROP, "BLOODGOREPROPTRIGGER", development_triggers::kTouch},
    DevelopmentTrigger{obj::ICEBALLSPTEN, "ICEBALLSPTENTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WEAPONaxeL, "WEAPONaxeLTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::WMDISAPPEAR, "WMDISAPPEARTRIGGER", development_triggers::kAhead},
    DevelopmentTrigger{obj::SOULPROP, "SOULPROPTRIGGER", development_triggers::kAhead},
};

static_assert(obj::kFirstDevelopmentTrigger + static_cast<int>(kDevelopmentTriggers.size()) <=
                  obj::kLastDevelopmentTrigger + 1,
              "the development triggers overrun their block");

void install_development_triggers(Assets& assets);

}  // namespace veldra
