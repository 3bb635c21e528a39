#pragma once
// The story scenes' timed controllers and touch triggers as rows. A timed
// controller starts one timer at its creation and, when it runs out, goes to
// its scene; a trigger goes to its scene when the player body touches it.
// The few that do more at their creation, in their steps or at the timer's
// end name their own handler beside the row (story_timers.cpp).
#include <array>

#include "world/objects.hpp"

namespace veldra::story {

struct TimedRow {
  int number;
  const char* name;
  int frames;         // the timer, set at creation
  const char* scene;  // where its end goes
};

// The prologue's four rooms, then the scenes' other timers.
inline constexpr std::array<TimedRow, 9> kTimed{{
    {obj::CUTSCENEONECONTROL, "CUTSCENEONECONTROL", 600, "PROLOGUETWO"},
    {obj::CUTSCENETWOCONTROL, "CUTSCENETWOCONTROL", 400, "PROLOGUETHREE"},
    {obj::CUTSCENETHREECONTROL, "CUTSCENETHREECONTROL", 400, "PROLOGUEFOUR"},
    {obj::CUTSCENEFOURCONTROL, "CUTSCENEFOURCONTROL", 560, "INTRO"},
    // Only while the attract sequence runs: story_timers.cpp.
    {obj::INTROSTANCER, "INTROSTANCER", 400, "EPICLOGUE"},
    // Any held key or joystick button 1 cuts it short.
    {obj::TIMER2NEXT, "TIMER2NEXT", 1200, "INDUSTRIALLIGHTTWO"},
    {obj::BIGFREAKK, "BIGFREAKK", 300, "RIVEROFDEATHONE"},
    {obj::RIVERCTSCNCNTRL, "RIVERCTSCNCNTRL", 100, "RIVEROFDEATHONE"},
    // Makes the shaman scene's banner instead of changing the scene.
    {obj::WARHAMWORDSAPPEAR, "WARHAMWORDSAPPEAR", 440, nullptr},
}};

struct TriggerRow {
  int number;
  const char* name;
  const char* scene;
};

// RIVERCNTRLSTART does more than go on: story_timers.cpp.
inline constexpr std::array<TriggerRow, 2> kTriggers{{
    {obj::TORIVERLOGUETWO, "TORIVERLOGUETWO", "RIVERCUTSCENEB"},
    {obj::GOTOCUTSHAMANSCENE, "GOTOCUTSHAMANSCENE", "WARHAMMERCUTSCENE"},
}};

// The shaman scene's four picture panels on background layers 1 to 4: at
// each moment these layers are shown and those hidden; the last ends the scene.
struct PanelStep {
  int frame;                // after the controller's creation
  unsigned show, hide;      // bit n: background layer n
};
inline constexpr std::array<PanelStep, 4> kShamanPanels{{
    {200, 0b00110, 0},
    {400, 0b01000, 0b00100},
    {600, 0b10000, 0b01000},
    {800, 0b00010, 0b11100},
}};

// Banners hold their last picture once they have played in.
inline constexpr int kWordsHammerLastFrame = 19;
inline constexpr int kWordsFutureLastFrame = 19;
inline constexpr int kWordsGodsLastFrame = 13;

}  // namespace veldra::story
