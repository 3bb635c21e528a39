// The world map's covers, tiles and stage descriptions in a tiny map: a cover
// opens its stage only for a flag of exactly 1, as the map is entered; the
// lines draw where their rows say; DESCRIPTIONSDELETE clears every line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/shipped_kit.hpp"
#include "support/test_world.hpp"
#include "world/stage_table.hpp"

namespace veldra::map {
namespace {

// The blend an instance is expected to have when its row says kNoTint, and the colour of the lines
// that set white themselves.
constexpr int kWhite = 0xFFFFFF;

// The constructor puts the stage table and the sprite table into the assets, and enter() then
// builds the scene and the world from them. Those rows have to be in place first, because enter()
// finalizes the types. Call enter() before texts() or text(), which read the draw commands of the
// world it made.
struct MapWorld : test::TestWorld {
  MapWorld() {
    install_stage_table(assets);
    test::shipped_kit().fill_table(assets.sprites);
  }
  // A map holding the covers given, each at its own place, entered with the flags set first.
  World& enter(const std::vector<PlacedInstance>& placed, const std::function<void(GameState&)>& flags = {},
               uint64_t seed = 1) {
    SceneDef scene;
    scene.name = "LANDSOFVELDRA";
    scene.width = 2000;
    scene.instances = placed;
    // The guard lets enter() run on assets whose types are finalized already.
    if (!assets.types.finalized()) assets.types.finalize();
    assets.scenes.add(scene);
    world = std::make_unique<World>(assets, seed);
    // The flags go in between making the world and starting the scene, since a cover reads its
    // flag as the map is entered. Set after start_scene, they would leave the covers locked until
    // the next entry.
    if (flags) flags(world->g);
    world->start_scene("LANDSOFVELDRA");
    return *world;
  }
  // Keeps the order of drawing, so a test can compare a description of several lines as a whole.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const DrawCmd& c : w().draw.cmds)
      if (c.kind == DrawKind::Text) out.push_back(w().draw.text_of(c));
    return out;
  }
  // Gives the first text command that matches exactly, or null if none does. The pointer leads
  // into the world's own command list, so use it before stepping again.
  const DrawCmd* text(const std::string& s) {
    for (const DrawCmd& c : w().draw.cmds)
      if (c.kind == DrawKind::Text && w().draw.text_of(c) == s) return &c;
    return nullptr;
  }
};

// Lays covers out sixteen to a row, 40 apart, so no two share a place: index 17 lands at (40, 40),
// and the last of the 70 rows, index 69, at (200, 160).
PlacedInstance at(const CoverRow& c, int i) { return test::placed(c.name, 40 * (i % 16), 40 * (i / 16)); }

TEST(StageCovers, OnlyAFlagOfExactlyOneOpensTheStage) {
  // A test for nonzero would let 2, -1 and 0.5 through, and a test for above zero would let 2 and
  // 0.5 through; only a comparison with 1 passes all five.
  const double values[] = {0, 1, 2, -1, 0.5};
  for (double v : values) {
    MapWorld t;
    World& w = t.enter({test::placed("GREYONETOMBSANDS", 96, 136)}, [v](GameState& g) { g.tosandtombone = v; });
    const bool open = v == 1;
    EXPECT_EQ(w.count(obj::GREYONETOMBSANDS), open ? 0 : 1) << v;
    ASSERT_EQ(w.count(obj::ONETOMBSANDS), open ? 1 : 0) << v;
    const Instance& shown = *w.first(open ? obj::ONETOMBSANDS : obj::GREYONETOMBSANDS);
    EXPECT_EQ(shown.x, 96);
    EXPECT_EQ(shown.y, 136);
    EXPECT_EQ(shown.image_blend, open ? 6710327 : 6384950) << "the tile's tint is its own, not the cover's";
  }
}

// Every row in one map: all locked, then all open; each tile stands exactly where its cover stood.
TEST(StageCovers, EveryCoverTurnsIntoItsTileInItsPlace) {
  // Filled in table order, so placed[i] is where the cover of kCoverRows[i] stood; the position
  // checks below rely on the shared index.
  std::vector<PlacedInstance> placed;
  for (int i = 0; i < static_cast<int>(std::size(kCoverRows)); ++i) placed.push_back(at(kCoverRows[i], i));
  for (bool open : {false, true}) {
    MapWorld t;
    World& w = t.enter(placed, [open](GameState& g) {
      for (const CoverRow& c : kCoverRows) g.*c.flag = open ? 1 : 0;
    });
    for (int i = 0; i < static_cast<int>(std::size(kCoverRows)); ++i) {
      const CoverRow& c = kCoverRows[i];
      // Taking the first instance is enough because each cover is placed once and no two covers
      // make the same tile.
      const Instance* shown = w.first(open ? c.tile : c.number);
      ASSERT_NE(shown, nullptr) << c.name << (open ? " open" : " locked");
      // The other half of the pair must be gone, or cover and tile would lie on top of each other.
      EXPECT_EQ(w.count(open ? c.number : c.tile), 0) << c.name;
      EXPECT_EQ(shown->x, placed[i].x) << c.name;
      EXPECT_EQ(shown->y, placed[i].y) << c.name;
      // The open tile takes its tint from its own row, never from the cover's; kNoTint in either
      // row leaves the blend white.
      const int tint = open ? tile_row(c.tile)->tint : c.tint;
      EXPECT_EQ(shown->image_blend, tint == kNoTint ? kWhite : tint) << c.name;
      EXPECT_EQ(shown->image_alpha, 1) << c.name;
    }
  }
}

// A new game: PRESENTS clears every flag and the new-game item opens the first stage only.
TEST(StageCovers, ANewGameShowsOnlyTheFirstWarhammerStage) {
  std::vector<PlacedInstance> placed;
  for (int i = 0; i < static_cast<int>(std::size(kCoverRows)); ++i) placed.push_back(at(kCoverRows[i], i));
  MapWorld t;
  World& w = t.enter(placed, [](GameState& g) {
    // Every flag starts at 1 so that the reset has something to clear. Starting from zeros, a flag
    // that presents_reset misses would go unnoticed.
    for (const CoverRow& c : kCoverRows) g.*c.flag = 1;
    presents_reset(g);
    // Must follow the reset, which would otherwise wipe it and leave all the stages locked.
    g.towarhammerone = 1;
  });
  for (const CoverRow& c : kCoverRows) {
    const bool first = c.number == obj::GREYONEWARHAMMER;
    EXPECT_EQ(w.count(c.tile), first ? 1 : 0) << c.name;
    EXPECT_EQ(w.count(c.number), first ? 0 : 1) << c.name;
  }
}

TEST(StageCovers, AFlagSetWhileTheMapRunsWaitsForTheMapToBeEnteredAgain) {
  MapWorld t;
  World& w = t.enter({test::placed("GREYTWOWARHAMMER", 0, 0)});
  w.step();
  // The map is already running here, so three more steps must leave the cover standing. The flag
  // lives in the game state and outlasts the restart below, and that second entry is what swaps
  // the cover for its tile.
  w.g.towarhammertwo = 1;
  t.run(3);
  EXPECT_EQ(w.count(obj::GREYTWOWARHAMMER), 1);
  EXPECT_EQ(w.count(obj::TWOWARHAMMER), 0);
  w.restart_scene();
  w.step();
  EXPECT_EQ(w.count(obj::GREYTWOWARHAMMER), 0);
  EXPECT_EQ(w.count(obj::TWOWARHAMMER), 1);
}

// The Sacred Gods tiles are shown by their flags alone; the gods item only decides whether they act.
TEST(StageCovers, SacredGodsTilesOpenByTheirFlagsWithOrWithoutTheGods) {
  for (double gods : {0.0, 1.0}) {
    MapWorld t;
    World& w = t.enter({test::placed("GREYONEGODS", 0, 0), test::placed("GREYTWOGODS", 40, 0), test::placed("GREYTHREEGODS", 80, 0)},
                       [gods](GameState& g) {
                         g.igotgods = gods;
                         // The second stage's flag stays 0, so a locked cover is checked beside
                         // two open tiles for both values of igotgods.
                         g.togodsone = g.togodsthree = 1;
                       });
    EXPECT_EQ(w.count(obj::ONEGODS), 1) << gods;
    EXPECT_EQ(w.count(obj::GREYTWOGODS), 1) << gods;
    EXPECT_EQ(w.count(obj::THREEGODS), 1) << gods;
  }
}

// One new world per seed, each giving one frame. The seeds are fixed at 1 to 200, so the test does
// not depend on chance from run to run.
TEST(StageCovers, TheFinalBossCoverHoldsARandomFrameOfItsNine) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    MapWorld t;
    World& w = t.enter({test::placed("GREYDARKBOSS", 0, 0)}, {}, seed);
    Instance& cover = *w.first(obj::GREYDARKBOSS);
    const double frame = cover.image_index;
    // image_index is a double; a fractional draw such as 3.5 would differ from its truncated
    // value, 3, and fail.
    EXPECT_EQ(frame, static_cast<int>(frame));
    ASSERT_GE(frame, 0);
    ASSERT_LT(frame, kDarkBossFrames);
    t.run(3);
    EXPECT_EQ(cover.image_index, frame) << "the picture stays on the frame drawn";
    seen.insert(static_cast<int>(frame));
  }
  // With each frame known to be whole and from 0 up to but not including kDarkBossFrames, a set of
  // that size means every frame came up at least once.
  EXPECT_EQ(seen.size(), static_cast<size_t>(kDarkBossFrames));
}

