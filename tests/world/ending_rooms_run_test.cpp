// The shipped closing rooms: the epilogue's slides in DEATHROOM and the
// congratulation slides over their song in CONGRATS, each with its way back
// to the title once the last picture is up; and the real game leaving
// DEATHROOM on A.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.hpp"
#include "support/held_input.hpp"
#include "support/shipped_assets.hpp"
#include "world/objects.hpp"

namespace veldra {
namespace {

struct RoomCase {
  const char* room;
  int last_drawer;
  const char* song;  // heard as the room opens, or null
  double epiclogue_after;
};

TEST(EndingRooms, TheShippedRoomsShowTheirSlidesAndLeaveOnA) {
  const RoomCase cases[] = {
      {"DEATHROOM", obj::COLLABLOGOBACK, nullptr, 0},
      {"CONGRATS", obj::CONTHREEFINAL, "deathofaking", 1},
  };
  for (const RoomCase& k : cases) {
    World w(test::shipped_assets(), 1);
    w.g.epiclogue = 1;
    w.g.listrvortessaro = 1;
    ASSERT_TRUE(w.start_scene(k.room)) << k.room;
    bool song = false;
    for (const SoundRequest& r : w.sound.this_frame()) song |= k.song && r.name == k.song;
    int steps = 0;
    for (; steps < 2000 && !w.exists(k.last_drawer); ++steps) {
      test::step_holding(w);
      for (const SoundRequest& r : w.sound.this_frame()) song |= k.song && r.name == k.song;
    }
    EXPECT_EQ(song, k.song != nullptr) << k.room;
    ASSERT_TRUE(w.exists(k.last_drawer)) << k.room;
    EXPECT_GE(steps, 300) << k.room << ": every picture stays a while";
    for (int i = 0; i < 300; ++i) test::step_holding(w);
    EXPECT_EQ(w.scene(), k.room) << k.room;
    test::step_holding(w, [](Input& i) { i.pad[0].button[1] = true; });
    EXPECT_EQ(w.scene(), "INTRO") << k.room;
    EXPECT_EQ(w.g.epiclogue, k.epiclogue_after) << k.room;
  }
}

TEST(EndingRooms, TheGameLeavesTheEpilogueRoomOnAOnceItsLastPictureIsUp) {
  const nlohmann::json before = test::run_headless({"DEATHROOM", "deathroom_leave.txt", 639});
  ASSERT_TRUE(before.is_object()) << "no state dump";
  EXPECT_EQ(before["scene"], "DEATHROOM");
  EXPECT_EQ(test::count_of(before, "COLLABLOGOBACK"), 1);
  const nlohmann::json after = test::run_headless({"DEATHROOM", "deathroom_leave.txt", 641});
  ASSERT_TRUE(after.is_object()) << "no state dump";
  EXPECT_EQ(after["scene"], "INTRO");
  EXPECT_EQ(after["globals"]["epiclogue"], 0);
}

// The whole attract run, from a title left idle after its first press: the
// prologue, back to the title, the epilogue, its slides; A there ends the
// attract run, so the title stays the title.
TEST(EndingRooms, AnIdleTitleRunsToTheEpilogueSlidesAndABringsTheTitleBackForGood) {
  Assets& assets = test::shipped_assets();
  for (const char* room : {"PROLOGUEONE", "PROLOGUETWO", "PROLOGUETHREE", "PROLOGUEFOUR", "EPICLOGUE"})
    if (!assets.scenes.find(room)) GTEST_SKIP() << room << " is not in the game yet";
  const SceneDef* title = assets.scenes.find("INTRO");
  bool press_start = false;
  for (const PlacedInstance& p : title ? title->instances : std::vector<PlacedInstance>{})
    press_start |= p.type == "MAININITIALIZE";
  if (!press_start) GTEST_SKIP() << "the title has no press start yet";
  World w(assets, 1);
  ASSERT_TRUE(w.start_scene("INTRO"));
  std::vector<std::string> rooms{"INTRO"};
  for (int i = 0; i < 5; ++i) test::step_holding(w, [](Input& in) { in.pad[0].button[1] = true; });
  for (int i = 0; i < 20000 && !w.exists(obj::COLLABLOGOBACK); ++i) {
    test::step_holding(w);
    if (w.scene() != rooms.back()) rooms.push_back(w.scene());
  }
  const std::vector<std::string> expected{"INTRO",        "PROLOGUEONE", "PROLOGUETWO", "PROLOGUETHREE",
                                          "PROLOGUEFOUR", "INTRO",       "EPICLOGUE",   "DEATHROOM"};
  ASSERT_EQ(rooms, expected);
  EXPECT_EQ(w.g.epiclogue, 1);
  test::step_holding(w);
  test::step_holding(w, [](Input& in) { in.pad[0].button[1] = true; });
  EXPECT_EQ(w.scene(), "INTRO");
  EXPECT_EQ(w.g.epiclogue, 0);
  for (int i = 0; i < 450; ++i) test::step_holding(w);
  EXPECT_EQ(w.scene(), "INTRO");
}

}  // namespace
}  // namespace veldra
