// What a frame hands to the platform: the draw list with its persistent
// drawing state, sound requests, and the random streams.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/world.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

// Checks what a stepped world leaves behind for drawing and sound, and the random streams. Each
// step rebuilds the draw commands, deepest instances first and ties in instance order, while the
// drawing colour and alignment carry over to the next frame. Sound requests last for one frame,
// but a loop counts as playing until it is stopped. Random results are checked by equal seeds, by
// the values reached and by rough frequency.
enum { kDeep = 1, kMid, kShallow, kHidden, kTexter };

void texter_draw(Ctx& c) {
  // Sets the state in the first frame only, so that later frames show whether it was kept.
  if (c.w.frame == 1) {
    c.w.draw.state.color = bgr(255, 0, 0);
    c.w.draw.state.halign = HAlign::Centre;
  }
  c.w.draw.text(c.self.x, c.self.y, "SCORE");
}

// Each placed instance has its own x, which lets a test recognise it in the draw list by position
// alone. The instances are placed out of depth order so that list order cannot pass for depth
// order.
struct DrawFixture {
  test::TestWorld tw;
  World* w = nullptr;
  DrawFixture() {
    tw.sprite("deep", 8, 8);
    tw.sprite("mid", 8, 8);
    tw.sprite("shallow", 8, 8);
    tw.type(kDeep, "DEEP").sprite("deep").depth(10);
    tw.type(kMid, "MID").sprite("mid");
    tw.type(kShallow, "SHALLOW").sprite("shallow").depth(-10);
    tw.type(kHidden, "HIDDEN").sprite("deep").visible(false);
    tw.type(kTexter, "TEXTER").depth(-20).on(Ev::Draw, texter_draw);
    SceneDef s;
    s.name = "DRAW";
    s.instances = {test::placed("SHALLOW", 1, 0), test::placed("MID", 2, 0), test::placed("HIDDEN", 3, 0),
                   test::placed("DEEP", 4, 0),    test::placed("MID", 5, 0), test::placed("TEXTER", 6, 0)};
    w = &tw.start(s);
  }
  std::vector<double> drawn_xs() const {
    std::vector<double> xs;
    for (const auto& c : w->draw.cmds) xs.push_back(c.x);
    return xs;
  }
};

TEST(EngineDraw, DeepestFirstThenInstanceOrderAndDrawHandlersReplaceTheSprite) {
  DrawFixture f;
  f.w->step();
  // Depth 10 gives 4, depth 0 gives 2 and 5 in instance order, then -10 gives 1 and -20 gives 6.
  // The hidden instance at 3 has no command.
  EXPECT_EQ(f.drawn_xs(), (std::vector<double>{4, 2, 5, 1, 6}));
  ASSERT_EQ(f.w->draw.cmds.size(), 5u);
  EXPECT_EQ(f.w->draw.cmds[0].kind, DrawKind::Sprite);
  EXPECT_EQ(f.w->draw.cmds[0].sprite, f.tw.assets.sprites.find("deep"));
  EXPECT_EQ(f.w->draw.cmds[4].kind, DrawKind::Text);
  // Depth changed at run time reorders the next frame; so does a new instance.
  f.w->instances()[4]->depth = 50;
  // Level with DEEP, but earlier in the instance list, so x 1 is drawn before x 4; the new
  // instance at x 7 follows both.
  f.w->instances()[0]->depth = 10;
  f.w->create(kMid, 7, 0)->depth = 10;
  f.w->instances()[2]->visible = true;
  f.w->step();
  EXPECT_EQ(f.drawn_xs(), (std::vector<double>{5, 1, 4, 7, 2, 3, 6}));
  // Both ways out of the draw list at once: x 1 is destroyed and x 4 is deactivated with its type,
  // and the others keep their order.
  f.w->destroy(*f.w->instances()[0]);
  f.w->deactivate_type(kDeep);
  f.w->step();
  EXPECT_EQ(f.drawn_xs(), (std::vector<double>{5, 7, 2, 3, 6}));
}

TEST(EngineDraw, ManyDepthsChangedAtOnceStillDrawDeepestFirst) {
  test::TestWorld tw;
  tw.sprite("dot", 1, 1);
  tw.type(kMid, "DOT").sprite("dot");
  World& w = tw.start();
  // Only seven depths for 300 instances, so there are many ties to keep in order. x is also the
  // index in the instance list, which depth_at relies on.
  for (int k = 0; k < 300; ++k) w.create(kMid, k, 0)->depth = k % 7;
  w.step();
  for (Instance* i : w.instances()) i->depth = -i->depth;  // every order reversed
  // NaN compares false with everything, and a sort using it directly would have no consistent
  // order.
  w.instances()[5]->depth = std::nan("");                 // drawn as depth 0
  w.step();
  ASSERT_EQ(w.draw.cmds.size(), 300u);
  auto depth_at = [&](double x) {
    const Instance* i = w.instances()[static_cast<size_t>(x)];
    // Only NaN differs from itself, so this picks out the broken depth and reads it as 0.
    return i->depth == i->depth ? i->depth : 0.0;
  };
  for (size_t k = 1; k < w.draw.cmds.size(); ++k) {
    const double a = depth_at(w.draw.cmds[k - 1].x), b = depth_at(w.draw.cmds[k].x);
    ASSERT_TRUE(a > b || (a == b && w.draw.cmds[k - 1].x < w.draw.cmds[k].x)) << k;
  }
}

