// The heads-up display: what it draws where, the health icon by health and
// the short name by warrior index.
#include <gtest/gtest.h>

#include <ostream>

#include "player/hits_fixture.hpp"
#include "player/hud.hpp"

namespace veldra {
namespace {

using test::HitsWorld;

// Checks the health icon and short name lookups against tables of values, then the drawing itself
// by reading the draw commands a world holds after a step. HudRun starts a stage, sets known
// numbers and runs one step, so each drawing test begins with commands already made. Later steps
// are expected to replace those commands, since the tests search the list again after running on.
struct IconCase {
  double health;
  int icon;
  friend void PrintTo(const IconCase& c, std::ostream* os) { *os << "health " << c.health; }
};

class HudHealthIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(HudHealthIcon, FollowsTheThresholds) { EXPECT_EQ(health_icon(GetParam().health), GetParam().icon); }

// Each band includes its lower bound: 80 still gives icon 0 while 79.5 gives 1. Under 20 the
// answer is -1, for zero and negative health too.
INSTANTIATE_TEST_SUITE_P(Thresholds, HudHealthIcon,
                         ::testing::Values(IconCase{100, 0}, IconCase{80, 0}, IconCase{79.5, 1}, IconCase{60, 1},
                                           IconCase{59, 2}, IconCase{40, 2}, IconCase{39, 3}, IconCase{20, 3},
                                           IconCase{19, -1}, IconCase{0, -1}, IconCase{-30, -1}));

struct NameCase {
  double pone;
  const char* name;
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << "pone " << c.pone; }
};

class HudShortName : public ::testing::TestWithParam<NameCase> {};

TEST_P(HudShortName, ByWarriorIndex) { EXPECT_EQ(warrior_short_name(GetParam().pone), GetParam().name); }

// Indexes 0 and 1 share a name, while 46, a negative or a fractional index gives an empty one.
INSTANTIATE_TEST_SUITE_P(Names, HudShortName,
                         ::testing::Values(NameCase{0, "Merciless"}, NameCase{1, "Merciless"}, NameCase{15, "Urr"},
                                           NameCase{25, "Lord M"}, NameCase{36, "Diadem"},
                                           NameCase{37, "Diadem Infernal"}, NameCase{39, "Darkstyr"},
                                           NameCase{44, "Dracula the Dragon"}, NameCase{45, "Merk of the Future"},
                                           NameCase{46, ""}, NameCase{-1, ""}, NameCase{2.5, ""}));

// Matches the whole string, so "3" is not found inside "SCORE: 1234". The pointer leads into the
// world's own list: read it before another step.
const DrawCmd* find_text(const World& w, const std::string& text) {
  for (const DrawCmd& d : w.draw.cmds)
    if (d.kind == DrawKind::Text && w.draw.text_of(d) == text) return &d;
  return nullptr;
}

struct HudRun {
  HitsWorld t;
  HudRun() {
    t.sprite("hudhealth", 16, 20, 0, 0, 4);
    t.sprite("hudcoin", 24, 24, 0, 0, 4);
    t.start(t.stage());
    World& w = t.w();
    // With the view's corner off the origin, the expected places show that the display follows the
    // view: the row at y 240 is 200 + 40.
    w.views[0].x = 1000;
    w.views[0].y = 200;
    w.score = 1234;
    w.g.coins = 42;
    w.g.ponelives = 3;
    w.g.healthpone = 65;
    w.g.pone = 20;
    t.run(1);
  }
};

TEST(HudDisplay, DrawsEverythingAtItsPlaceInView0) {
  HudRun r;
  const World& w = r.t.w();
  // Flags set by a search keep the test independent of the order of drawing. Frame 1 of the health
  // icon follows from health 65, in the band from 60 up to 80.
  bool bar = false, icon = false, coin = false;
  for (const DrawCmd& d : w.draw.cmds) {
    if (d.kind == DrawKind::Rect && d.x == 1066 && d.y == 236 && d.x2 == 1574 && d.y2 == 260 && d.color == bgr(64, 0, 128))
      bar = true;
    if (d.kind == DrawKind::Sprite && d.sprite == r.t.assets.sprites.find("hudhealth") && d.frame == 1 && d.x == 1040 &&
        d.y == 240)
      icon = true;
    if (d.kind == DrawKind::Sprite && d.sprite == r.t.assets.sprites.find("hudcoin") && d.x == 1380 && d.y == 240)
      coin = true;
  }
  EXPECT_TRUE(bar);
  EXPECT_TRUE(icon);
  EXPECT_TRUE(coin);
  struct Line {
    const char* text;
    double x;
  };
  for (const Line& l : {Line{"SCORE: 1234", 1280}, Line{"42", 1420}, Line{"3", 1070}, Line{"Aquadane", 1100}}) {
    const DrawCmd* d = find_text(w, l.text);
    // Stops the test here, as the checks below dereference the command.
    ASSERT_NE(d, nullptr) << l.text;
    EXPECT_EQ(d->x, l.x) << l.text;
    EXPECT_EQ(d->y, 240) << l.text;
    EXPECT_EQ(d->font, 3) << l.text;
    EXPECT_EQ(d->color, 0xFFFFFF) << l.text;
    EXPECT_EQ(d->halign, HAlign::Left) << l.text;
  }
}

TEST(HudDisplay, TheCoinIconTurns) {
  HudRun r;
  auto coin_frame = [&]() -> double {
    for (const DrawCmd& d : r.t.w().draw.cmds)
      if (d.kind == DrawKind::Sprite && d.sprite == r.t.assets.sprites.find("hudcoin")) return d.frame;
    // No real frame is -1, so a coin that is never drawn gives two equal readings and fails the
    // comparison.
    return -1.0;
  };
  double first = coin_frame();
  r.t.run(3);
  EXPECT_NE(coin_frame(), first);
  EXPECT_LT(coin_frame(), 4);
}

TEST(HudDisplay, DrawsNothingWhileTheCheatHidesIt) {
  HudRun r;
  r.t.w().g.healthviewer = 0;
  r.t.run(1);
  for (const DrawCmd& d : r.t.w().draw.cmds) {
    EXPECT_NE(d.kind, DrawKind::Text);
    EXPECT_NE(d.kind, DrawKind::Rect);
  }
}

}  // namespace
}  // namespace veldra
