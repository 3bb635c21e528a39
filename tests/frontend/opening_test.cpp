// The splash, the opening scroller and the opening props: the splash's
// 200 frames and captions, the scroller's pan, phoenix and title, the
// props wrapping at both edges, the rising figure halting on its stop, the
// drips (a drip that hangs for good is the only one at its spot), and the
// backdrop switch.
#include <gtest/gtest.h>

#include <set>

#include "frontend/opening_props.hpp"
#include "frontend/opening_scroller.hpp"
#include "frontend/title_world.hpp"

namespace veldra {
namespace {

using test::TitleRun;

// --- the splash ---
bool drew_text(World& w, const std::string& words, double x, double y, int colour, int font) {
  // One command must match in every field. Text in the right place but in another font or colour
  // does not count.
  for (const DrawCmd& c : w.draw.cmds)
    if (w.draw.text_of(c) == words && c.x == x && c.y == y && c.color == colour && c.font == font &&
        c.halign == HAlign::Centre)
      return true;
  return false;
}

TEST(Splash, SilencesThenRainsShowsItsCaptionsAndMovesOnAfter200Frames) {
  TitleRun t("SPLASH");
  // Guards the two indexed reads below. Their order matters: a StopAll coming after the rain's
  // Loop would silence the rain too.
  ASSERT_GE(t.requests.size(), 2u);
  EXPECT_EQ(t.requests[0].op, SoundOp::StopAll) << "the hand first";
  EXPECT_EQ(t.requests[1].op, SoundOp::Loop);
  EXPECT_EQ(t.requests[1].name, "THUNDERANDRAIN");
  ASSERT_NE(t.first(obj::LOGORV), nullptr);
  EXPECT_EQ(t.first(obj::LOGORV)->image_speed, 0.15);
  const double hand_y = t.first(obj::HANDBLOODY)->y;
  t.step();
  EXPECT_EQ(t.first(obj::HANDBLOODY)->y, hand_y - 1);
  EXPECT_TRUE(drew_text(t.w(), "RAVENFELL", 320, 300, 16777215, 0));
  EXPECT_TRUE(drew_text(t.w(), "a game by Ravenfell", 390, 200, 128, 3));
  // With the step above this makes 199 frames, still in the splash. The next one is the 200th and
  // changes the scene.
  t.steps(198);
  EXPECT_EQ(t.w().scene(), "SPLASH");
  t.step();
  EXPECT_EQ(t.w().scene(), "OPENING");
}

// The logo stops the two title songs at the game's start, which only a run
// begun in the splash itself has there.
struct SongsCase {
  const char* first_scene;
  bool stopped;
};
class SplashStart : public ::testing::TestWithParam<SongsCase> {};

TEST_P(SplashStart, TheLogoStopsTheTitleSongsOnlyAtTheGamesStart) {
  TitleRun t(GetParam().first_scene);
  // A run begun in PRESENTS needs one step to reach the splash, while one begun in the splash is
  // already there. Both cases then look at the splash just after its start.
  if (t.w().scene() != "SPLASH") t.step();
  ASSERT_EQ(t.w().scene(), "SPLASH");
  int stops = 0;
  for (const SoundRequest& r : t.requests)
    stops += r.op == SoundOp::Stop && (r.name == "theharpandtrumpetofkaldor" || r.name == "yearofthephoenix");
  EXPECT_EQ(stops, GetParam().stopped ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, SplashStart,
                         ::testing::Values(SongsCase{"SPLASH", true}, SongsCase{"PRESENTS", false}),
                         [](const auto& info) { return std::string(info.param.first_scene); });

// --- the scroller ---
TEST(OpeningScroller, PansStopsAtThePhoenixAndOpensTheTitle) {
  TitleRun t("OPENING");
  Instance* scroller = t.first(obj::INTROMOVE);
  ASSERT_NE(scroller, nullptr);
  const double start = scroller->x;
  EXPECT_EQ(t.w().count(obj::INTROTHUND), 1);
  // The alarm comes in frame 230 and stops the scroller before that frame's motion. The distance
  // after 230 frames is therefore still 229 times the scroll speed, as the second check of x
  // shows.
  t.steps(229);
  EXPECT_EQ(scroller->x, start + kScrollSpeed * 229) << "moving in every frame before the alarm's";
  EXPECT_EQ(t.w().count(obj::PHOENXBIRDINTRO), 0);
  t.step();
  EXPECT_EQ(scroller->hspeed(), 0);
  EXPECT_EQ(scroller->x, start + kScrollSpeed * 229);
  const Instance* phoenix = t.first(obj::PHOENXBIRDINTRO);
  ASSERT_NE(phoenix, nullptr);
  EXPECT_EQ(phoenix->speed(), 24);
  EXPECT_NEAR(phoenix->direction(), 135, 1e-9);
  // xstart and ystart keep the place of creation, which the bird's own flight does not change, so
  // the check does not depend on whether it has already moved.
  EXPECT_NEAR(phoenix->xstart, kPhoenixX, 1e-9);
  EXPECT_NEAR(phoenix->ystart, kPhoenixY, 1e-9);
  EXPECT_EQ(t.played("PHOEX"), 1);
  bool smoke = false;
  for (const ParticleBurst& b : t.w().particles.bursts)
    smoke |= b.kind == BurstKind::Smoke && b.size == BurstSize::Small && b.color == 7797435 && b.above;
  EXPECT_TRUE(smoke);
  EXPECT_EQ(t.w().views[0].x, scroller->x - 320) << "the view keeps the scroller in its middle";
  t.steps(60);
  EXPECT_EQ(t.w().count(obj::PHOENXBIRDINTRO), 0) << "gone once wholly out of the scene";
  // 229 + 1 + 60 = 290 frames have run, and 309 more make 599. The scene must still be the opening
  // then and change in frame 600.
  t.steps(600 - 291);
  EXPECT_EQ(t.w().scene(), "OPENING");
  t.step();
  EXPECT_EQ(t.w().scene(), "INTRO");
}

// --- the props ---
std::string prop_field() { return test::title_fixture("PROPFIELD", 640, 480, {}); }

class OpeningPropWraps : public ::testing::TestWithParam<OpeningProp> {};

TEST_P(OpeningPropWraps, ComesBackJustBeyondTheOtherEdge) {
  const OpeningProp& p = GetParam();
  TitleRun t(prop_field());
  const int type = t.w().types().number_of(p.name);
  // Direction 0 is rightward, and any other direction is treated as leftward by the checks below.
  const bool rightward = p.direction == 0;
  // The prop starts near the edge it will leave by, so the wrap comes well within the 200-frame
  // limit.
  Instance* prop = t.w().create(type, rightward ? 600 : 40, 240);
  ASSERT_NE(prop, nullptr);
  const double speed = prop->speed();
  double last_x = prop->x;
  int frames = 0;
  // The loop runs while x keeps going the prop's own way and ends in the first frame where it
  // jumps back, which is the wrap. The limit keeps a prop that never wraps from hanging the test.
  while (frames < 200 && (rightward ? prop->x >= last_x : prop->x <= last_x)) {
    last_x = prop->x;
    t.step(), ++frames;
  }
  ASSERT_LT(frames, 200) << "it wrapped";
  const Box b = t.w().box_of(*prop);
  if (rightward) {
    // After the wrap the box may reach into the scene by less than one frame's travel. At a speed
    // of 6, for example, its right edge must lie from 0 up to but not including 6. The leftward
    // branch mirrors this at 640.
    EXPECT_GE(b.right, 0);
    EXPECT_LT(b.right, speed);
  } else {
    EXPECT_LE(b.left, 640);
    EXPECT_GT(b.left, 640 - speed);
  }
  t.step();
  EXPECT_EQ(prop->speed(), speed) << "on its way in";
  EXPECT_TRUE(t.w().box_of(*prop).right > 0 && t.w().box_of(*prop).left < 640);
}

// Only rows that end by wrapping are taken, so a new wrapping row in kOpeningProps gets its own
// test. Its name becomes part of the test's name and so must be unique and use only letters,
// digits and underscores.
std::vector<OpeningProp> wrapping_props() {
  std::vector<OpeningProp> rows;
  for (const OpeningProp& p : kOpeningProps)
    if (p.end == PropEnd::Wraps) rows.push_back(p);
  return rows;
}
INSTANTIATE_TEST_SUITE_P(Rows, OpeningPropWraps, ::testing::ValuesIn(wrapping_props()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpeningProps, StartsByTheirRows) {
  TitleRun t(prop_field());
  // Sets drop the duplicates, so after 200 creations they hold just the values the rolls can give.
  // Comparing whole sets catches both a missing value and an extra one.
  std::set<double> bat_frames, sinner_speeds;
  for (int i = 0; i < 200; ++i) {
    bat_frames.insert(t.w().create(t.w().types().number_of("INTROPROPBAT"), 100, 100)->image_index);
    sinner_speeds.insert(t.w().create(t.w().types().number_of("SINNERINTRO"), 100, 100)->speed());
  }
  EXPECT_EQ(bat_frames, (std::set<double>{0, 3}));
  EXPECT_EQ(sinner_speeds, (std::set<double>{6, 8, 9}));
  Instance* clouds = t.w().create(t.w().types().number_of("BIGCLOUDS"), 300, 100);
  EXPECT_EQ(clouds->hspeed(), -3);
  // The clouds' speed is there at creation, but their tint is looked at only after a step.
  t.step();
  EXPECT_EQ(clouds->image_blend, 12632256);
  EXPECT_EQ(clouds->image_alpha, 0.5);
}

TEST(OpeningProps, TheRisingFigureHaltsOnTheStop) {
  TitleRun t(prop_field());
  Instance* stop = t.w().create(obj::INTROPROPSTOP, 280, 100);
  Instance* figure = t.w().create(t.w().types().number_of("ONTOPINTRO"), 300, 400);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->vspeed(), -4);
  // From y 400 to the stop's 100 is 300 pixels, or 75 frames at 4 a frame, so 120 frames are
  // enough to reach the stop and show that the figure stays there.
  t.steps(120);
  EXPECT_EQ(figure->speed(), 0);
  const Box s = t.w().box_of(*stop), f = t.w().box_of(*figure);
  EXPECT_LE(f.top, s.bottom) << "it touches the stop";
  // One frame moves the figure 4 pixels, so a halt on the first touch can overlap the stop by no
  // more than that.
  EXPECT_GE(f.top, s.bottom - 4) << "and halted on the first touch";
}

// --- the drips ---
int hanging(World& w) {
  int n = 0;
  // A waiting drip has its alarm running and a falling one has a vertical speed. A drip with
  // neither will never move.
  w.for_each(obj::BLOODDRIPPYOBJ, [&](Instance& d) { n += d.alarm[0] <= 0 && d.vspeed() == 0; });
  return n;
}

TEST(BloodDrips, ADripThatDrewNoDelayHangsForGoodAndAloneAtItsSpot) {
  TitleRun t(prop_field());
  int delays_of_zero = 0;
  for (int i = 0; i < 2000; ++i) {
    Instance* d = t.w().create(obj::BLOODDRIPPYOBJ, 100, 100);
    // A drip with a delay of 0 may already be gone when create returns, because its spot is taken,
    // so a dead one counts as such a roll too. At least two are needed, or nothing would show that
    // the second gives way to the first.
    delays_of_zero += !d->alive || d->alarm[0] == 0;
  }
  ASSERT_GE(delays_of_zero, 2) << "the rolls gave several delays of 0";
  EXPECT_EQ(hanging(t.w()), 1);
  t.steps(1000);
  ASSERT_EQ(t.w().count(obj::BLOODDRIPPYOBJ), 1) << "the others fell and left the scene";
  EXPECT_EQ(t.first(obj::BLOODDRIPPYOBJ)->y, 100) << "the hanging one never falls";
}

TEST(BloodDrips, ADripFallsAt20WhenItsDelayRunsOut) {
  TitleRun t(prop_field());
  // Rolls until a living drip has a delay of at least 2, which leaves at least one frame of
  // waiting to check before the fall.
  Instance* d = nullptr;
  while (!d || !d->alive || d->alarm[0] < 2) d = t.w().create(obj::BLOODDRIPPYOBJ, 100, 100);
  // Copied because the alarm counts down. With a delay of 5, the drip hangs still for 4 frames and
  // falls in the fifth.
  const int delay = d->alarm[0];
  t.steps(delay - 1);
  EXPECT_EQ(d->vspeed(), 0);
  t.step();
  EXPECT_EQ(d->vspeed(), kDripFall);
}

TEST(BloodDrips, AnIdleTitleGathersNoDrips) {
  TitleRun t(prop_field());
  t.w().create(obj::BLOODDRIPPER, 100, 50);
  int most = 0;
  // The peak is tracked in every frame, since a count taken only at the end would miss a pile-up
  // that had cleared by then.
  for (int f = 0; f < 20000; ++f) {
    t.step();
    most = std::max(most, t.w().count(obj::BLOODDRIPPYOBJ));
  }
  EXPECT_EQ(hanging(t.w()), 1);
  EXPECT_LE(most, 12) << "at most a few falling and the one hanging";
}

// --- the backdrop switch ---
struct BackdropCase {
  const char* what;
  double altintro;
  int waterfalls;
  bool layer1;
};
class BackdropSwitch : public ::testing::TestWithParam<BackdropCase> {};

TEST_P(BackdropSwitch, ShowsTheFirstVariantsLayersWithoutTheWaterfall) {
  SceneDef s;
  s.name = std::string("BACKDROP") + GetParam().what;
  for (int layer = 0; layer < 3; ++layer) {
    s.backgrounds[static_cast<size_t>(layer)].image = "titlesky";
    // Only layer 1 is visible at the start, so the first variant has to turn over all three layers
    // while the other variant must leave them alone.
    s.backgrounds[static_cast<size_t>(layer)].visible = layer == 1;
  }
  s.instances = {test::placed("ATLANWATERFALL", 100, 100), test::placed("ATLANWATERFALL", 200, 100),
                 test::placed("VICTORBACKCHANGE", 0, 0)};
  // The asset set is shared and outlives one test, so a scene added by an earlier run is used
  // again and not added twice.
  if (!test::title_assets().scenes.find(s.name)) test::title_assets().scenes.add(s);
  TitleRun t(s.name, [&](GameState& g) { g.altintro = GetParam().altintro; });
  EXPECT_EQ(t.w().count(obj::ATLANWATERFALL), GetParam().waterfalls);
  EXPECT_EQ(t.w().backgrounds[1].visible, GetParam().layer1);
  EXPECT_EQ(t.w().backgrounds[0].visible, !GetParam().layer1);
  EXPECT_EQ(t.w().backgrounds[2].visible, !GetParam().layer1);
}

INSTANTIATE_TEST_SUITE_P(Variants, BackdropSwitch,
                         ::testing::Values(BackdropCase{"First", 0, 0, false}, BackdropCase{"Other", 1, 2, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(BackdropSwitch, TheShippedTitleShowsLayersZeroAndTwo) {
  TitleRun t("INTRO");
  EXPECT_TRUE(t.w().backgrounds[0].visible);
  EXPECT_FALSE(t.w().backgrounds[1].visible);
  EXPECT_TRUE(t.w().backgrounds[2].visible);
  EXPECT_EQ(t.w().count(obj::ATLANWATERFALL), 0);
  EXPECT_EQ(t.w().count(obj::INTROTHUND), 1) << "the title music brings the thunder";
}

}  // namespace
}  // namespace veldra
