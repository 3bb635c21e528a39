// The stomp combo: displays from the third stomp on, the bonus refreshed as
// they draw, banked once by a landing or by the display itself.
#include <gtest/gtest.h>

#include "player/hits_fixture.hpp"
#include "play_fixture.hpp"

namespace veldra {
namespace {

using test::HitsWorld;

// What the body does at each stomp kill (the chain part of it).
void stomp(World& w) {
  w.g.enemygothit += 1;
  if (w.g.enemygothit > 2) w.create(obj::DRAWCOMBOSYSTEM, 0, 0);
}

struct ComboRun {
  HitsWorld t;
  int amazing = 0;
  ComboRun() {
    t.start(t.stage());
    t.w().views[0].x = 500;
    t.w().views[0].y = 300;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      t.run(1);
      amazing += t.heard("AMAZING");
    }
  }
  void chain(int stomps) {
    for (int i = 0; i < stomps; ++i) {
      t.w().sound.begin_frame();
      stomp(t.w());
      amazing += t.heard("AMAZING");
      run(1);
    }
  }
  // A floor under the body: the landing banks.
  void land() {
    Instance* b = t.body();
    Instance* floor = t.w().create(test::kStandInFloor, b->x, b->y + 30);
    run(1);
    t.w().destroy(*floor);  // and off again, so the combo timer runs out
  }
  bool drew(double x, double y, const std::string& text) const {
    for (const DrawCmd& d : t.world->draw.cmds)
      if (d.kind == DrawKind::Text && d.x == x && d.y == y && t.world->draw.text_of(d) == text && d.font == 6 && d.color == 0xFFFFFF)
        return true;
    return false;
  }
};

TEST(ComboChain, FiveStompsAndALandingBankAThousand) {
  ComboRun r;
  r.chain(5);
  EXPECT_EQ(r.t.w().count(obj::DRAWCOMBOSYSTEM), 3);
  EXPECT_EQ(r.amazing, 3);
  EXPECT_EQ(r.t.w().g.newcomboscore, 1000);
  EXPECT_TRUE(r.drew(520, 460, "5"));
  EXPECT_TRUE(r.drew(560, 460, "x COMBO"));
  EXPECT_TRUE(r.drew(520, 480, "1000"));

  r.land();
  EXPECT_EQ(r.t.w().score, 1000);
  EXPECT_EQ(r.t.w().g.enemygothit, 0);

  // The combo timer removes the displays without banking again.
  r.run(kComboTimerSteps + 5);
  EXPECT_FALSE(r.t.w().exists(obj::DRAWCOMBOSYSTEM));
  EXPECT_EQ(r.t.w().score, 1000);
}

TEST(ComboChain, TwoStompsBankNothing) {
  ComboRun r;
  r.chain(2);
  EXPECT_FALSE(r.t.w().exists(obj::DRAWCOMBOSYSTEM));
  r.land();
  EXPECT_EQ(r.t.w().score, 0);
  EXPECT_EQ(r.t.w().g.enemygothit, 0);
}

TEST(ComboChain, AnUnlandedChainIsBankedByTheDisplayAfter300Steps) {
  ComboRun r;
  r.chain(3);
  r.run(kComboDisplaySteps - 2);  // the display was made one step before
  EXPECT_EQ(r.t.w().score, 0);
  r.run(1);
  EXPECT_EQ(r.t.w().score, 600);
  EXPECT_FALSE(r.t.w().exists(obj::DRAWCOMBOSYSTEM));
  EXPECT_EQ(r.t.w().g.newcomboscore, 0);
}

TEST(ComboChain, ABrokenChainIsDroppedUnbanked) {
  ComboRun r;
  r.chain(4);
  break_combo(r.t.w());
  r.land();
  EXPECT_EQ(r.t.w().score, 0);
}

// The same chain with the real warrior: five stomps on ghosts, then a fall
// onto a jump-through floor.
TEST(ComboChainWarrior, FiveStompsOnGhostsAndALandingBankAThousand) {
  test::PlayWorld t;
  World& w = t.play({test::placed("MAINFLOOR", 1000, 500, 4, 1), test::placed("PLAYERDUMMY", 100, 300)}, 0, 2000, 2000);
  int amazing = 0;
  for (int stomp = 0; stomp < 5; ++stomp) {
    w.create(test::kind_member(body_partner::ENEMYDUMMYGHOST), 84, 470);
    Instance& s = t.warrior();
    s.x = 100, s.y = 472;
    s.set_vspeed(4);
    w.step();
    amazing += t.heard("AMAZING");
  }
  EXPECT_EQ(w.g.enemygothit, 5);
  EXPECT_EQ(w.count(obj::DRAWCOMBOSYSTEM), 3);
  EXPECT_EQ(amazing, 3);
  EXPECT_EQ(w.g.newcomboscore, 1000);
  EXPECT_EQ(w.score, 0);

  Instance& s = t.warrior();
  s.x = 1040, s.y = 495;
  s.set_vspeed(4);
  for (int i = 0; i < 5 && w.score == 0; ++i) w.step();
  EXPECT_EQ(w.score, 1000);
  EXPECT_EQ(w.g.enemygothit, 0);
  EXPECT_EQ(w.g.newcomboscore, 0);
  EXPECT_EQ(s.y, 500);
}

}  // namespace
}  // namespace veldra
