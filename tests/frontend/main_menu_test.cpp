// The main menu's cursor on the shipped title: the re-arm latch, one item
// per 20 frames with CPULOW, the walls at both ends, the d-pad before the
// joystick; and the choice table, item by item.
#include <gtest/gtest.h>

#include "frontend/main_menu_cursor.hpp"
#include "frontend/title_world.hpp"

namespace veldra {
namespace {

using test::Hold;
using test::hold_a;
using test::TitleRun;

void up(Input& i) { i.pad[0].up = true; }
void down(Input& i) { i.pad[0].down = true; }
// `also` runs last on the same input, so a d-pad direction and a joystick direction can be held in
// one frame. An empty `also` is skipped, not called.
Hold joystick(int direction, Hold also = {}) {
  return [=](Input& i) {
    i.joy.exists = true;
    i.joy.direction = direction;
    if (also) also(i);
  };
}

// The title with its menu just shown.
TitleRun title_menu() {
  // The phase table counts its frames from the state left here. Changing the 101 frames run here,
  // one with A and 100 without, shifts the latch and with it every expected jump.
  TitleRun t("INTRO");
  t.step(hold_a);
  t.steps(100);
  return t;
}

struct Phase {
  const char* what;
  int frames;
  Hold hold;
  double y;    // the cursor's y at the phase's end
  int jumps;   // CPULOW heard so far
};

// One run through the phases, each from where the last left the cursor.
constexpr double kFirst = 284, kSecond = 314, kThird = 344, kLast = 374;
// The rows share one run, so none can be moved, dropped or run alone: y and jumps carry over, and
// jumps is a running total. Holding down gives jumps in frames 20, 40 and 60, so the cursor stands
// at 284 + 3 * 30 = 374 with 3 sounds heard. The next 40 frames are refused and add no sound.
const Phase kPhases[] = {
    {"no move in the menu's first 19 frames", 19, down, kFirst, 0},
    {"the latch opens in the 20th and the jump is made at once", 1, down, kSecond, 1},
    {"held, the next jump only 20 frames later", 19, down, kSecond, 1},
    {"one item per 20 frames", 1, down, kThird, 2},
    {"and on to the last item", 20, down, kLast, 3},
    {"the wall below the last item refuses the jump", 40, down, kLast, 3},
    {"a refused jump leaves the latch open: up moves at once", 1, up, kThird, 4},
    {"the joystick alone moves too", 20, joystick(kJoyUp), kSecond, 5},
    {"up to the first item", 20, up, kFirst, 6},
    {"the wall above the first item refuses up", 20, up, kFirst, 6},
    {"up held against the wall, the joystick's down moves", 1, joystick(kJoyDown, up), kSecond, 7},
    {"the d-pad's jump leaves the joystick untried", 20, joystick(kJoyUp, down), kThird, 8},
    {"other joystick directions do nothing", 40, joystick(kJoyRight), kThird, 8},
};

TEST(MainMenuCursor, MovesByTheLatchTheWallsAndTheDpadFirst) {
  TitleRun t = title_menu();
  for (const Phase& p : kPhases) {
    SCOPED_TRACE(p.what);
    t.steps(p.frames, p.hold);
    // Checked before the pointer is used below. The state is read only at a phase's end, which is
    // why the table splits 20 frames into 19 and 1 where the exact frame matters.
    ASSERT_NE(t.first(obj::MAINSELECT), nullptr);
    EXPECT_EQ(t.first(obj::MAINSELECT)->y, p.y);
    EXPECT_EQ(t.first(obj::MAINSELECT)->x, 400);
    EXPECT_EQ(t.played("CPULOW"), p.jumps);
  }
  EXPECT_EQ(t.w().scene(), "INTRO");
}

// --- the choice table ---
std::string all_items() {
  // Six items stand in one column at y = 284 + 30 * k, from 284 to 434, so a case can pick each of
  // them by its type. LOADER stands apart from the column because the sound test case expects it
  // to be tinted.
  std::vector<PlacedInstance> items;
  const char* names[] = {"GAMESTARTNOW", "GAMESTARTNOWTWO", "MERCILESSMENU", "SOUNDTESTSELECT", "CHEATSSELECT", "EXITGAMEZ"};
  for (int k = 0; k < 6; ++k) items.push_back(test::placed(names[k], 400, 284 + 30 * k));
  items.push_back(test::placed("LOADER", 100, 100));
  return test::title_fixture("ALLITEMS", 640, 480, items);
}

struct ChoiceCase {
  const char* what;
  int item;
  double twoplayer_before;
  const char* room;  // nullptr: the game ends; "" nothing happens
  double twoplayer, towarhammerone;
  std::vector<int> gone;
  // The type expected to carry the tint, or 0 where no tint is checked.
  int tinted;
};

class MainMenuChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MainMenuChoice, TakesTheItemUnderTheCursorsPoint) {
  const ChoiceCase& c = GetParam();
  // The flag is seeded per case: OnePlayerAfterTwo starts it at 1 to show that the one-player
  // choice puts it back to 0.
  TitleRun t(all_items(), [&](GameState& g) { g.twoplayer = c.twoplayer_before; });
  const Instance* item = t.first(c.item);
  ASSERT_NE(item, nullptr);
  // The cursor is made at the item's own position, so the choice depends on what lies under it and
  // not on how it moved there.
  t.w().create(obj::MAINSELECT, item->x, item->y);
  // The end step alone, so the removals and tints can be seen before the
  // room change that the frame's end carries out.
  t.w().input.pad[0].button[1] = true;
  t.w().fire(*t.first(obj::MAINSELECT), Ev::EndStep);
  for (int type : c.gone) EXPECT_EQ(t.w().count(type), 0) << t.w().types()[type].name;
  if (c.tinted) {
    ASSERT_NE(t.first(c.tinted), nullptr);
    EXPECT_EQ(t.first(c.tinted)->image_blend, 255);
    EXPECT_EQ(t.first(c.tinted)->image_alpha, 0.5);
  }
  EXPECT_EQ(t.w().g.twoplayer, c.twoplayer);
  EXPECT_EQ(t.w().g.towarhammerone, c.towarhammerone);
  // The conditional takes the whole `||` as its test: one sound if twoplayer changed or
  // towarhammerone was set, otherwise none. The sound test, cheats and exit cases therefore expect
  // silence.
  EXPECT_EQ(t.w().sound.this_frame().size(), c.twoplayer != c.twoplayer_before || c.towarhammerone ? 1u : 0u);
  t.step();
  if (!c.room) {
    EXPECT_TRUE(t.w().game_ended);
    EXPECT_EQ(t.w().scene(), "ALLITEMS");
  } else {
    EXPECT_FALSE(t.w().game_ended);
    EXPECT_EQ(t.w().scene(), *c.room ? c.room : "ALLITEMS");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, MainMenuChoice,
    ::testing::Values(
        ChoiceCase{"OnePlayer", obj::GAMESTARTNOW, 0, "LOADE", 0, 1,
                   {obj::GAMESTARTNOWTWO, obj::CHEATSSELECT, obj::SOUNDTESTSELECT}, obj::GAMESTARTNOW},
        ChoiceCase{"OnePlayerAfterTwo", obj::GAMESTARTNOW, 1, "LOADE", 0, 1,
                   {obj::GAMESTARTNOWTWO, obj::CHEATSSELECT, obj::SOUNDTESTSELECT}, obj::GAMESTARTNOW},
        ChoiceCase{"TwoPlayers", obj::GAMESTARTNOWTWO, 0, "LOADE", 1, 1,
                   {obj::GAMESTARTNOW, obj::CHEATSSELECT, obj::SOUNDTESTSELECT}, obj::GAMESTARTNOWTWO},
        ChoiceCase{"MercilessDoesNothing", obj::MERCILESSMENU, 0, "", 0, 0, {}, 0},
        ChoiceCase{"SoundTest", obj::SOUNDTESTSELECT, 0, "SOUNDTEST", 0, 0,
                   {obj::GAMESTARTNOW, obj::GAMESTARTNOWTWO, obj::CHEATSSELECT, obj::EXITGAMEZ}, obj::LOADER},
        ChoiceCase{"Cheats", obj::CHEATSSELECT, 0, "CHEATROOM", 0, 0, {}, 0},
        ChoiceCase{"Exit", obj::EXITGAMEZ, 0, nullptr, 0, 0, {}, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// The cursor stands on the first item for 30 frames, longer than the 20-frame latch, so time alone
// must not choose. A choice there would set towarhammerone to 1 and leave the scene.
TEST(MainMenuChoice, NothingWithoutA) {
  TitleRun t(all_items());
  t.w().create(obj::MAINSELECT, 400, 284);
  t.steps(30);
  EXPECT_EQ(t.w().scene(), "ALLITEMS");
  EXPECT_EQ(t.w().g.towarhammerone, 0);
}

}  // namespace
}  // namespace veldra
