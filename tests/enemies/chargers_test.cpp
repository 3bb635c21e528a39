// The chargers in the real game's types: every row's walk, turns and wall,
// and each member's reaction by its own rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/charger_rows.hpp"
#include "enemies/enemy_template.hpp"
#include "enemies/objects.hpp"
#include "enemies/reaction_row.hpp"
#include "player/objects.hpp"
#include "walker_world.hpp"

namespace veldra {
namespace {

using test::kFloorTop;

struct ChargerWorld : test::WalkerWorld {
  World& w_;
  ChargerWorld() : w_(stage(4000)) { floor(0, kFloorTop, 4000); }
  bool played(const char* name) const {
    const auto& f = world->sound.this_frame();
    return std::any_of(f.begin(), f.end(), [&](const SoundRequest& r) { return r.name == name; });
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) w_.step();
  }
};

// Every row: its start motion, both markers and the enemy wall by its row,
// each sprite drawn from a recipe with the left twin mirroring the right.
TEST(ChargerRows, EveryRowStartsTurnsAndMeetsTheWallByItsRow) {
  for (const charger::Row& r : charger::kRows) {
    SCOPED_TRACE(r.name);
    ChargerWorld t;
    Instance& e = t.standing(r.number, 1000);
    EXPECT_EQ(e.direction(), r.start_direction);
    EXPECT_EQ(e.speed(), r.start_speed);
    EXPECT_EQ(t.w_.types()[r.number].parent, r.kind);
    for (double way : {enemy::kLeft, enemy::kRight}) {
      Instance& mark = t.block_on(way == enemy::kLeft ? obj::TURNLEFTMARK : obj::TURNRIGHTMARK, e);
      t.w_.step();
      EXPECT_EQ(e.direction(), way);
      EXPECT_EQ(e.speed(), r.marker_speed);
      if (r.marker_sprite != charger::MarkerSprite::MotionOnly) {
        EXPECT_EQ(t.sprite_of(e).name, charger::marker_sprite(r, way));
      }
      t.w_.destroy(mark);
    }
    Instance& wall = t.block_on(obj::ENEMYWALL, e);
    t.w_.step();
    EXPECT_EQ(e.hspeed(), r.wall_reverses ? -r.marker_speed : r.marker_speed);
    t.w_.destroy(wall);
    if (r.reaction.left) t.expect_twins(r.reaction.left, r.reaction.right);
  }
}

// The headless monster's gate: facing right it never runs, even with the
// player in its left band; facing left, a player in the right band turns it
// right at 6, and a player on the left keeps it running at the fast
// animation.
TEST(Chargers, HeadlessMonsterReactsOnlyWhileNotFacingRight) {
  ChargerWorld t;
  Instance& e = t.still(obj::HEADLESSMONSTER, 2000, enemy::kRight);
  e.set_speed(4);
  Instance& p = t.player_near(e, -200);
  t.w_.step();
  EXPECT_EQ(e.direction(), enemy::kRight);
  EXPECT_EQ(e.speed(), 4);

  e.set_motion(enemy::kLeft, 4);
  t.put_beside(p, e, 200);
  t.w_.step();
  EXPECT_EQ(e.direction(), enemy::kRight);
  EXPECT_EQ(e.speed(), 6);
  EXPECT_EQ(t.sprite_of(e).name, "headlessR");

  e.set_motion(enemy::kLeft, 4);
  t.put_beside(p, e, -200);
  t.w_.step();
  EXPECT_EQ(e.direction(), enemy::kLeft);
  EXPECT_EQ(e.speed(), 6);
  EXPECT_DOUBLE_EQ(e.image_speed, charger::kRunAnimation);
}

// The pumpkin dashes once at 16, walks left at 6 from the 100th step, and
// never dashes again.
TEST(Chargers, PumpkinDashesOnceThenWalksLeft) {
  ChargerWorld t;
  t.floor(0, kFloorTop, 4000, obj::MAINFLOORSOLID);
  Instance& e = t.still(obj::PUMPKINDEMONIO, 2000, enemy::kLeft);
  Instance& p = t.player_near(e, 200);
  t.w_.step();
  EXPECT_EQ(e.direction(), enemy::kRight);
  EXPECT_EQ(e.speed(), 16);
  t.w_.destroy(p);
  t.steps(99);
  EXPECT_EQ(e.speed(), 16) << "the dash lasts 100 steps";
  t.w_.step();
  EXPECT_EQ(e.direction(), enemy::kLeft);
  EXPECT_EQ(e.speed(), 6);
  t.player_near(e, -200);
  t.steps(5);
  EXPECT_EQ(e.speed(), 6) << "a pumpkin dashes once in its life";
}

// It stands only on a solid main floor: on a plain one it sinks through and,
// once below the scene, is gone.
TEST(Chargers, PumpkinSinksThroughAMainFloorAndIsRemovedBelow) {
  ChargerWorld t;
  Instance& e = t.standing(obj::PUMPKINDEMONIO, 2000);
  const int id = e.id;
  t.w_.step();
  EXPECT_GT(e.vspeed(), 0);
  t.steps(200);
  EXPECT_EQ(t.w_.find(id), nullptr);
}

// The rune dashes at 9, runs at 12 from the 100th step, and may dash again.
TEST(Chargers, RuneDashesAtNineRunsAtTwelveThenDashesAgain) {
  ChargerWorld t;
  Instance& e = t.still(obj::RUNE, 2000, enemy::kRight);
  Instance& p = t.player_near(e, -200);
  t.w_.step();
  EXPECT_EQ(e.direction(), enemy::kLeft);
  EXPECT_EQ(e.speed(), 9);
  EXPECT_EQ(t.sprite_of(e).name, "runeL");
  t.w_.destroy(p);
  t.steps(99);
  EXPECT_EQ(e.speed(), 9);
  t.w_.step();
  EXPECT_EQ(e.speed(), 12);
  EXPECT_EQ(e.direction(), enemy::kLeft);
  t.player_near(e, 200);
  t.w_.step();
  EXPECT_EQ(e.direction(), enemy::kRight);
  EXPECT_EQ(e.speed(), 9);
}

// The dark rider fades to alpha 0.2 for 100 steps, keeping its motion, and
// cannot fade again meanwhile.
TEST(Chargers, DarkRiderFadesForAHundredSteps) {
  ChargerWorld t;
  Instance& e = t.still(obj::DARKMANHORSE, 2000, enemy::kRight);
  e.set_speed(6);
  t.player_near(e, 200);
  t.w_.step();
  EXPECT_DOUBLE_EQ(e.image_alpha, charger::kFadeAlpha);
  EXPECT_EQ(e.image_blend, 0xFFFFFF);
  EXPECT_EQ(e.speed(), 6);
  t.steps(99);
  EXPECT_DOUBLE_EQ(e.image_alpha, charger::kFadeAlpha) << "faded for 100 steps";
  t.w_.step();
  EXPECT_DOUBLE_EQ(e.image_alpha, 1);
  EXPECT_EQ(e.var(enemy::shootok_key()), 1);
}

// The penguins lay at most one egg every 60 steps; the soldier's lies 70 px
// behind it, with SQUISH before it.
TEST(Chargers, PenguinsLayAnEggEverySixtySteps) {
  struct Case {
    int type;
    double player_dx, egg_dx, speed;
  };
  for (const Case& k : {Case{obj::PENGUIN, 40, 0, 6}, Case{obj::SOLDIERPENGUIN, -40, 70, 12},
                        Case{obj::SOLDIERPENGUIN, 40, -70, 12}}) {
    SCOPED_TRACE(k.type);
    ChargerWorld t;
    Instance& e = t.still(k.type, 2000, 90);  // neither way: the gate is open
    Instance& p = t.player_near(e, k.player_dx);
    t.w_.step();
    EXPECT_TRUE(t.played("SQUISH"));
    EXPECT_EQ(e.speed(), k.speed);
    const Instance* egg = t.w_.first(obj::EGGWEAPON);
    ASSERT_NE(egg, nullptr);
    EXPECT_DOUBLE_EQ(egg->x - (e.x - e.hspeed()), k.egg_dx);
    int eggs = 1;
    for (int i = 0; i < 120; ++i) {
      e.set_motion(90, 0);
      t.put_beside(p, e, k.player_dx);
      t.w_.step();
      if (t.played("SQUISH")) ++eggs;
    }
    EXPECT_EQ(eggs, 3) << "one at once, then one at each end of the 60-step wait";
  }
}

// The vampire facing left takes off with its wings at the player 100 px to
// its left, at 11 straight at the player.
TEST(Chargers, VampireTakesWingAtThePlayer) {
  ChargerWorld t;
  Instance& e = t.still(obj::VAMPIERE, 2000, enemy::kLeft);
  Instance& p = t.player_near(e, -100, -60);
  t.w_.step();
  EXPECT_EQ(t.sprite_of(e).name, "vampierewingsL");
  EXPECT_NEAR(e.speed(), 11, 1e-9);
  EXPECT_LT(e.hspeed(), 0);
  (void)p;

  ChargerWorld right;
  Instance& v = right.still(obj::VAMPIERE, 2000, enemy::kLeft);
  right.player_near(v, 100);
  right.w_.step();
  EXPECT_EQ(right.sprite_of(v).name, "vampiereL") << "its right band lies 200 px off";
  EXPECT_EQ(v.speed(), 0);
}

// The phantom horse facing right hops at the player in its right band, and
// lands walking.
TEST(Chargers, PhantomHorseHopsAtThePlayer) {
  ChargerWorld t;
  Instance& e = t.still(obj::PHANTOMHORSEjump, 2000, enemy::kRight);
  const double ground = e.y;
  t.player_near(e, 40);
  t.w_.step();
  EXPECT_EQ(t.sprite_of(e).name, "PhantomHorseJumpR");
  EXPECT_LT(e.vspeed(), 0);
  EXPECT_GT(e.hspeed(), 0);
  t.w_.destroy(*t.w_.first(obj::PLAYERDUMMY));
  double top = ground;
  for (int i = 0; i < 120; ++i) {
    t.w_.step();
    top = std::min(top, e.y);
  }
  EXPECT_LT(top, ground - 10);
  EXPECT_DOUBLE_EQ(e.y, ground) << "back on the floor";
  EXPECT_EQ(t.sprite_of(e).name, "PhantomHorseWalkR");
}

}  // namespace
}  // namespace veldra

namespace veldra {
namespace {

// The large egg hatches a soldier penguin in its place after 80 steps, which
// walks off right at 8.
TEST(Chargers, TheLargeEggHatchesASoldierPenguin) {
  ChargerWorld t;
  Instance& egg = *t.w_.create(obj::LARGEEGGWEAPON, 2000, test::kFloorTop - 40);
  egg.set_motion(0, 0);
  t.steps(81);
  Instance* penguin = t.w_.first(obj::SOLDIERPENGUIN);
  ASSERT_NE(penguin, nullptr);
  t.w_.step();
  EXPECT_EQ(penguin->hspeed(), 8);
}

}  // namespace
}  // namespace veldra
