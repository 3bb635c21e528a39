#pragma once
// The cheat room: five symbol wheels in a row with the OK and exit boxes,
// and the cursor SELBLOCKER stepping 60 px along it. A or B turns the wheel
// under the cursor (20 frames between turns), A on OK tries the codes of the
// cheat table in order and accepts the first the wheels show (40 frames
// before the next try), A on the exit box goes back to the title. The
// heading, a hint line drawn at random on entry and the last result caption
// are drawn every frame.
#include "engine/world.hpp"
#include "frontend/cheat_table.hpp"
#include "frontend/objects.hpp"

namespace veldra {

inline constexpr int kWheelTurnFrames = 20;
inline constexpr int kCursorStepFrames = 10;
inline constexpr int kCheatCheckFrames = 40;
inline constexpr double kCursorStep = 60;
inline constexpr double kCaptionX = 320, kCaptionY = 440;

// The five wheels, wheel one first: one type each, all with the same handlers.
struct WheelRow {
  int number;
  const char* name;
};
inline constexpr WheelRow kWheelRows[cheats::kWheels] = {
    {obj::CHEATBLOCKONE, "CHEATBLOCKONE"},     {obj::CHEATBLOCKTWO, "CHEATBLOCKTWO"},
    {obj::CHEATBLOCKTHREE, "CHEATBLOCKTHREE"}, {obj::CHEATBLOCKFOUR, "CHEATBLOCKFOUR"},
    {obj::CHEATBLOCKFIVE, "CHEATBLOCKFIVE"},
};

// The caption object of an entry of the cheat table.
constexpr int cheat_caption(int entry) { return obj::FIRSTCHEATCAPTION + entry; }

// The symbols the wheels show now (frame 0 for a wheel that is missing).
cheats::Code wheels_shown(World& w);

void install_cheat_room(Assets& assets);

}  // namespace veldra
