// The shipped warrior select: the starter's wait, the hidden tiles settled
// from the unlock flags, the tile under the cursor showing its caption and A
// storing its index, the room after a pick, and the two-player notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "select/caption_rows.hpp"
#include "select/tile_rows.hpp"
#include "select/two_player_notice.hpp"
#include "select/warrior_select.hpp"
#include "support/held_input.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

using test::Hold;

// Passed to step() as its Hold; a plain step() passes an empty Hold, so each test decides frame by
// frame whether A is down.
void hold_a(Input& i) { i.pad[0].button[1] = true; }

// One running select room. Each instance owns its own World, so picks, flags and captions cannot
// leak from one case to the next; only the loaded assets are shared.
struct SelectRun {
  std::unique_ptr<World> world;
  World& w() { return *world; }

  explicit SelectRun(const std::function<void(GameState&)>& prepare = {}) {
    // Both statics are set up once, by the first SelectRun of the process. They must stand in this
    // order, since the second initializer fills the first, and the assets must outlive every World
    // built on them.
    static Assets assets;
    static const bool loaded = (test::install_and_load(assets), true);
    (void)loaded;
    world = std::make_unique<World>(assets);
    // Has to run before start_scene: the hidden tiles are settled while the scene starts, so a
    // flag set afterwards would leave its tile hidden.
    if (prepare) prepare(world->g);
    world->input.pad[0].connected = true;
    world->start_scene("WARRIORSELECT");
  }
  void step(const Hold& hold = {}) { test::step_holding(*world, hold); }
  // Past the starter's wait: the cursor stands at its start.
  SelectRun& ready() {
    // Exactly kCursorDelay steps: the cursor appears on the last of them, so one fewer would leave
    // cursor() null and put_cursor_on without an instance to move.
    for (int i = 0; i < kCursorDelay; ++i) step();
    return *this;
  }
  Instance* cursor() { return world->first(obj::ONESELECTOR); }
  // Takes the nth instance of a type in for_each order. A failed ASSERT_LT returns from this
  // helper only, which is also why it must return void; the calling test goes on.
  void put_cursor_on(int type, int nth = 0) {
    std::vector<Instance*> all;
    world->for_each(type, [&](Instance& i) { all.push_back(&i); });
    ASSERT_LT(static_cast<size_t>(nth), all.size()) << type;
    const Box b = world->box_of(*all[nth]);
    // Aims the point 8 right of and 8 below the cursor's origin at the middle of the tile. For a
    // box from 100 to 164 the middle is 132, so x becomes 124.
    cursor()->x = (b.left + b.right) / 2 - 8;
    cursor()->y = (b.top + b.bottom) / 2 - 8;
    // The position was written straight into the instance, so the world is told of the move before
    // the next step looks for overlaps.
    world->sync(*cursor());
  }
  // Lists a caption once per live instance, in table order and not in order of creation. Two
  // copies of one caption give two entries, so comparing with a one-element vector also catches
  // duplicates.
  std::vector<int> captions() {
    std::vector<int> shown;
    for (const pick::CaptionRow& r : pick::kCaptionRows)
      for (int i = 0; i < world->count(r.number); ++i) shown.push_back(r.number);
    return shown;
  }
  // Texts in the order they were drawn. The draw list holds one frame only, so this reads what the
  // latest step drew.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const DrawCmd& c : world->draw.cmds)
      if (c.kind == DrawKind::Text) out.push_back(world->draw.text_of(c));
    return out;
  }
};

// Walks the table of hidden rows, so a flag shared by two tiles is simply set twice. The member
// pointer r.flag is bound before it is applied to g.
void unlock_all(GameState& g) {
  for (const pick::HiddenRow& r : pick::kHiddenRows) g.*r.flag = 1;
}

TEST(WarriorSelect, NoCursorBeforeTheStartersAlarmThenOneAtItsStart) {
  SelectRun s;
  // Checks the kCursorDelay - 1 frames before the cursor is due. A is held throughout, so holding
  // it neither hurries the cursor nor picks anything.
  for (int i = 1; i < kCursorDelay; ++i) {
    s.step(hold_a);
    ASSERT_EQ(s.cursor(), nullptr) << "frame " << i;
  }
  s.step(hold_a);
  ASSERT_NE(s.cursor(), nullptr);
  EXPECT_EQ(s.cursor()->x, kCursorStartX);
  EXPECT_EQ(s.cursor()->y, kCursorStartY);
  EXPECT_EQ(s.w().count(obj::ONESELECTOR), 1);
  s.step(hold_a);
  EXPECT_EQ(s.w().scene(), "WARRIORSELECT") << "the start is bare floor: A held there picks nothing";
  EXPECT_TRUE(s.captions().empty());
}

