// The weapon kinds' services: the frozen enemy and its shatter, the vanishing
// remains, the ice kind's bone, and how the burn-up kind's weapons, the
// telekinesis stars and the bubbles leave play.
#include <gtest/gtest.h>

#include "../enemies/kinds_fixture.hpp"
#include "engine/draw.hpp"
#include "stage/objects.hpp"
#include "weapons/props.hpp"

namespace veldra {
namespace {

using test::placed;

constexpr int kOwnLeaver = 31991, kFaller = 31993;
constexpr double kSceneW = 2000, kSceneH = 1000;

void own_creation(Ctx& c) { c.w.sound.play("OWNSOUND"); }
// Empty on purpose: being registered for view 0 is its whole effect, since a member's own handler
// stands in place of the kind's and the weapon then outlives leaving that view.
void stays(Ctx&) {}

// Adds to the kinds' world what these tests need. Types and sprites go in from the constructor,
// before stage() starts play on a floor with the player; show_views() then edits the running
// world, so it has to follow stage().
struct ServicesWorld : test::KindsWorld {
  ServicesWorld() {
    sprite("bubbleup", 16, 16, 8, 8);
    // A burn-up weapon with its own creation and view 0 handlers.
    type(kOwnLeaver, "OWNLEAVER")
        .parent(obj::WMKINISESNBURN)
        .sprite("shot")
        .on(Ev::Create, own_creation)
        .on(outside_view_event(0), stays);
    // No parent and no handlers, so the motion and gravity a test gives it are all it has when it
    // is changed into something else.
    type(kFaller, "FALLER").sprite("shot");
  }
  World& stage() { return play({placed("MAINFLOORSOLID", 0, 500, 60, 1), placed("PLAYERDUMMY", 100, 468)}); }
  // Shows view 0 at the scene's top left and, when asked, view 1 far right.
  void show_views(bool view1) {
    // The views do not overlap: view 0 spans x 0 to 640 and view 1 spans 1200 to 1840, so whatever
    // is inside view 0 is outside view 1.
    World& s = w();
    s.views_enabled = true;
    s.views[0] = View{.visible = true, .x = 0, .y = 0, .w = 640, .h = 480};
    s.views[1] = View{.visible = view1, .x = 1200, .y = 0, .w = 640, .h = 480};
  }
};

TEST(FrozenEnemy, HangsTintedInMidAirUntilThePlayerShattersItForNothing) {
  ServicesWorld t;
  World& w = t.stage();
  Instance& block = *w.create(obj::ICEDENEMY, 600, 100);
  EXPECT_EQ(block.image_blend, bgr(128, 255, 255));
  EXPECT_DOUBLE_EQ(block.image_alpha, 0.75);
  t.run(30);
  EXPECT_DOUBLE_EQ(block.y, 100);
  EXPECT_EQ(block.speed(), 0);

  // Placed 20 px above the warrior's position so the two meet in the next step. The shatter is a
  // change of type on the same instance, which is why this reference still reads it afterwards.
  Instance& touched = *w.create(obj::ICEDENEMY, t.warrior().x, t.warrior().y - 20);
  w.step();
  EXPECT_EQ(touched.type, obj::ICEBREAKERTONONE);
  EXPECT_TRUE(t.heard("SHATTER"));
  EXPECT_EQ(block.type, obj::ICEDENEMY) << "only the touched block shatters";
  EXPECT_EQ(w.score, 0);
}

TEST(FrozenEnemy, TheShatterFallsCappedAndGoesAtItsAnimationsEnd) {
  ServicesWorld t;
  World& w = t.stage();
  Instance& piece = *w.create(obj::ICEBREAKERTONONE, 600, 100);
  // The id is taken while the piece exists; later checks look it up by id, because the reference
  // must not be read once the piece is gone.
  const int id = piece.id;
  piece.set_vspeed(30);
  w.step();
  EXPECT_LT(piece.vspeed(), 16) << "capped at 14.5 before the step's gravity";
  EXPECT_GT(piece.y, 100);
  t.run(4);
  EXPECT_FALSE(w.find(id));
  EXPECT_EQ(w.score, 0);
}

TEST(VanishingRemains, ScoreAHundredStandStillAndGoAtTheirAnimationsEnd) {
  ServicesWorld t;
  World& w = t.stage();
  const int id = w.create(obj::DISAPPEARPROP, 300, 300)->id;
  // Read before any step, so the score comes from creation itself; the same check at the end shows
  // that removal adds nothing more.
  EXPECT_EQ(w.score, kVanishingScore);
  w.step();
  ASSERT_TRUE(w.find(id));
  EXPECT_DOUBLE_EQ(w.find(id)->x, 300);
  EXPECT_DOUBLE_EQ(w.find(id)->y, 300);
  t.run(4);
  EXPECT_FALSE(w.find(id));
  EXPECT_EQ(w.score, kVanishingScore);
}

TEST(IceKindBone, LiesWhereMadeAndOnlyTheNewestAreKept) {
  ServicesWorld t;
  World& w = t.stage();
  const int oldest = w.create(stage::BONEPROPa, 300, 100)->id;
  // With the oldest this makes 33 bones, one over the 32 kept, and the surplus is gone before any
  // step runs.
  for (int i = 0; i < 32; ++i) w.create(stage::BONEPROPa, 300, 100);
  EXPECT_FALSE(w.find(oldest));
  EXPECT_EQ(w.count(stage::BONEPROPa), 32);
  t.run(10);
  EXPECT_DOUBLE_EQ(w.first(stage::BONEPROPa)->y, 100);
}

TEST(BurnUpKind, AMemberPlaysDisappearsAtCreationUnlessItHasItsOwn) {
  ServicesWorld t;
  World& w = t.stage();
  w.create(t.weapon(obj::WMKINISESNBURN), 300, 300);
  EXPECT_TRUE(t.heard("DISAPPEARS"));
  // A second world keeps the first weapon's sound from being heard in the checks below.
  ServicesWorld own;
  World& w2 = own.stage();
  w2.create(kOwnLeaver, 300, 300);
  EXPECT_TRUE(own.heard("OWNSOUND"));
  EXPECT_FALSE(own.heard("DISAPPEARS"));
}

// The burnt-up flame and the bubble set only their motion: a target changed
// into one keeps the gravity it had, which slows the rise from the first step.
TEST(ChangedTargets, TheFlameAndTheBubbleRiseKeepingTheTargetsGravity) {
  // Upward speeds in px per step. Up is negative, so the flame starts at -8 and, with gravity 0.5
  // pulling down, reads -7.5 after one step.
  const std::pair<int, double> cases[] = {{stage::TELEFLAMEPROP, 8}, {stage::BUBBLEUP, 10}};
  for (auto [into, rise] : cases) {
    ServicesWorld t;
    World& w = t.stage();
    Instance& target = *w.create(kFaller, 300, 200);
    target.gravity_direction = 270;
    target.gravity = 0.5;
    // Sideways motion that the change must replace: a horizontal speed near 0 afterwards shows the
    // rise was set, not added to the 6.
    target.set_motion(0, 6);
    w.change(target, into, true);
    EXPECT_DOUBLE_EQ(target.vspeed(), -rise) << into;
    EXPECT_NEAR(target.hspeed(), 0, 1e-9) << into;
    EXPECT_DOUBLE_EQ(target.gravity, 0.5) << into;
    w.step();
    EXPECT_DOUBLE_EQ(target.vspeed(), -rise + 0.5) << into;
  }
}

struct LeavingCase {
  const char* what;
  int type;  // kNoType: the burn-up kind's stand-in weapon
  double x, y;
  int views;  // 0 none shown, 1 view 0 alone, 2 both
  bool lives;
};

// The stand-in weapon and the star are 16 px boxes from their position, the bubble is centred.
TEST(LeavingPlay, ViewsActOnlyWhenShownAndTheSceneEdgeAndOutsideEndThem) {
  // Boxes decide the edge cases. A weapon at x 630 spans 630 to 646, still touching view 0, and
  // lives; at 1992 it spans to 2008, across the scene's edge at 2000, and ends. At 2040 it is
  // wholly outside without straddling the edge, and must end all the same.
  const LeavingCase cases[] = {
      {"weapon inside view 0 alone", kNoType, 320, 240, 1, true},
      {"star inside view 0 alone", obj::WEAPONtelekinises, 320, 240, 1, true},
      {"bubble inside view 0 alone", stage::BUBBLEUP, 320, 240, 1, true},
      {"weapon wholly outside view 0", kNoType, 900, 240, 1, false},
      {"star wholly outside view 0", obj::WEAPONtelekinises, 900, 240, 1, false},
      {"weapon just touching view 0's right edge", kNoType, 630, 240, 1, true},
      {"weapon inside view 0, outside a shown view 1", kNoType, 320, 240, 2, false},
      {"bubble inside view 0, outside a shown view 1", stage::BUBBLEUP, 320, 240, 2, false},
      {"own view 0 handler replaces the kind's", kOwnLeaver, 900, 240, 1, true},
      {"weapon across the scene's left edge, in view", kNoType, -4, 240, 1, false},
      {"weapon across the scene's edge, no views", kNoType, kSceneW - 8, 240, 0, false},
      {"weapon past the scene's edge in one step, no views", kNoType, kSceneW + 40, 240, 0, false},
      {"star past the scene's edge in one step, no views", obj::WEAPONtelekinises, -60, 240, 0, false},
      {"bubble past the scene's top in one step, no views", stage::BUBBLEUP, 320, -40, 0, false},
      {"weapon far from any view, no views shown", kNoType, 1500, 700, 0, true},
  };
  for (const LeavingCase& c : cases) {
    ServicesWorld t;
    World& w = t.stage();
    // With 0 the views stay unshown, so position against a view cannot end anything and the
    // scene's bounds alone decide.
    if (c.views > 0) t.show_views(c.views == 2);
    const int type = c.type == kNoType ? t.weapon(obj::WMKINISESNBURN) : c.type;
    const int id = w.create(type, c.x, c.y)->id;
    w.step();
    EXPECT_EQ(w.find(id) != nullptr, c.lives) << c.what;
  }
}

}  // namespace
}  // namespace veldra
