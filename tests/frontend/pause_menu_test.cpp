// The pause menu: the room frozen whole while it is open, resumed as it
// stood, and the three ways on, with B and X taken only when pressed after
// the menu opened.
#include <gtest/gtest.h>

#include <string>

#include "frontend/objects.hpp"
#include "frontend/pause_menu.hpp"
#include "player/death.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "support/held_input.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

constexpr int kTicker = 90, kSleeper = 91;
constexpr int kTicksTimeline = 60;

// The handlers capture nothing and count here instead. PauseWorld sets the counters to 0 when it
// is built, so a second PauseWorld alive at the same time would spoil the first one's counts.
int g_steps = 0, g_alarms = 0, g_moments = 0, g_sleeper_steps = 0;

void ticker_create(Ctx& c) {
  c.self.alarm[0] = 10;
  c.w.timeline_start(c.self, "TICKS", true);
}

// A room with a ticker (a step, an alarm 10 steps on, a timeline, motion)
// and a sleeper that deactivates itself at once, as some bosses do.
struct PauseWorld : test::TestWorld {
  PauseWorld() {
    install_pause_menu(assets);
    sprite("box", 16, 16);
    assets.timelines.define(kTicksTimeline, "TICKS");
    assets.timelines.add_moment(kTicksTimeline, 0, [](Ctx&) { ++g_moments; });
    type(kTicker, "TICKER")
        .sprite("box")
        .on(Ev::Create, ticker_create)
        .on(Ev::Step, [](Ctx&) { ++g_steps; })
        .alarm(0, [](Ctx&) { ++g_alarms; });
    type(kSleeper, "SLEEPER")
        .sprite("box")
        .on(Ev::Create, [](Ctx& c) { c.w.deactivate_type(kSleeper); })
        .on(Ev::Step, [](Ctx&) { ++g_sleeper_steps; });
    SceneDef intro;
    intro.name = "INTRO";
    assets.scenes.add(intro);
    SceneDef stage;
    stage.name = "STAGE";
    stage.instances = {test::placed("OPENMENU", 0, 0), test::placed("TICKER", 100, 100),
                       test::placed("SLEEPER", 200, 100)};
    // Reset before the start, because starting the scene creates the instances and whatever their
    // events count from then on belongs to this test.
    g_steps = g_alarms = g_moments = g_sleeper_steps = 0;
    start(stage);
    // Motion can only be given once the scene has started and the ticker exists.
    w().first(kTicker)->set_hspeed(2);
  }
  void step(const test::Hold& hold = {}) { test::step_holding(w(), hold); }
  // The menu's own instance is the sign of a pause; no separate flag is read.
  bool paused() { return w().exists(obj::GAMEMENU); }
  int menus() { return w().count(obj::GAMEMENU); }
};

const test::Hold kNothing;
const test::Hold kPause = [](Input& i) { i.pad[0].stick_click = true; };
// All four inputs are written, the false ones too, so a button not asked for is let go in that
// frame. This is what lets a test tell a held button from a new press.
test::Hold hold(bool a, bool b, bool x, bool pause = false) {
  return [=](Input& i) {
    i.pad[0].button[1] = a, i.pad[0].button[2] = b, i.pad[0].button[3] = x, i.pad[0].stick_click = pause;
  };
}