TEST(EngineDraw, DrawingColourAndAlignmentPersistFromFrameToFrame) {
  DrawFixture f;
  f.w->step();
  f.w->step();
  // TEXTER has the smallest depth, so its text is the last command.
  const DrawCmd& text = f.w->draw.cmds.back();
  EXPECT_EQ(text.kind, DrawKind::Text);
  EXPECT_EQ(f.w->draw.text_of(text), "SCORE");
  EXPECT_EQ(text.color, 255);
  EXPECT_EQ(text.halign, HAlign::Centre);
}

TEST(EngineDraw, ASpriteCommandCarriesEachValueItWasGiven) {
  DrawList list;
  list.sprite(7, 2.5, 10, 20, -1.5, 0.5, 45, bgr(1, 2, 3), 0.25);
  ASSERT_EQ(list.cmds.size(), 1u);
  const DrawCmd& c = list.cmds[0];
  EXPECT_EQ(c.kind, DrawKind::Sprite);
  EXPECT_EQ(c.sprite, 7);
  EXPECT_EQ(c.frame, 2.5);
  EXPECT_EQ(c.x, 10);
  EXPECT_EQ(c.y, 20);
  EXPECT_EQ(c.xscale, -1.5);
  EXPECT_EQ(c.yscale, 0.5);
  EXPECT_EQ(c.angle, 45);
  EXPECT_EQ(c.color, bgr(1, 2, 3));
  EXPECT_EQ(c.alpha, 0.25);
  // Comparing with a default command catches an argument stored in the wrong field without
  // repeating the defaults here.
  const DrawCmd defaults;  // everything else as a fresh command has it
  EXPECT_EQ(c.x2, defaults.x2);
  EXPECT_EQ(c.y2, defaults.y2);
  EXPECT_EQ(c.color2, defaults.color2);
  EXPECT_EQ(c.font, defaults.font);
  EXPECT_EQ(c.halign, defaults.halign);
  EXPECT_EQ(c.valign, defaults.valign);
  EXPECT_FALSE(c.outline || c.vertical || c.tile_h || c.tile_v);
  EXPECT_TRUE(list.text_of(c).empty());
}

TEST(EngineSound, RequestsAreRecordedPerFrameAndLoopsPlayUntilStopped) {
  SoundLog s;
  s.play("JUMP");
  s.loop("SONG");
  EXPECT_TRUE(s.is_playing("JUMP"));
  EXPECT_TRUE(s.is_playing("SONG"));
  ASSERT_EQ(s.this_frame().size(), 2u);
  EXPECT_EQ(s.this_frame()[0].op, SoundOp::Play);
  EXPECT_EQ(s.this_frame()[1].name, "SONG");
  s.begin_frame();
  EXPECT_TRUE(s.this_frame().empty());
  EXPECT_FALSE(s.is_playing("JUMP"));  // a one-shot only in the frame it was asked for
  EXPECT_TRUE(s.is_playing("SONG"));
  s.loop("RAIN");
  s.stop("SONG");
  EXPECT_FALSE(s.is_playing("SONG"));
  // Ends RAIN, the one loop still running, and is itself recorded as a request.
  s.stop_all();
  EXPECT_FALSE(s.is_playing("RAIN"));
  EXPECT_EQ(s.this_frame().back().op, SoundOp::StopAll);
}

TEST(EngineRandom, SeededStreamsRepeatAndBoundsAreIncluded) {
  Random a(7), b(7), c(8);
  bool differs = false;
  for (int k = 0; k < 100; ++k) {
    uint64_t x = a.next();
    EXPECT_EQ(x, b.next());
    // One difference in the hundred draws is enough; single values from different seeds may
    // coincide.
    differs |= x != c.next();
  }
  EXPECT_TRUE(differs);

  struct Case {
    int lo, hi;
    std::set<int> values;
  };
  // Bounds may come in either order, so 3 to 1 covers the same values as 1 to 3, and equal bounds
  // give that one value.
  const Case cases[] = {{1, 3, {1, 2, 3}}, {3, 1, {1, 2, 3}}, {5, 5, {5}}, {-2, 1, {-2, -1, 0, 1}}};
  Random r(11);
  for (const auto& cs : cases) {
    std::set<int> seen;
    // With at most four values, 400 draws make a missed one practically impossible, and the fixed
    // seed makes the outcome repeatable.
    for (int k = 0; k < 400; ++k) seen.insert(r.range(cs.lo, cs.hi));
    EXPECT_EQ(seen, cs.values) << cs.lo << ".." << cs.hi;
  }
  for (int k = 0; k < 1000; ++k) {
    double v = r.real(2);
    EXPECT_GE(v, 0);
    // Unlike range, real leaves its upper bound out.
    EXPECT_LT(v, 2);
    EXPECT_TRUE(r.chance(1));
  }
  int hits = 0;
  for (int k = 0; k < 4000; ++k) hits += r.chance(4);
  // A chance of one in 4 over 4000 draws expects 1000 hits. The standard deviation is about 27, so
  // 150 is a wide margin.
  EXPECT_NEAR(hits, 1000, 150);

  test::TestWorld tw;
  World& w = tw.start(640, 480, 99);
  EXPECT_NE(w.rng.next(), w.draw_rng.next());  // logic and drawing draw from their own streams
}

}  // namespace
}  // namespace veldra
