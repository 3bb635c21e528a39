// The unlock items' own motion (the shroud between markers, the falling
// staff and sabre, the moon), the Emerald King's stomp and the six messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../player/play_fixture.hpp"
#include "support/headless_run.hpp"
#include "world/objects.hpp"

namespace veldra {
namespace {

using test::placed;
namespace bp = body_partner;

// The items at sizes of their own art, origins at their centres.
struct UnlockWorld : test::PlayWorld {
  UnlockWorld() {
    sprite("cronishroud", 28, 36, 14, 18);
    sprite("emeraldkingitem", 32, 28, 16, 14);
    // The origin sits 24 below the top of a 48 high sprite, so the tests below take y + 24 as the
    // lower end of the staff and sabre, and y + 12 as the moon's.
    sprite("unlockstaff", 8, 48, 4, 24);
    sprite("unlocksabre", 12, 48, 6, 24);
    sprite("unlockmoon", 24, 24, 12, 12);
    sprite("unlockitem", 24, 24, 12, 12);
    // The sabre test ends by changing to this scene, so it has to be in the assets by name; it
    // needs no instances, as only the current scene's name is checked.
    SceneDef map;
    map.name = "LANDSOFVELDRA";
    assets.scenes.add(map);
  }
};

PlacedInstance ground(double y = 550) { return placed("MAINFLOORSOLID", 0, y, 40, 1); }

TEST(UnlockItems, TheShroudRunsBetweenTheMarkersAtAConstantEight) {
  UnlockWorld t;
  World& w = t.play({placed("TURNLEFTMARK", 100, 300), placed("TURNRIGHTMARK", 300, 300),
                     placed("CRONINSHROUD", 200, 330)});
  int turns = 0;
  // Starting from 8 counts a first move to the right as no turn, while a first move to the left
  // would count as one.
  double last_h = 8;
  for (int i = 0; i < 200; ++i) {
    w.step();
    const Instance& s = *w.first(bp::CRONINSHROUD);
    // Measured against xprevious on every step, the step of a turn included, so a turn may not
    // cost a pause or a shorter move.
    ASSERT_DOUBLE_EQ(std::abs(s.x - s.xprevious), 8) << "step " << i;
    EXPECT_DOUBLE_EQ(s.y, 330);
    // The limits lie outside the markers' own 100 and 300 because steps of 8 need not land on a
    // marker: from 200 the shroud passes 296 and 304, never 300.
    EXPECT_GT(s.x, 90);
    EXPECT_LT(s.x, 322);
    turns += s.hspeed() != last_h;
    last_h = s.hspeed();
  }
  EXPECT_GE(turns, 8);  // about one pass of 200 px every 25 steps
}

TEST(UnlockItems, TheShroudKeepsItsEightWhateverElseActsOnIt) {
  UnlockWorld t;
  World& w = t.play({placed("CRONINSHROUD", 200, 330)});
  Instance& s = *w.first(bp::CRONINSHROUD);
  // Half undone on purpose: the leftward direction must stay and the 2 must become 8 before the
  // move. That gives 200 - 8 = 192; a speed put back only after the move would give 198.
  s.set_motion(180, 2);
  w.step();
  EXPECT_DOUBLE_EQ(s.x, 192);
}

// A staff falls from above, bounces on the solid floor and never sinks into it.
TEST(UnlockItems, TheStaffFallsAndBouncesOnTheSolidFloor) {
  UnlockWorld t;
  World& w = t.play({ground(500)});
  w.create(bp::STAFFOUREK, 200, 300);
  // y grows downward, so the lowest point reached is the largest y + 24 seen over the run.
  double lowest = 0;
  bool rose = false;
  for (int i = 0; i < 300; ++i) {
    w.step();
    const Instance& s = *w.first(bp::STAFFOUREK);
    lowest = std::max(lowest, s.y + 24);
    // A negative vspeed is upward. The flag stays set once seen, since the staff may be falling
    // again or at rest when the loop ends.
    rose |= s.vspeed() < 0;
  }
  EXPECT_TRUE(rose);
  EXPECT_LE(lowest, 500);
  // Without this lower limit, a staff that turned back in mid-air, far above the floor at 500,
  // would pass as well.
  EXPECT_GT(lowest, 480);
}

TEST(UnlockItems, AStaffThatMissesEveryFloorIsGoneBelowTheScene) {
  UnlockWorld t;
  // No instances are placed, so nothing can stop the fall that begins at 300.
  World& w = t.play({}, 0, 2000, 600);
  w.create(bp::STAFFOUREK, 200, 300);
  t.run(200);
  EXPECT_FALSE(w.exists(bp::STAFFOUREK));
}

TEST(UnlockItems, TheSabreComesToRestOnTheBossFloor) {
  UnlockWorld t;
  World& w = t.play({placed("BOSSFLOOR", 0, 500, 40, 1)});
  w.create(bp::SENTRYSABRE, 640, 20);
  t.run(200);
  const Instance& s = *w.first(bp::SENTRYSABRE);
  // A copy, because s goes on referring to the live sabre: after 100 more steps s.y is compared
  // with this value to show that it truly rests.
  const double rest = s.y;
  EXPECT_LE(rest + 24, 500);
  EXPECT_GT(rest + 24, 490);
  t.run(100);
  EXPECT_DOUBLE_EQ(s.y, rest);
  EXPECT_DOUBLE_EQ(s.x, 640);
}

// The sabre taken, the game returns to the map 240 steps later, wherever the
// warrior is by then.
TEST(UnlockItems, TheSabreReturnsToTheMapTwoHundredFortyStepsAfterItIsTaken) {
  UnlockWorld t;
  World& w = t.play({ground(), placed("PLAYERDUMMY", 100, 550)});
  // Without gravity the sabre stays at the warrior's height, so the very first step takes it and
  // the count of 240 has a known start.
  w.create(bp::SENTRYSABRE, 100, 520)->gravity = 0;
  w.step();
  ASSERT_EQ(w.g.alasentry, 1);
  // Moved 800 px away, the warrior no longer touches anything here, so the return has to come from
  // the count alone.
  t.warrior().x = 900;
  // The scene must still be the old one after 239 steps; the single step below is the 240th, which
  // pins the delay exactly.
  t.run(239);
  EXPECT_EQ(w.scene(), "PLAYSTAGE");
  w.step();
  EXPECT_EQ(w.scene(), "LANDSOFVELDRA");
}

struct MoonCase {
  const char* what;
  const char* marker;
  // Degrees run counter-clockwise from 0 at the right, so 340 is rightward and 20 degrees down,
  // and 200 is leftward and 20 degrees down.
  double direction;
};

TEST(UnlockItems, TheMoonTurnsDownwardAtTheMarkers) {
  const MoonCase cases[] = {
      {"the right marker", "TURNRIGHTMARK", 340},
      {"the left marker", "TURNLEFTMARK", 200},
  };
  for (const MoonCase& k : cases) {
    UnlockWorld t;
    World& w = t.play({placed(k.marker, 210, 280)});
    Instance& m = *w.create(bp::CMOON, 200, 300);
    EXPECT_DOUBLE_EQ(m.speed(), 8) << k.what;
    EXPECT_DOUBLE_EQ(m.direction(), 0) << k.what;
    w.step();
    EXPECT_NEAR(m.direction(), k.direction, 1e-9) << k.what;
    EXPECT_DOUBLE_EQ(m.speed(), 8) << k.what;
  }
}

TEST(UnlockItems, TheMoonFallsAndBouncesOffTheSurface) {
  UnlockWorld t;
  World& w = t.play({placed("BOUNCESURFACE", 150, 400, 20, 1)});
  Instance& m = *w.create(bp::CMOON, 200, 300);
  bool bounced = false;
  for (int i = 0; i < 60 && !bounced; ++i) {
    // Taken before the step, so a bounce is a fall turned into a rise within one step; a moon
    // already rising does not count.
    const double v = m.vspeed();
    w.step();
    bounced = v > 0 && m.vspeed() < 0;
    EXPECT_LE(m.y + 12, 400) << "step " << i;
  }
  EXPECT_TRUE(bounced);
  EXPECT_GT(m.hspeed(), 0);  // the fall turned, the run onward kept
}

// The warrior falls onto the Emerald King from above, or walks into it.
struct StompCase {
  const char* what;
  double warrior_y, vspeed;
  // Zero also means that no firework is expected and the upward speed is left unchecked.
  int bonus;
};

TEST(UnlockItems, TheEmeraldKingsStompPaysOnceAndSendsTheWarriorUp) {
  const StompCase cases[] = {
      {"falling onto it", 320, 4, kEmeraldKingStompBonus},
      {"standing beside it", 550, 0, 0},
  };
  for (const StompCase& k : cases) {
    UnlockWorld t;
    World& w = t.play({ground(), placed("PLAYERDUMMY", 100, k.warrior_y)});
    Instance& body = t.warrior();
    // The falling warrior at 320 meets the item 10 px below him. Beside the standing one it rests
    // on the ground: 536 plus the 14 under its origin is 550.
    const double item_y = k.vspeed > 0 ? 330 : 536;
    w.create(bp::GETEMERALDKING, 110, item_y);
    body.set_vspeed(k.vspeed);
    w.step();
    EXPECT_EQ(w.g.alaemeraldking, 1) << k.what;
    EXPECT_FALSE(w.exists(bp::GETEMERALDKING)) << k.what;
    EXPECT_EQ(w.score, k.bonus) << k.what;
    bool firework = false;
    for (const ParticleBurst& b : w.particles.bursts)
      firework |= b.kind == BurstKind::Firework && b.size == BurstSize::Large && b.color == bgr(128, 255, 0) &&
                  b.above && b.x == 110 && b.y == item_y;
    EXPECT_EQ(firework, k.bonus > 0) << k.what;
    if (k.bonus) {
      EXPECT_LT(body.vspeed(), 0) << k.what;
    }
    // The score is read again 30 steps later, so a bonus paid on each step of contact would show.
    t.run(30);
    EXPECT_EQ(w.score, k.bonus) << k.what << ": once";
  }
}

struct FlashCase {
  const char* type;
  bool flash;
};

TEST(UnlockItems, EveryItemButTheEmeraldKingFlashes) {
  const FlashCase cases[] = {
      {"CRONINSHROUD", true}, {"RAVENFELLITEM", true}, {"GETEMERALDKING", false}, {"UREKALTITEM", true},
      {"STAFFOUREK", true},   {"SENTRYSABRE", true},   {"CMOON", true},
  };
  for (const FlashCase& k : cases) {
    UnlockWorld t;
    World& w = t.play({ground(), placed("PLAYERDUMMY", 100, 550)});
    Instance* item = w.create(w.types().number_of(k.type), 100, 530);
    // Speed and gravity are cleared so that an item which would fall or fly off is still within
    // the warrior's reach when the step runs.
    item->set_speed(0);
    item->gravity = 0;
    w.step();
    w.step();
    ASSERT_FALSE(w.exists(item->type)) << k.type;
    EXPECT_EQ(w.backgrounds[7].visible, k.flash) << k.type;
  }
}

struct MessageCase {
  const char* type;
  const char* text;
};

// Each message stands at the middle of the view, wherever the view is; too
// long for one line of the title font, it breaks into two.
TEST(UnlockItems, EachMessageDrawsItsLineAtTheMiddleOfTheView) {
  const MessageCase cases[] = {
      {"CRONINSHROUDWORD", "You Have Obtained Cronin The Ancient Warrior"},
      {"JAISWORDWORD", "You Have Unlocked Ravenfell The Ninja Warrior"},
      {"EMERALDKINGWORD", "You Have Unlocked The Emerald King"},
      {"UREKWORD", "You Have Unlocked Urek The King Warrior"},
      {"UREKWORDTWO", "You Have Unlocked The Spirit of the King Urek"},
      {"SACREDGODSWORDSS", "You Have Unlocked The Sacred Gods"},
  };
  for (const MessageCase& k : cases) {
    UnlockWorld t;
    World& w = t.play({placed(k.type, 0, 0)});
    // Moved off the origin before the step that draws, so a message placed at fixed scene
    // coordinates fails. The middle is then 700 + 320 = 1020 and 150 + 240 = 390.
    w.views[0].x = 700, w.views[0].y = 150;
    w.step();
    int shown = 0;
    for (const DrawCmd& cmd : w.draw.cmds) {
      std::string text = w.draw.text_of(cmd);
      const size_t lines = 1 + std::ranges::count(text, '\n');
      // Joining the lines again lets the text be compared whole, wherever the break falls. One
      // character replaces one, so the length stays that of the drawn text.
      std::ranges::replace(text, '\n', ' ');
      if (text != k.text) continue;
      ++shown;
      EXPECT_EQ(lines, text.size() > 28 ? 2u : 1u) << k.type;
      // Walks the drawn lines, break by break. A 34 character text broken at index 17 gives 17 - 0
      // = 17, then 34 - 18 = 16; the last line has no break and ends the loop.
      for (size_t at = 0, end = 0; end != std::string::npos; at = end + 1) {
        end = w.draw.text_of(cmd).find('\n', at);
        EXPECT_LE((end == std::string::npos ? text.size() : end) - at, 28u) << k.type;
      }
      EXPECT_EQ(cmd.x, 1020) << k.type;
      EXPECT_EQ(cmd.y, 390) << k.type;
      EXPECT_EQ(cmd.font, 6) << k.type;
      EXPECT_EQ(cmd.color, 0xFFFFFF) << k.type;
      EXPECT_EQ(cmd.halign, HAlign::Centre) << k.type;
    }
    // Other texts are skipped above, so a misspelt message is caught here as 0 and one drawn twice
    // as 2.
    EXPECT_EQ(shown, 1) << k.type;
  }
}

// The real game on the fixture: A, X and B held on the staff spot from step
// 10 on drop one staff, which bounces at the view's edge, and no more; the
// shroud keeps to its markers.
TEST(UnlockItemsRun, HoldingTheStaffSequenceDropsOneStaffAtATime) {
  // The same input is run to two lengths, so the single staff must hold both soon after the drop
  // and much later.
  for (int frames : {60, 300}) {
    const nlohmann::json state = test::run_fixture_scene("unlock_items", "staff_spot_hold.txt", frames);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["globals"]["igotdstaff"], 2) << frames;
    EXPECT_EQ(test::count_of(state, "STAFFOUREK"), 1) << frames;
    for (const auto& i : state["instances"]) {
      if (i["type"] != "CRONINSHROUD") continue;
      EXPECT_GT(i["x"].get<double>(), 290) << frames;
      EXPECT_LT(i["x"].get<double>(), 574) << frames;
    }
  }
}

}  // namespace
}  // namespace veldra
