// The title chain on the shipped title: the press, the menu 100 frames later
// at its four points, the idle timer, A still held taking the first item,
// Escape; and the alternate chain with its six items and no idle timer.
#include <gtest/gtest.h>

#include "frontend/title_chain.hpp"
#include "frontend/title_world.hpp"

namespace veldra {
namespace {

using test::hold_a;
using test::TitleRun;

// The tests below count their frames from this one: after pressed_title() the press has already
// run, so steps(n) ends n frames after it. Most timings are checked on both sides, with one step
// less showing nothing yet and one more step showing the change.
constexpr int kPress = 7;  // the frame in which A is first held

// Idles kPress - 1 frames on the title, then A for one frame.
TitleRun pressed_title() {
  // The checkpoint starts at 1 so that its reset to 0, which comes with the menu, can be seen.
  TitleRun t("INTRO", [](GameState& g) { g.checkpoint = 1; });
  t.steps(kPress - 1);
  t.step(hold_a);
  return t;
}

TEST(TitleChain, ThePressPutsUpTheCaptionTheTimerAndTheLogo) {
  TitleRun t = pressed_title();
  EXPECT_EQ(t.w().count(obj::MAININITIALIZE), 0);
  EXPECT_EQ(t.w().count(obj::MAINSTARTCONTROLLER), 0) << "it turned into the logo";
  ASSERT_NE(t.first(obj::MAINSTART), nullptr);
  EXPECT_EQ(t.first(obj::MAINSTART)->x, 320);
  EXPECT_EQ(t.first(obj::MAINSTART)->y, 164);
  EXPECT_EQ(t.w().count(obj::BYRVGAMES), 1);
  EXPECT_EQ(t.w().count(obj::ESCAPEE), 1);
  EXPECT_EQ(t.w().count(obj::WAITFORSCENE), 1);
}

TEST(TitleChain, TheMenuComesAHundredFramesAfterThePressAtItsFourPoints) {
  TitleRun t = pressed_title();
  // 99 frames after the press there is no menu and the checkpoint is untouched; the single step
  // below is the hundredth.
  t.steps(99);
  EXPECT_EQ(t.w().count(obj::MAINSELECT), 0);
  EXPECT_EQ(t.w().g.checkpoint, 1);
  t.step();
  const struct {
    int type;
    // The items stand 30 px apart, from 284 down to 374. MAINSELECT shares the point of the first
    // one.
    double y;
  } points[] = {{obj::MAINSELECT, 284}, {obj::GAMESTARTNOW, 284}, {obj::SOUNDTESTSELECT, 314}, {obj::CHEATSSELECT, 344},
                {obj::EXITGAMEZ, 374}};
  for (const auto& p : points) {
    SCOPED_TRACE(t.w().types()[p.type].name);
    ASSERT_EQ(t.w().count(p.type), 1);
    EXPECT_EQ(t.first(p.type)->x, 400);
    EXPECT_EQ(t.first(p.type)->y, p.y);
  }
  // Counts can't be negative, so a sum of 0 means that neither of the alternate title's two extra
  // items is there.
  EXPECT_EQ(t.w().count(obj::GAMESTARTNOWTWO) + t.w().count(obj::MERCILESSMENU), 0);
  EXPECT_EQ(t.w().g.checkpoint, 0);
}

TEST(TitleChain, IdlingOnTheMenuStartsThePrologue1300FramesAfterThePress) {
  TitleRun t = pressed_title();
  // The wait runs from the press, not from the menu: 100 frames until the menu and 1200 on it.
  t.steps(1299);
  EXPECT_EQ(t.w().scene(), "INTRO");
  EXPECT_EQ(t.w().g.epiclogue, 0);
  t.step();
  EXPECT_EQ(t.w().scene(), "PROLOGUEONE");
  EXPECT_EQ(t.w().g.epiclogue, 1);
}

TEST(TitleChain, AStillHeldWhenTheMenuComesTakesTheFirstItem) {
  TitleRun t = pressed_title();
  // A has been down since the press without a break. The hundredth frame brings the menu and takes
  // its first item at once, so no new press is needed.
  t.steps(99, hold_a);
  EXPECT_EQ(t.w().scene(), "INTRO");
  t.step(hold_a);
  EXPECT_EQ(t.w().scene(), "LOADE");
  EXPECT_EQ(t.w().g.towarhammerone, 1);
  EXPECT_EQ(t.w().g.twoplayer, 0);
  EXPECT_EQ(t.played("MAGICDOWN"), 1);
}

// Key has to be cast to serve as an index into the held keys.
void hold_escape(Input& i) { i.keys.held[static_cast<size_t>(Key::Escape)] = true; }

struct EscapeCase {
  const char* what;
  bool pressed_first;
  bool ends;
};
class TitleEscape : public ::testing::TestWithParam<EscapeCase> {};

// Both cases wait the same three frames before Escape, so the press is all that differs between
// them. The scene stays INTRO either way: Escape ends the game or does nothing.
TEST_P(TitleEscape, EndsTheGameOnlyOnceThePressHasBroughtItsWatch) {
  TitleRun t("INTRO");
  if (GetParam().pressed_first) t.step(hold_a);
  t.steps(3);
  t.step(hold_escape);
  EXPECT_EQ(t.w().game_ended, GetParam().ends);
  EXPECT_EQ(t.w().scene(), "INTRO");
}

// GoogleTest allows no spaces in the names of parameterised cases, so the names are chosen from
// the flag and not taken from the case's text.
INSTANTIATE_TEST_SUITE_P(Cases, TitleEscape,
                         ::testing::Values(EscapeCase{"before the press", false, false},
                                           EscapeCase{"after the press", true, true}),
                         [](const auto& info) { return info.param.pressed_first ? "AfterThePress" : "BeforeThePress"; });

// The alternate title: two starters (both go at the first one's alarm), the
// logo appearing, then six items and no idle timer.
std::string alt_title() {
  return test::title_fixture("ALTTITLE", 640, 480,
                             {test::placed("MAININITIATEALT", 0, 0), test::placed("MAININITIATEALT", 0, 0)});
}

TEST(TitleChainAlternate, SixItemsAfterTheLogoAppearsAndNoIdleTimer) {
  TitleRun t(alt_title(), [](GameState& g) { g.checkpoint = 1; });
  // Both starters are still there after 39 frames and gone together in the fortieth, leaving a
  // single logo, not one for each.
  t.steps(39);
  EXPECT_EQ(t.w().count(obj::MAININITIATEALT), 2);
  t.step();
  EXPECT_EQ(t.w().count(obj::MAININITIATEALT), 0);
  ASSERT_EQ(t.w().count(obj::MAINLOGOALTAPPEAR), 1);
  EXPECT_EQ(t.first(obj::MAINLOGOALTAPPEAR)->y, 164);
  EXPECT_EQ(t.w().count(obj::BYRVGAMES), 1);
  int frames = 0;
  while (!t.first(obj::MAINSTARTALT) && frames < 100) t.step(), ++frames;
  ASSERT_NE(t.first(obj::MAINSTARTALT), nullptr) << "the appearing logo's animation ends";
  // The expected wait is read from the sprite, so it follows the length of the animation. One
  // frame less is accepted too: with 20 frames, 19 or 20 steps pass.
  const int logo_frames = t.w().sprites()[t.w().sprites().id("mainlogoaltappear")].frames;
  EXPECT_GE(frames, logo_frames - 1);
  EXPECT_LE(frames, logo_frames);
  t.steps(100);
  const int items[] = {obj::GAMESTARTNOW,    obj::GAMESTARTNOWTWO, obj::MERCILESSMENU,
                       obj::SOUNDTESTSELECT, obj::CHEATSSELECT,    obj::EXITGAMEZ};
  // The six items follow the same 30 px spacing, from 284 for the first to 434 for the last.
  for (int k = 0; k < 6; ++k) {
    ASSERT_NE(t.first(items[k]), nullptr) << k;
    EXPECT_EQ(t.first(items[k])->y, 284 + 30 * k);
  }
  EXPECT_EQ(t.w().count(obj::MAINSELECT), 1);
  // On the main title this object comes with the press; its absence here is what shows that there
  // is no idle timer.
  EXPECT_EQ(t.w().count(obj::WAITFORSCENE), 0);
  EXPECT_EQ(t.w().g.checkpoint, 0);
}

}  // namespace
}  // namespace veldra
