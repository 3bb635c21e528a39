// Parallax backdrop anchors, the courtyard gradient and the thunder flashes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "stage/backdrops.hpp"
#include "stage/objects.hpp"
#include "row_names.hpp"
#include "stage_fixture.hpp"

namespace veldra {
namespace {
using namespace stage;
using test::StageFixture;

// Every image 640 x 480, as the scenery art is.
void add_images(test::TestWorld& tw) {
  // Registers a sprite for each layer that has an image and skips those without one. The shared
  // 640 x 480 size is what the modulo checks on tiled layers count with.
  for (const Backdrop& b : backdrop_table())
    for (const BackdropLayer& l : b.layers)
      if (l.image) tw.sprite(l.image, 640, 480);
}

// Runs one backdrop for a single step with the view at vx, vy and returns its background commands
// in drawing order. The commands are copied because the fixture and its world end with this
// function.
std::vector<DrawCmd> draw_backdrop(const char* name, double vx, double vy) {
  StageFixture f;
  add_images(f.tw);
  // Far larger than the view, so the farthest position used by the rows, x 12535, still lies
  // inside the scene.
  World& w = f.start(30000, 5000);
  w.create(backdrop_number(name), 0, 0);
  w.views[0].x = vx;
  w.views[0].y = vy;
  // With nothing to follow, the view stays at vx, vy through the step. The callers subtract those
  // same values, so a view that moved would spoil every expected number.
  w.views[0].follow = -1;
  f.run(1);
  std::vector<DrawCmd> out;
  for (const DrawCmd& c : w.draw.cmds)
    if (c.kind == DrawKind::Background) out.push_back(c);
  return out;
}

struct AnchorCase {
  const char* what;
  const char* backdrop;
  // Index into the commands returned by draw_backdrop, where 0 is the layer drawn first and so
  // lies rearmost.
  size_t layer;
  double vx, vy;
  double screen_x, screen_y;  // where the layer's (first) copy stands on the screen
};

class StageBackdropAnchors : public ::testing::TestWithParam<AnchorCase> {};
// GoogleTest finds this by argument lookup and prints the row's description on a failure, not its
// raw bytes.
void PrintTo(const AnchorCase& row, std::ostream* os) { *os << row.what; }

TEST_P(StageBackdropAnchors, PlaceTheLayerWhereItsAnchorSays) {
  const AnchorCase& k = GetParam();
  auto cmds = draw_backdrop(k.backdrop, k.vx, k.vy);
  ASSERT_GT(cmds.size(), k.layer) << k.what;
  // Commands carry scene positions, so the view is taken off to get the place on the screen. For
  // "sacred back slides 15 of 16" the layer is drawn at 1 with the view at 16, giving -15.
  EXPECT_DOUBLE_EQ(cmds[k.layer].x - k.vx, k.screen_x) << k.what;
  EXPECT_DOUBLE_EQ(cmds[k.layer].y - k.vy, k.screen_y) << k.what;
}

// Rows with a formula repeat the anchor and then take off the view. At vx 12517 the castle stands
// at 12517 / 8 + 11600 - 12517 = 647.625, just past a 640-wide view; at 12535 it is 631.875 and
// shows.
INSTANTIATE_TEST_SUITE_P(
    StageRows, StageBackdropAnchors,
    ::testing::Values(
        AnchorCase{"castle at the scene start", "WARHAMMERCASTLEBACK", 1, 0, 0, 11600, 630},
        AnchorCase{"crescent at the scene start", "LIGHTSBACK", 1, 0, 0, 6000, 100},
        AnchorCase{"globe at the scene start", "MOONLY", 0, 0, 0, 640, 200},
        AnchorCase{"plain tiled layer starts at 0", "SACREDBACK", 0, 0, 0, 0, 0},
        AnchorCase{"sacred back slides 15 of 16", "SACREDBACK", 0, 16, 0, -15, 0},
        AnchorCase{"midday back stays on the screen", "JUNGLEMIDDAYBACK", 0, 16, 0, 0, 0},
        AnchorCase{"a fixed anchor moves with the field", "JUNGLEDAY", 0, 16, 0, -16, 0},
        AnchorCase{"the moon follows vx / 1.2", "HEIGHTSBACK", 0, 120, 30, 120 / 1.2 - 120, 0},
        AnchorCase{"the outer moon follows vx / 1.111 + 300", "COLDMOONOUTBACK", 1, 1111, 0, 1111 / 1.111 + 300 - 1111, 0},
        AnchorCase{"vertical three quarters", "UNDERGROUNDBACK", 0, 0, 400, 0, 400 / 4.0 - 400},
        AnchorCase{"castle still off to the right", "WARHAMMERCASTLEBACK", 1, 12517, 0, 12517 / 8.0 + 11600 - 12517, 630 - 0},
        AnchorCase{"castle entering the screen", "WARHAMMERCASTLEBACK", 1, 12535, 0, 12535 / 8.0 + 11600 - 12535, 630}),
    test::NameByWhat{});

TEST(StageBackdrops, TheCastleEntersTheScreenOnceSevenEighthsOfTheViewPassItsMark) {
  // The same sum as in the castle rows: vx / 8 - vx is minus seven eighths of vx. It gives 647.625
  // and 631.875, one on each side of the view's right edge.
  const double before = 11600 - 7.0 * 12517 / 8, after = 11600 - 7.0 * 12535 / 8;
  EXPECT_GT(before, 640);
  EXPECT_LT(after, 640);
}

TEST(StageBackdrops, AFarOffTiledAnchorStillCoversTheWholeView) {
  auto cmds = draw_backdrop("COLDMOONOUTBACK", 300, 100);
  ASSERT_EQ(cmds.size(), 3u);
  const DrawCmd& far = cmds[2];
  EXPECT_TRUE(far.tile_h && far.tile_v);
  // The first copy must start at or above the top of the view, but by less than one image;
  // otherwise there would be a bare strip or a whole copy out of sight.
  EXPECT_LE(far.y, 100);
  EXPECT_GT(far.y, 100 - 480);
  // With vy 100 the anchor is 1000. The only copy that fits the bounds above starts at 40, a shift
  // of 960 or two images, so the remainder is 0.
  const double shift = (100 + 900) - far.y;  // the anchor, moved by whole images
  EXPECT_DOUBLE_EQ(std::fmod(shift, 480), 0);
  EXPECT_LE(far.x, 300);
  EXPECT_GT(far.x, 300 - 640);
}

TEST(StageBackdrops, LayersAreDrawnRearmostFirstWithRepeatedImages) {
  auto cmds = draw_backdrop("PURPLEMOONBACK", 0, 0);
  ASSERT_EQ(cmds.size(), 5u);
  // A second fixture serves only to turn names into sprite numbers. It has to register the images
  // through the same add_images, because the numbers in cmds come from another world and match
  // only if the order is the same.
  StageFixture f;
  add_images(f.tw);
  f.start();
  const char* order[] = {"background84", "PURPLEMOON", "background81", "background81", "background78"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(cmds[i].sprite, f.w->sprites().find(order[i])) << i;
  EXPECT_FALSE(cmds[1].tile_h);
  EXPECT_TRUE(cmds[0].tile_h);
}

// Two kinds of start are expected: the last whole-image step at or before the edge, so 1000 with
// edge 100 and size 480 gives 40 and -700 with size 640 gives -60, and the plain anchor when the
// size is 0 and there is nothing to divide by.
TEST(StageBackdrops, TileStartKeepsTheAnchorModuloTheImage) {
  struct Case {
    double anchor, edge, size, start;
  } cases[] = {{0, 0, 640, 0}, {1, 16, 640, 1}, {1000, 100, 480, 40}, {-700, 0, 640, -60}, {5, 5, 0, 5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(tile_start(c.anchor, c.edge, c.size), c.start) << c.anchor;
}

TEST(StageBackdrops, TheCourtyardFillsTheSceneWithItsGradient) {
  StageFixture f;
  World& w = f.start(1500, 900);
  w.create(COURTYARDCOLOR, 0, 0);
  // The view is moved so that a gradient tied to it would start at 300; the expected 0 and 1500
  // are the bounds of the scene.
  w.views[0].x = 300;
  f.run(1);
  ASSERT_EQ(w.draw.cmds.size(), 1u);
  const DrawCmd& g = w.draw.cmds[0];
  EXPECT_EQ(g.kind, DrawKind::Gradient);
  EXPECT_EQ(g.x, 0);
  EXPECT_EQ(g.x2, 1500);
  EXPECT_EQ(g.y2, 900);
  EXPECT_EQ(g.color, bgr(228, 218, 224));
  EXPECT_EQ(g.color2, bgr(255, 255, 255));
  EXPECT_TRUE(g.vertical);
}

// --- thunder ---
constexpr int kRunner = 21999;  // a stand-in runner of the thunder rhythm

// The last argument makes the timeline start again at its end, which the three-cycle count below
// depends on.
void runner_create(Ctx& c) { c.w.timeline_start(c.self, "THUNDERLINE", true); }

// The runner type is registered before start(), which builds the world. The world belongs to the
// fixture, so w is good for as long as this struct is.
struct Thunder {
  StageFixture f;
  World* w;
  Thunder() {
    f.tw.type(kRunner, "THUNDERRUNNER").on(Ev::Create, runner_create);
    w = &f.start();
  }
};

TEST(StageThunder, FlashesComeThreeACycleAndNoneOutlivesFourSteps) {
  Thunder t;
  t.w->create(kRunner, 0, 0);
  // How many steps each living flash has been seen, by instance id; a flash is counted as new when
  // its id was absent one step earlier.
  std::map<int, int> age;
  int flashes = 0;
  for (int i = 0; i < 3 * 95; ++i) {  // three cycles of the rhythm
    t.f.run(1);
    std::map<int, int> now;
    t.w->for_each(THUNDERFLASH, [&](Instance& fl) {
      now[fl.id] = age.count(fl.id) ? age[fl.id] + 1 : 1;
      if (!age.count(fl.id)) ++flashes;
    });
    for (auto [id, a] : now) ASSERT_LE(a, 4);
    ASSERT_LE(now.size(), 1u);
    // Taking over the whole map drops the ids of flashes that have gone, so only living ones are
    // compared in the next step.
    age = now;
  }
  // Three flashes in each of three 95-step cycles.
  EXPECT_EQ(flashes, 9);
}

TEST(StageThunder, TheFlashDrawsOneOfItsThreeImagesAtTheViewCorner) {
  Thunder t;
  // Created well away from the view corner, so the drawn 40, 60 can only come from the view and
  // not from the flash's own position.
  t.w->create(THUNDERFLASH, 500, 500);
  t.w->views[0].x = 40;
  t.w->views[0].y = 60;
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) {
    t.w->find(t.w->first(THUNDERFLASH)->id)->alarm[0] = 4;  // kept alive for the count
    t.f.run(1);
    ASSERT_EQ(t.w->draw.cmds.size(), 1u);
    const DrawCmd& c = t.w->draw.cmds[0];
    EXPECT_EQ(c.x, 40);
    EXPECT_EQ(c.y, 60);
    EXPECT_FALSE(c.tile_h);
    ++seen[t.w->sprites()[c.sprite].name];
  }
  // 300 draws over three images make 100 each on average. The spread of such a count is about 8,
  // so a margin of 35 fails only when the choice is clearly uneven.
  for (const char* image : {"background32", "background33", "background34"}) EXPECT_NEAR(seen[image], 100, 35) << image;
}

TEST(StageThunder, TwoRhythmsRemoveEachOthersFlashes) {
  Thunder t;
  t.w->create(kRunner, 0, 0);
  t.f.run(1);
  t.w->create(kRunner, 0, 0);  // one step behind
  for (int i = 0; i < 200; ++i) {
    t.f.run(1);
    // Two runners can each have one flash up. More than two would mean that flashes pile up when
    // the rhythms overlap.
    ASSERT_LE(t.w->count(THUNDERFLASH), 2);
  }
}

}  // namespace
}  // namespace veldra