// Each flag alone opens exactly its tiles; all flags 0 leave the fifteen hidden.
TEST(WarriorSelect, EachUnlockFlagOpensItsOwnTiles) {
  struct Case {
    // A pointer to member lets the table name the flag; the test applies it to whichever GameState
    // the new run hands over.
    double GameState::*flag;
    std::vector<int> opens;
  };
  const Case cases[] = {
      {&GameState::alamerk, {1325}},           {&GameState::alaurek, {1326}},
      {&GameState::alaurekalt, {1327}},        {&GameState::alaravenfell, {1340, 1341}},
      {&GameState::alasentry, {1348, 1349}},   {&GameState::alaemeraldking, {1350, 1351}},
      {&GameState::alaelote, {1352, 1353}},    {&GameState::alaareos, {1356, 1357}},
      {&GameState::alaghastly, {1360, 1361}},
  };
  for (const Case& k : cases) {
    // Capturing k by reference is fine because prepare is called inside the constructor and is not
    // kept.
    SelectRun s([&](GameState& g) { g.*k.flag = 1; });
    std::vector<int> open;
    for (const pick::HiddenRow& r : pick::kHiddenRows) {
      if (s.w().count(r.becomes) == 1) open.push_back(r.becomes);
      // A row is either still hidden or already opened. A sum of 2 would mean the hidden tile
      // stayed behind its replacement, and 0 that both were lost.
      EXPECT_EQ(s.w().count(r.becomes) + s.w().count(r.number), 1) << r.name;
    }
    // The opened tiles are gathered in the order of kHiddenRows, so the expected pairs have to
    // follow that order too.
    EXPECT_EQ(open, k.opens);
  }
  // With no prepare step the flags keep their starting values, which must leave every tile closed.
  SelectRun locked;
  for (const pick::HiddenRow& r : pick::kHiddenRows) EXPECT_EQ(locked.w().count(r.becomes), 0) << r.name;
}

TEST(WarriorSelect, AHiddenTileShowsNothingAndPicksNothing) {
  SelectRun s;
  s.ready();
  // A visible tile goes first so that a caption is already up; without it, an empty list could not
  // tell "shows nothing new" from "clears the old one".
  s.put_cursor_on(obj::PORTRAIT1323);
  s.step();
  s.put_cursor_on(obj::ONESECRETUREKSEL);
  // Two steps with A held, so that a pick coming one frame late would be noticed as well.
  s.step(hold_a);
  s.step(hold_a);
  EXPECT_EQ(s.w().scene(), "WARRIORSELECT");
  EXPECT_EQ(s.captions(), std::vector<int>{obj::NAMEMERCILESS}) << "the last caption stays";
}

