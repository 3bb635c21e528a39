// The title cards: the table's rows, the one way every card draws (a copy in
// the copy colour, then the text), where view and room cards stand whatever
// the view does, the remover that takes exactly its cards away, and the coin
// purse's emptier.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_world.hpp"
#include "world/objects.hpp"
#include "world/title_cards.hpp"

namespace veldra {
namespace {

using cards::kRows;

// Checks the card table as plain data, then places cards in a running world and compares the text
// commands of a frame with the expected ones. CardWorld installs the card types, starts one large
// scene with its view where the case wants it, and texts() turns the draw list into comparable
// values in drawing order. The expected places come in two sorts, measured from the view's corner
// or from the room's, which is why many cases move the view away from the origin. The last tests
// count instances over time to see what the remover takes and when.
const cards::Row* row_named(std::string_view name) {
  for (const cards::Row& r : kRows)
    if (name == r.name) return &r;
  return nullptr;
}

TEST(TitleCardRows, CountKindsByTheirNamesAndTheRemovedOnes) {
  int stage = 0, loader = 0, boss = 0, removed = 0;
  std::set<std::string_view> names;
  for (const cards::Row& r : kRows) {
    const std::string_view n = r.name;
    names.insert(n);
    // A stage card needs both the prefix and a number word at its end. LOGODUNGEONBEAST has the
    // prefix but no number, so it falls through to Boss, while LOGOREXLOADER is a Loader by its
    // ending.
    const bool stage_name = n.starts_with("LOGO") && (n.ends_with("ONE") || n.ends_with("TWO") || n.ends_with("THREE"));
    const cards::Kind by_name = stage_name ? cards::Stage : n.ends_with("LOADER") ? cards::Loader : cards::Boss;
    EXPECT_EQ(r.kind, by_name) << n;
    EXPECT_EQ(r.place, r.kind == cards::Loader ? cards::Room : cards::View) << n << ": loader cards stand in the room";
    stage += r.kind == cards::Stage;
    loader += r.kind == cards::Loader;
    boss += r.kind == cards::Boss;
    // The flag counts as 0 or 1. The 61 found here and the 14 cards listed as staying in the
    // remover's test make up the 75 rows.
    removed += r.removed;
  }
  // A set drops repeated names, so a duplicated row would leave it smaller than the kinds' sum, 45
  // + 15 + 15 = 75.
  EXPECT_EQ(names.size(), 75u);
  EXPECT_EQ(stage, 45);
  EXPECT_EQ(loader, 15);
  EXPECT_EQ(boss, 15);
  EXPECT_EQ(removed, 61);
}

struct Wording {
  const char* card;
  const char* text;
  const char* copy;  // what the copy reads
};

TEST(TitleCardRows, IrregularWordingsAsWritten) {
  const Wording cases[] = {
      {"LOGOCITYONE", "City of the Indusrial Light 1", "City of the Indusrial Light 1"},
      {"LOGOCITYTWO", "City of the Industrial Light 2", "City of the Industrial Light 2"},
      {"LOGODUNGEONBEAST", "Thye Dungeon Beast", "The Dungeon Beast"},
      {"UNDERGORUNDCREEPERS", "The Creepers", "THE CREEPERS"},
      {"DARKNESSDRACONAN", "Emperor Draconan ", "Emperor Draconan "},
      {"DRACONANLOADER", "Draconan - Emperor of the Darkthrone", "Draconan - Emperor of the Darkthrone"},
      {"LOGOSSANDTOMBLOADER", "Kah of the Sand Tombs", "Kah of the Sand Tombs"},
      {"LOGOWATERFRONTONE", "The King's Paradise 1", "The King's Paradise 1"},
  };
  for (const Wording& c : cases) {
    const cards::Row* r = row_named(c.card);
    ASSERT_NE(r, nullptr) << c.card;
    // The comparison is exact, so spelling, capitals and the space at the end of "Emperor Draconan
    // " all count.
    EXPECT_STREQ(r->text, c.text) << c.card;
    // A null copy_text means that the copy reads the same as the text. UNDERGORUNDCREEPERS sets
    // its own, in capitals.
    EXPECT_STREQ(r->copy_text ? r->copy_text : r->text, c.copy) << c.card;
  }
}

// What one text command drew.
struct Drawn {
  std::string text;
  double x, y;
  int colour, font;
  // Compares every member, the coordinates exactly. That works because the expected places are
  // whole numbers, which a double holds without rounding.
  bool operator==(const Drawn&) const = default;
};

// Lets a failed comparison print the drawn texts in readable form. It stands in the same namespace
// as Drawn, where the test library's printer finds it by argument lookup.
std::ostream& operator<<(std::ostream& o, const Drawn& d) {
  return o << '"' << d.text << "\" at (" << d.x << ", " << d.y << ") colour " << d.colour << " font " << d.font;
}

struct CardWorld : test::TestWorld {
  explicit CardWorld(std::vector<PlacedInstance> placed, double view_x = 0, double view_y = 0) {
    // Comes before the scene starts, because the placed instances name card types that the world
    // must know by then.
    install_title_cards(assets);
    SceneDef s;
    s.name = "CARDSTAGE";
    // Much larger than the view, so that the view can stand far from the room's origin.
    s.width = 4000;
    s.height = 2000;
    s.views_enabled = true;
    s.views[0] = View{.visible = true, .x = view_x, .y = view_y};
    s.instances = std::move(placed);
    start(std::move(s));
  }
  std::vector<Drawn> texts() const {
    std::vector<Drawn> out;
    for (const DrawCmd& c : world->draw.cmds) {
      if (c.kind != DrawKind::Text) continue;
      // Alignment is checked here for each text command instead of being carried in Drawn, so
      // every test that reads the texts checks it too.
      EXPECT_EQ(c.halign, HAlign::Centre);
      EXPECT_EQ(c.valign, VAlign::Top);
      out.push_back({world->draw.text_of(c), c.x, c.y, c.color, c.font});
    }
    return out;
  }
  int count(const char* card) { return w().count(assets.types.number_of(card)); }
};

struct CardDrawing {
  const char* what;
  const char* card;
  double view_x, view_y;
  std::vector<Drawn> drawn;  // in drawing order
};

constexpr int kBlack = 0, kCream = 13362151, kOlive = 1852993, kViolet = 16723863, kWhite = 16777215;

TEST(TitleCards, DrawTheCopyThenTheTextWhereverTheViewStands) {
  // For the view at (2400, 960), a view card's text lands at 2400 + 320 = 2720 and 960 + 240 =
  // 1200, and its copy two units left and two down at (2718, 1202). A room card under the same
  // view stays at (320, 440).
  const CardDrawing cases[] = {
      {"a stage card at the middle of the view", "LOGOWARHAMMERONE", 0, 0,
       {{"The Warhammer 1", 318, 242, kBlack, 6}, {"The Warhammer 1", 320, 240, kCream, 6}}},
      {"a view card under a moved view", "LOGOWARHAMMERTWO", 2400, 960,
       {{"The Warhammer 2", 2718, 1202, kBlack, 6}, {"The Warhammer 2", 2720, 1200, kCream, 6}}},
      {"a room card stays at its room point", "LOGODARKOGRELOADER", 2400, 960,
       {{"The Dark Ogre", 318, 442, kBlack, 6}, {"The Dark Ogre", 320, 440, kCream, 6}}},
      {"the splash font", "WARHAMMERDARKOGRE", 100, 0,
       {{"The Dark Ogre", 418, 242, kBlack, 0}, {"The Dark Ogre", 420, 240, kCream, 0}}},
      {"the copy on the text", "LOGOMANBLUEFIRELOADER", 640, 0,
       {{"Man of Blue Fire", 320, 440, kBlack, 6}, {"Man of Blue Fire", 320, 440, kCream, 6}}},
      {"a view card with its copy on the text", "EMERALDNIGHTSANCIENTEMPEROR", 640, 480,
       {{"The Ancient Tribesman", 960, 720, kBlack, 6}, {"The Ancient Tribesman", 960, 720, kCream, 6}}},
      {"the text only", "CITYMANBLUEFIRE", 0, 0, {{"Man of Blue Fire", 320, 240, kCream, 6}}},
      {"olive text", "LOGOJUNGLEONE", 0, 0,
       {{"The Lost World 1", 318, 242, kBlack, 6}, {"The Lost World 1", 320, 240, kOlive, 6}}},
      {"a violet copy", "LOGOCITYONE", 0, 0,
       {{"City of the Indusrial Light 1", 318, 242, kViolet, 6}, {"City of the Indusrial Light 1", 320, 240, kCream, 6}}},
      {"a white copy", "DRACONANLOADER", 0, 0,
       {{"Draconan - Emperor of the Darkthrone", 318, 442, kWhite, 6},
        {"Draconan - Emperor of the Darkthrone", 320, 440, kCream, 6}}},
      {"a copy with its own wording", "UNDERGORUNDCREEPERS", 0, 0,
       {{"THE CREEPERS", 318, 242, kBlack, 6}, {"The Creepers", 320, 240, kCream, 6}}},
  };
  for (const CardDrawing& c : cases) {
    // The instance stands at (1200, 700), a point that no expected drawing uses, so a card drawn
    // at its own position would fail.
    CardWorld t({test::placed(c.card, 1200, 700)}, c.view_x, c.view_y);
    t.run(1);
    // Comparing whole lists also checks number and order: a card without a copy must issue one
    // command, and a copy must come first or it would cover the text.
    EXPECT_EQ(t.texts(), c.drawn) << c.what;
  }
}

TEST(TitleCards, AViewCardFollowsTheViewFromFrameToFrame) {
  CardWorld t({test::placed("LOGORIVERONE", 0, 0), test::placed("RIVERSKULLLOADER", 0, 0)});
  for (double x : {0.0, 8.0, 1000.0, 3360.0}) {
    t.w().views[0].x = x;
    // The view moves by different amounts on the two axes, so swapped coordinates would show. At x
    // = 1000 the view card's text belongs at (1320, 740).
    t.w().views[0].y = x / 2;
    t.run(1);
    const std::vector<Drawn> drawn = t.texts();
    // Two cards with a copy and a text each. The count must hold before the loop, which would
    // accept an empty list.
    ASSERT_EQ(drawn.size(), 4u);
    for (const Drawn& d : drawn) {
      const bool view_card = d.text == "The River of Blood 1";
      // Both cards here have a black copy and a text in another colour, so the colour is enough to
      // tell the two commands apart.
      const bool copy = d.colour == kBlack;
      EXPECT_EQ(d.x, (view_card ? x + 320 : 320) - (copy ? 2 : 0)) << d;
      EXPECT_EQ(d.y, (view_card ? x / 2 + 240 : 440) + (copy ? 2 : 0)) << d;
    }
  }
}

// Every card at once, some of them twice, and the remover: 150 steps after
// the remover's creation exactly the fourteen cards it does not take stay.
TEST(TitleCards, TheRemoverTakesExactlyItsCardsEveryInstanceAtOnce) {
  std::vector<PlacedInstance> placed = {test::placed("LOGODESTROY", 0, 0)};
  std::map<std::string, int> copies;
  for (const cards::Row& r : kRows) copies[r.name] = 1;
  // Three of the doubled cards are taken and WATERFRONTSEABEAST stays, so both outcomes are tried
  // with more than one instance.
  for (const char* twice : {"LOGOWARHAMMERONE", "LOGODARKOGRELOADER", "LOGOCHIEFMOLELOADER", "WATERFRONTSEABEAST"})
    copies[twice] = 2;
  for (const auto& [card, n] : copies)
    for (int i = 0; i < n; ++i) placed.push_back(test::placed(card, 64.0 * i, 0));
  CardWorld t(placed);
  // One step before the remover acts, so that the next step alone accounts for the cards that
  // disappear.
  t.run(149);
  for (const auto& [card, n] : copies) EXPECT_EQ(t.count(card.c_str()), n) << card << ": a step before the remover acts";
  t.run(1);
  const std::set<std::string> stay = {
      "LOGOMANBLUEFIRELOADER", "LOGOREXLOADER",          "LOGOSSANDTOMBLOADER", "LOGOSANDSLOADER",
      "LOGOSEABEASTLOADER",    "WATERFRONTSEABEAST",     "RIVERSKULLLOADER",    "LOGOCREEPERLOADER",
      "UNDERGORUNDCREEPERS",   "LOGODUNGEONBEASTLOADER", "BLINDEICEMANLOADER",  "LOGOANCIENTEMPERORLOADER",
      "DEMONFROSTLOADER",      "DRACONANLOADER"};
  // The set's count is 0 or 1 and serves as the condition: a staying card keeps its n instances,
  // another must have none left.
  for (const auto& [card, n] : copies) EXPECT_EQ(t.count(card.c_str()), stay.count(card) ? n : 0) << card;
  EXPECT_EQ(t.count("LOGODESTROY"), 1) << "the remover acts once and stays";
  // Twice the remover's delay again, long enough for a repeating timer to show itself by taking
  // more cards.
  t.run(300);
  EXPECT_EQ(t.count("WATERFRONTSEABEAST"), 2) << "the others stay until the scene ends";
}

TEST(TitleCards, WithoutTheRemoverEveryCardStaysForTheWholeScene) {
  CardWorld t({test::placed("LOGOWARHAMMERONE", 0, 0), test::placed("LOGODARKOGRELOADER", 0, 0)});
  // Far beyond the 150 steps after which the remover would have acted.
  t.run(1000);
  EXPECT_EQ(t.count("LOGOWARHAMMERONE"), 1);
  EXPECT_EQ(t.count("LOGODARKOGRELOADER"), 1);
  // Two cards with two commands each. After 1000 frames the list still has four entries, as it
  // holds one frame's drawing.
  EXPECT_EQ(t.texts().size(), 4u);
}

TEST(StartCoinsZero, EmptiesThePurseAtItsCreation) {
  CardWorld t({});
  // Both counters start above zero, so the emptied purse and the untouched continues can each be
  // told from a default.
  t.w().g.coins = 599;
  t.w().g.unocontinue = 2;
  // No step is run afterwards, so the purse has to be emptied during the creation itself.
  t.w().create(obj::STARTCOINSZERO, 0, 0);
  EXPECT_EQ(t.w().g.coins, 0);
  EXPECT_EQ(t.w().g.unocontinue, 2) << "continues are not coins";
}

}  // namespace
}  // namespace veldra