// Every picture the table names is drawn by a recipe, with the frames the code picks from.
TEST(StageCovers, EverySpriteAndFrameTheTableNamesExists) {
  const SpriteKit& kit = test::shipped_kit();
  for (const CoverRow& c : kCoverRows) {
    const SpriteImage* s = kit.image(c.sprite);
    ASSERT_NE(s, nullptr) << c.sprite;
    // A row that picks no random frame still needs one picture, hence the lower bound of 1.
    EXPECT_GE(s->frames, std::max(1, c.random_frames)) << c.sprite;
  }
  for (const TileRow& r : kTileRows) {
    const SpriteImage* s = kit.image(r.sprite);
    ASSERT_NE(s, nullptr) << r.sprite;
    // The grey tile's size is the measure for all the tiles, as tile and cover share one position
    // on the map.
    EXPECT_EQ(s->width, kit.image("greytile")->width) << r.sprite << ": a tile fills its cover's place";
    EXPECT_EQ(s->height, kit.image("greytile")->height) << r.sprite;
  }
}

TEST(StageDescriptions, DeleteRemovesEveryLineAtOnceAndLeavesTheRest) {
  MapWorld t;
  World& w = t.enter({test::placed("GREYONEWARHAMMER", 0, 0)}, [](GameState& g) { g.towarhammerone = 1; });
  // The first line is created twice to show that duplicates go too, not just one instance of each
  // type. COLDMOONBOSS is also a description line, despite its name.
  for (int d : {obj::HAMMERONEDESCRIBE, obj::HAMMERONEDESCRIBE, obj::LOSTWORLDTWODESCRIBE, obj::PHOENIXONEDESCRIBE,
                obj::COLDMOONBOSS})
    w.create(d, 0, 0);
  w.create(obj::DESCRIPTIONSDELETE, 0, 0);
  w.step();
  for (const DescriptionRow& d : kDescriptionRows) EXPECT_EQ(w.count(d.number), 0) << d.name;
  EXPECT_EQ(w.count(obj::DESCRIPTIONSDELETE), 0) << "spent at once";
  // The opened stage's tile has to survive, which shows that the clearing is limited to the
  // description rows.
  EXPECT_EQ(w.count(obj::ONEWARHAMMER), 1);
  EXPECT_TRUE(t.texts().empty());
}