// Tile, caption, index, written out apart from the game's table.
TEST(WarriorSelect, EveryTileShowsItsCaptionAndAStoresItsIndex) {
  struct Case {
    int tile, caption, index;
  };
  const Case cases[] = {
      {1323, obj::NAMEMERCILESS, 0},      {1324, obj::NAMEMERCILESS, 1},      {1325, obj::NAMEMERK, 45},
      {1326, obj::NAMEUREK, 2},           {1327, obj::NAMEUREK, 3},           {1328, obj::NAMEARGUS, 4},
      {1329, obj::NAMEARGUS, 5},          {1330, obj::NAMECHARLIE, 42},       {1331, obj::NAMECHARLIE, 43},
      {1332, obj::NAMEJOSHUA, 8},         {1333, obj::NAMEJOSHUA, 9},         {1334, obj::NAMEDYNAMO, 12},
      {1335, obj::NAMEDYNAMO, 13},        {1336, obj::NAMEMEGALUS, 10},       {1337, obj::NAMEMEGALUS, 11},
      {1338, obj::NAMEKEEPER, 14},        {1339, obj::NAMEKEEPER, 15},        {1340, obj::NAMERVNFL, 16},
      {1341, obj::NAMERVNFL, 17},         {1342, obj::NAMEDIADEM, 36},        {1343, obj::NAMEDIADEM, 37},
      {1344, obj::NAMEHHUNTER, 18},       {1345, obj::NAMEHHUNTER, 19},       {1346, obj::NAMEWANGEL, 20},
      {1347, obj::NAMEWANGEL, 21},        {1348, obj::NAMESENTRY, 22},        {1349, obj::NAMESENTRY, 23},
      {1350, obj::NAMEKINGEMERALD, 24},   {1351, obj::NAMEKINGEMERALD, 25},   {1352, obj::NAMEELOTE, 26},
      {1353, obj::NAMEELOTE, 27},         {1354, obj::NAMEVINCHI, 28},        {1355, obj::NAMEVINCHI, 29},
      {1356, obj::NAMEAREOS, 30},         {1357, obj::NAMEAREOS, 31},         {1358, obj::NAMEGARGANTUAN, 34},
      {1359, obj::NAMEGARGANTUAN, 35},    {1360, obj::NAMEGHOSTMAN, 32},      {1361, obj::NAMEGHOSTMAN, 33},
      {1362, obj::NAMEBLOODGORE, 6},      {1363, obj::NAMEBLOODGORE, 7},      {1364, obj::NAMEJAI, 42},
      {1365, obj::NAMEKAI, 43},           {1366, obj::NAMEBLACKSTAR, 38},     {1367, obj::NAMEBLACKSTAR, 39},
      {1368, obj::NAMEMAGDALENA, 40},     {1369, obj::NAMEMAGDALENA, 41},     {1371, obj::NAMEDRACULADRAGON, 44},
  };
  // Ties the list above to the game's table: a tile added there without a case here stops the test
  // before the loop.
  ASSERT_EQ(std::size(cases), std::size(pick::kPortraitRows));
  // One mark per index from 0 to 45. The 48 tiles give 46 different values because 42 and 43 are
  // each given twice, by 1330 and 1364 and by 1331 and 1365.
  std::vector<bool> given(46);
  for (const Case& k : cases) {
    // A fresh run for each tile, since a pick leaves the room. All flags are set, because
    // otherwise the tiles that start hidden would not be there to stand on.
    SelectRun s(unlock_all);
    s.ready();
    s.put_cursor_on(k.tile);
    // A step without A comes first, so the caption is read while the room is still up; the pick in
    // the next step changes the scene.
    s.step();
    EXPECT_EQ(s.captions(), std::vector<int>{k.caption}) << k.tile;
    s.step(hold_a);
    EXPECT_EQ(s.w().g.pone, k.index) << k.tile;
    EXPECT_EQ(s.w().scene(), "LANDSOFVELDRA") << k.tile;
    given[static_cast<size_t>(k.index)] = true;
  }
  EXPECT_EQ(std::count(given.begin(), given.end(), true), 46) << "every index is given by some tile";
}

TEST(WarriorSelect, APickLeavesByTheNumberOfPlayers) {
  // The value of twoplayer and the room that must follow the pick.
  const std::pair<double, const char*> cases[] = {{0, "LANDSOFVELDRA"}, {1, "WARRIORSELECTTWO"}};
  for (const auto& [players, room] : cases) {
    SelectRun s([&](GameState& g) { g.twoplayer = players; });
    s.ready();
    s.put_cursor_on(obj::PORTRAIT1328);
    // A is held in the very first step on the tile, so a pick does not need an earlier frame that
    // only shows the caption.
    s.step(hold_a);
    EXPECT_EQ(s.w().g.pone, 4);
    EXPECT_EQ(s.w().scene(), room);
  }
}

TEST(WarriorSelect, RestingOnATileKeepsOneCaptionDrawnEveryFrame) {
  SelectRun s;
  s.ready();
  s.put_cursor_on(obj::PORTRAIT1358);
  // The overlap is handled again on each of the 100 frames. If every frame added a caption without
  // removing the last one, the list would grow and the second frame would already fail.
  for (int i = 0; i < 100; ++i) {
    s.step();
    ASSERT_EQ(s.captions(), std::vector<int>{obj::NAMEGARGANTUAN}) << "frame " << i;
    const std::vector<std::string> t = s.texts();
    ASSERT_EQ(std::count(t.begin(), t.end(), "GARAGANTUAN"), 1) << "frame " << i;
  }
  // Back to the place where the cursor first appears, which touches no tile. Leaving a tile
  // therefore clears nothing; a caption stays until another replaces it.
  s.cursor()->x = kCursorStartX;
  s.cursor()->y = kCursorStartY;
  s.w().sync(*s.cursor());
  s.step();
  EXPECT_EQ(s.captions(), std::vector<int>{obj::NAMEGARGANTUAN}) << "bare floor leaves the caption";
}