TEST(FrontendPauseMenu, PausingFreezesEveryOtherInstanceWithItsAlarmsAndTimelines) {
  PauseWorld t;
  // Taken before the pause, because a deactivated instance is no longer found by a lookup, as the
  // exists check on OPENMENU below shows. The reference still reads the frozen ticker.
  const Instance& ticker = *t.w().first(kTicker);
  t.step();
  t.step(kPause);
  ASSERT_TRUE(t.paused());
  // The values are taken after the step that opened the menu, since the ticker may still have run
  // in that frame.
  const double x = ticker.x;
  const int alarm = ticker.alarm[0];
  const int steps = g_steps, moments = g_moments;
  // Twenty frames are twice the ticker's 10-step alarm, so an alarm still counting would have gone
  // off.
  for (int i = 0; i < 20; ++i) t.step(kPause);
  EXPECT_EQ(g_steps, steps);
  EXPECT_EQ(g_alarms, 0);
  EXPECT_EQ(ticker.alarm[0], alarm) << "its alarm does not count down";
  EXPECT_EQ(g_moments, moments) << "its timeline stands still";
  EXPECT_EQ(ticker.x, x) << "nor does it move";
  EXPECT_FALSE(t.w().exists(obj::OPENMENU)) << "the trigger is frozen too";
  EXPECT_TRUE(t.w().exists(obj::INTROBUTTBACK));
  EXPECT_EQ(t.menus(), 1) << "one menu, however long pause is held";

  int backdrops = 0, boxes = 0;
  for (const DrawCmd& cmd : t.w().draw.cmds) {
    backdrops += cmd.sprite == t.w().sprites().id("INTROBUTT");
    boxes += cmd.sprite == t.w().sprites().id("box");
  }
  EXPECT_EQ(backdrops, 1);
  EXPECT_EQ(boxes, 0) << "the frozen scene is not drawn";
}

TEST(FrontendPauseMenu, ResumingGoesOnFromTheFrozenStateAndWakesEveryInstance) {
  PauseWorld t;
  // The pausing step still counts the alarm down from 10 to 9. The 30 menu steps and the resuming
  // step take nothing from it, so it goes off in the ninth step after the resume.
  t.step(kPause);
  for (int i = 0; i < 30; ++i) t.step();
  EXPECT_EQ(g_alarms, 0);
  t.step(hold(true, false, false));
  EXPECT_FALSE(t.paused());
  EXPECT_FALSE(t.w().exists(obj::INTROBUTTBACK));
  // The resume wakes all instances and not just those the pause had put to sleep, so the sleeper's
  // step runs for the first time.
  EXPECT_TRUE(t.w().exists(kSleeper)) << "deactivated before the pause, active after it";
  for (int i = 0; i < 9; ++i) t.step();
  EXPECT_EQ(g_alarms, 1) << "the alarm had nine steps left";
  EXPECT_GT(g_sleeper_steps, 0);
}

// Buttons held as the menu opens (pause with a throw or a slash) and pressed
// later; the first named way on is taken.
TEST(FrontendPauseMenu, BAndXActOnlyWhenPressedAfterTheMenuOpenedAndAAtOnce) {
  enum class Way { Paused, Resumed, Title, Ended };
  struct Case {
    const char* what;
    // at_pause is held in the frame that opens the menu, then in the two frames after it. A button
    // in both is an old press; one only in `then` is new.
    test::Hold at_pause, then;
    Way way;
  };
  // The order of choice is A, B, X, but B and X count only as new presses. In the last row B is
  // held over from the opening frame and is passed over, so the new X ends the game.
  const Case cases[] = {
      {"A held while pausing resumes on the menu's first step", hold(true, false, false, true), hold(true, false, false),
       Way::Resumed},
      {"B held for a throw", hold(false, true, false, true), hold(false, true, false), Way::Paused},
      {"X held for a slash", hold(false, false, true, true), hold(false, false, true), Way::Paused},
      {"B pressed after opening", kPause, hold(false, true, false), Way::Title},
      {"X pressed after opening", kPause, hold(false, false, true), Way::Ended},
      {"A and B together", kPause, hold(true, true, false), Way::Resumed},
      {"B and X together", kPause, hold(false, true, true), Way::Title},
      {"B still held from the throw, X pressed", hold(false, true, false, true), hold(false, true, true), Way::Ended},
  };
  for (const Case& c : cases) {
    PauseWorld t;
    t.step(c.at_pause);
    ASSERT_TRUE(t.paused()) << c.what;
    // The same hold runs for two frames, so an old press must be ignored in both, and a resumed
    // game must stay resumed.
    t.step(c.then);
    t.step(c.then);
    // The order of these tests matters: an ended game or a change to the title is recognised
    // before the menu's presence is looked at. Resumed is what remains.
    const Way way = t.w().game_ended                ? Way::Ended
                    : t.w().scene() == "INTRO"      ? Way::Title
                    : t.paused()                    ? Way::Paused
                                                    : Way::Resumed;
    EXPECT_EQ(way, c.way) << c.what;
  }
}