// The usual line follows the view across; the Lost World and phoenix lines stand at a room point.
TEST(StageDescriptions, LinesDrawWhereTheirRowsSayUnderAMovedView) {
  struct Case {
    int object;
    std::vector<std::string> lines;
    double x, y;
    HAlign align;
    int color;  // -1: whatever colour was current
  };
  // The first row's x is the view's 900 plus 320, so 1220, while the others stay at 220 wherever
  // the view is. The phoenix row draws three lines, 15 apart: at y 395, 410 and 425.
  const Case cases[] = {
      {obj::DRACONANFINALDESCRIBE, {"KINGDOM OF DRACONAN -  STAGE 3"}, 900 + 320, 460, HAlign::Centre, kWhite},
      {obj::LOSTWORLDONEDESCRIBE, {"THE LOST WORLD - STAGE 1"}, 220, 395, HAlign::Left, kWhite},
      {obj::LOSTWORLDTHREEDESCRIBE, {"THE LOST WORLD - STAGE 3"}, 220, 395, HAlign::Left, -1},
      {obj::PHOENIXONEDESCRIBE, {"LAND OF THE SACRED PHOENIX", "LEVEL *-1", "DIFFICULTY - 4/5"}, 220, 395, HAlign::Left, -1},
  };
  // A colour no row sets, so a line drawn in it has left the current colour alone.
  constexpr int kCurrent = 0x123456;
  for (const Case& c : cases) {
    MapWorld t;
    World& w = t.enter({});
    w.views[0].x = 900;
    w.draw.state.color = kCurrent;
    w.create(c.object, 0, 0);
    w.step();
    // Fatal on a mismatch, because the loop below dereferences what text() finds for each expected
    // line.
    ASSERT_EQ(t.texts(), c.lines) << description_row(c.object)->name;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      const DrawCmd& cmd = *t.text(c.lines[i]);
      EXPECT_EQ(cmd.x, c.x) << c.lines[i];
      EXPECT_EQ(cmd.y, c.y + 15.0 * static_cast<double>(i)) << c.lines[i];
      EXPECT_EQ(cmd.halign, c.align) << c.lines[i];
      EXPECT_EQ(cmd.font, kDescriptionFont) << c.lines[i];
      EXPECT_EQ(cmd.color, c.color < 0 ? kCurrent : c.color) << c.lines[i];
    }
  }
}

}  // namespace
}  // namespace veldra::map