// The texts a reader might smooth, as drawn: white, font 3, centred on x 320.
TEST(WarriorSelect, CaptionsDrawTheirExactLines) {
  // The strings are compared whole, so trailing spaces, the double space before "Enchanted" and
  // the bare apostrophe in "Veldra'" are all part of what is expected.
  struct Case {
    int tile;
    const char* lines[3];
  };
  const Case cases[] = {
      {1356, {"WEAPON - SIREN ", "AREOS", "Beholder of the Phoenix Stone"}},
      {1358, {"WEAPON - GODHAMMER ", "GARAGANTUAN", "Wielder of the Godhammer"}},
      {1362, {"WEAPON - VAMPIRIC ZOMBIE SPIT ", "BLOODGORE", "Vampiric Shadow"}},
      {1350, {"WEAPON - ICE REAPER", "Lord M", "Lord of the Land of the  Enchanted Emeralds"}},
      {1330, {"WEAPON - PLASMA SHOCK", "GUNNER", "Veldra' Military Commando"}},
      {1332, {"WEAPON - EXPLOSIVES THROW", "BOMBER", "Veldra' Explosive Combatant"}},
      {1365, {"WEAPON - SWORDSLASH", "KAI", "Beholder of the Force of Fire"}},
      {1364, {"WEAPON - SWORD DASH", "JAI THE KID NINJA", "Beholder of the Force of Ice"}},
      {1352, {"WEAPON - POP CORN", "MR. YEEHAW", "One Crazy Cowboy"}},
      {1341, {"WEAPON - FIREBALL", "RAVENFELL", "Dragon Annihilator"}},
  };
  for (const Case& k : cases) {
    SelectRun s(unlock_all);
    s.ready();
    s.put_cursor_on(k.tile);
    s.step();
    // Pointers into the world's draw list; they hold only until the next step, so all checks are
    // made before the world moves on.
    std::vector<const DrawCmd*> lines;
    for (const DrawCmd& c : s.w().draw.cmds)
      if (c.kind == DrawKind::Text) lines.push_back(&c);
    // Fatal on purpose: the loop below indexes three entries, and a shorter list would be read
    // past its end.
    ASSERT_EQ(lines.size(), 3u) << k.tile;
    // The weapon, name and title lines stand 18 pixels apart, starting at 330.
    const float ys[] = {330, 348, 366};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(s.w().draw.text_of(*lines[i]), k.lines[i]) << k.tile;
      EXPECT_EQ(lines[i]->x, 320);
      EXPECT_EQ(lines[i]->y, ys[i]);
      EXPECT_EQ(lines[i]->color, bgr(255, 255, 255));
      EXPECT_EQ(lines[i]->font, pick::kCaptionFont);
      EXPECT_EQ(lines[i]->halign, HAlign::Centre);
    }
  }
}

// Two tiles under the cursor: both handlers run in tile order, the later
// caption stays; with A held the lower-numbered tile picks.
TEST(WarriorSelect, OverlappingTwoTilesTheLowerNumberPicks) {
  SelectRun s;
  s.ready();
  Instance* a = s.w().first(obj::PORTRAIT1330);
  Instance* b = s.w().first(obj::PORTRAIT1362);
  // Puts the second tile 8 pixels to the right of the first, so that the two boxes share a wide
  // strip.
  b->x = a->x + 8;
  b->y = a->y;
  s.w().sync(*b);
  s.put_cursor_on(obj::PORTRAIT1330);
  // Moves right from the middle of tile 1330 to a place that still touches both tiles, as the two
  // checks below confirm.
  s.cursor()->x += 16;
  s.w().sync(*s.cursor());
  s.step();
  EXPECT_EQ(s.captions(), std::vector<int>{obj::NAMEBLOODGORE});
  s.step(hold_a);
  // 42 is the index of tile 1330. Tile 1362, whose caption is the one showing, would have stored
  // 6.
  EXPECT_EQ(s.w().g.pone, 42);
  EXPECT_EQ(s.w().scene(), "LANDSOFVELDRA");
}

TEST(WarriorSelectTwo, TheNoticeGoesOnToTheMap) {
  SelectRun s;
  // Replaces the select room that the constructor started; the notice counts its frames from here.
  s.w().start_scene("WARRIORSELECTTWO");
  // Runs kNoticeFrames - 1 steps, all of which must stay in the room. The single step after the
  // loop is the one that leaves.
  for (int i = 1; i < kNoticeFrames; ++i) {
    s.step();
    ASSERT_EQ(s.w().scene(), "WARRIORSELECTTWO") << "frame " << i;
  }
  // Read before the last step, while the draw list still belongs to the notice.
  const std::vector<std::string> t = s.texts();
  EXPECT_EQ(t, std::vector<std::string>(std::begin(kNoticeLines), std::end(kNoticeLines)));
  s.step();
  EXPECT_EQ(s.w().scene(), "LANDSOFVELDRA");
}

}  // namespace
}  // namespace veldra