TEST(FrontendPauseMenu, AButtonLetGoAndPressedAgainAfterOpeningActs) {
  for (int button : {2, 3}) {
    PauseWorld t;
    // Pause stays held throughout while only the chosen button goes up and down, so the result
    // comes from that button alone. The steps are: open with it down, still down and ignored, let
    // go, pressed again and acted on.
    auto only = [&](bool down) { return hold(false, down && button == 2, down && button == 3, true); };
    t.step(only(true));
    t.step(only(true));
    t.step(only(false));
    EXPECT_TRUE(t.paused());
    t.step(only(true));
    EXPECT_TRUE(button == 2 ? t.w().scene() == "INTRO" : t.w().game_ended) << "button " << button;
  }
}

TEST(FrontendPauseMenu, PauseStillHeldWhenAResumesReopensTheMenu) {
  PauseWorld t;
  t.step(kPause);
  // A closes the menu even with pause down, and the menu does not come back in the same frame. The
  // next frame opens it again without pause having been let go, so the trigger answers to the
  // button being held, not to a new press.
  t.step(hold(true, false, false, true));
  EXPECT_FALSE(t.paused());
  t.step(kPause);
  EXPECT_TRUE(t.paused());
  EXPECT_EQ(t.menus(), 1);
}

TEST(FrontendPauseMenu, JoystickButtonsServeAsWell) {
  PauseWorld t;
  // Joystick button 8 pauses and button 1 resumes, matching the pad's stick click and A.
  t.step([](Input& i) { i.joy.exists = true, i.joy.button[8] = true; });
  ASSERT_TRUE(t.paused());
  t.step([](Input& i) { i.joy.exists = true, i.joy.button[1] = true; });
  EXPECT_FALSE(t.paused());
}

// A pause while the player lies dead, waiting for the restart, must not wake
// the body to die a second time.
TEST(FrontendPauseMenu, APauseDuringADeathCostsNoSecondLife) {
  test::TestWorld tw;
  install_pause_menu(tw.assets);
  install_death_and_restart(tw.assets);
  tw.sprite("body", 16, 16);
  // Death is taken in the end step, so a body woken with its health still at 0 would lose another
  // life in that same frame.
  tw.type(obj::PLAYERDUMMY, "PLAYERDUMMY").sprite("body").on(Ev::EndStep, [](Ctx& c) { take_death_if_dead(c); });
  SceneDef stage;
  stage.name = "STAGE";
  stage.instances = {test::placed("OPENMENU", 0, 0), test::placed("PLAYERDUMMY", 100, 100)};
  World& w = tw.start(stage);
  w.g.ponelives = 3;
  // Set after the start so that the first step finds the player dead: lives go from 3 to 2 and
  // TIMETODIE appears.
  w.g.healthpone = 0;
  test::step_holding(w);
  ASSERT_EQ(w.g.ponelives, 2);
  ASSERT_TRUE(w.exists(obj::TIMETODIE));
  test::step_holding(w, kPause);
  test::step_holding(w, hold(true, false, false));
  ASSERT_FALSE(w.exists(obj::GAMEMENU));
  // Five more steps give a wrongly woken body time to die again, which would show as fewer than 2
  // lives or a second TIMETODIE.
  for (int i = 0; i < 5; ++i) test::step_holding(w);
  EXPECT_EQ(w.g.ponelives, 2);
  EXPECT_EQ(w.count(obj::TIMETODIE), 1);
  EXPECT_FALSE(w.exists(obj::PLAYERDUMMY)) << "the body waits for the restart as death left it";
}

}  // namespace
}  // namespace veldra
