// The shooters, the trail layer and the throwers in their real types and
// art, on tiny stages: a plain stand-in player, floors and markers under
// their numbers, the real enemy kinds, shots and stage effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/sprite_kit.hpp"
#include "support/shipped_kit.hpp"
#include "enemies/shooter_rows.hpp"
#include "enemies/shooters.hpp"
#include "enemies/shots.hpp"
#include "stage/row_names.hpp"
#include "stage/stage_fixture.hpp"

namespace veldra {
namespace {

using shooter::kRows;
using shooter::Row;
using shooter::Stance;

constexpr double kFloorTop = 600;

using test::shipped_kit;

struct ShooterWorld : test::StageFixture {
  ShooterWorld() {
    shipped_kit().fill_table(tw.assets.sprites);
    tw.sprite("ledge", 128, 12);
    tw.type(obj::ENEMYWALL, "ENEMYWALL").sprite("marker");
    tw.type(obj::ISCREAM, "ISCREAM");
    tw.type(obj::BARRELFLOOR, "BARRELFLOOR").sprite("ledge").solid();
    tw.type(obj::BOSSFLOOR, "BOSSFLOOR").sprite("ledge").solid();
    tw.type(obj::FIERYLEDGE, "FIERYLEDGE").sprite("ledge");
    install_shots(tw.assets);
    install_shooters(tw.assets);
  }
  World& stage() { return start(4000, 2000); }
  const SpriteInfo& sprite_of(const Instance& i) const { return w->sprites()[i.sprite]; }
  double height_of(int type) { return tw.assets.sprites[tw.assets.sprites.find(tw.assets.types[type].sprite)].height; }
  void floor(double x, double y, double width, int type = obj::MAINFLOOR) {
    Instance& f = *w->create(type, x, y);
    f.image_xscale = width / w->sprites()[f.sprite].width;
    w->sync(f);
  }
  // A member standing 2 px into a main floor, still, facing `direction`.
  Instance& standing(int type, double x, double direction) {
    floor(x - 400, kFloorTop, 800);
    Instance& e = *w->create(type, x, kFloorTop + 2 - height_of(type));
    e.set_motion(direction, 0);
    return e;
  }
  // The stand-in player with its box in the band at (dx, dy) from the member.
  Instance& player_in_band(const Instance& e, double dx, double dy = 0) {
    const Box b = w->box_of(e);
    Instance& p = *w->create(obj::PLAYERDUMMY, b.left + dx, b.top + dy + 8);
    w->sync(p);
    return p;
  }
  void move_to_band(Instance& p, const Instance& e, double dx, double dy = 0) {
    const Box b = w->box_of(e);
    p.x = b.left + dx;
    p.y = b.top + dy + 8;
    w->sync(p);
  }
  int launched(int type) { return w->count(type); }
};

bool has_collision(const TypeDef& t, int partner) {
  return std::any_of(t.own_collisions.begin(), t.own_collisions.end(),
                     [&](const CollisionHandler& h) { return h.partner == partner; });
}

void expect_mirrored(const char* left, const char* right) {
  const SpriteImage* l = shipped_kit().image(left);
  const SpriteImage* r = shipped_kit().image(right);
  ASSERT_TRUE(l && r) << left << " / " << right << " need recipes";
  ASSERT_EQ(l->width, r->width);
  ASSERT_EQ(l->frames, r->frames);
  for (int y = 0; y < r->height; ++y)
    for (int x = 0; x < r->width; ++x)
      ASSERT_EQ(*r->pixel(0, x, y), *l->pixel(0, r->width - 1 - x, y)) << left << " mirrors " << right;
}

// Every row: its type, kind, handlers by its stance, and art for every
// sprite it names, the left twins mirroring the right.
TEST(ShooterRows, EveryRowIsAMemberOfItsKindWithItsHandlersAndArt) {
  ShooterWorld t;
  t.tw.assets.types.finalize();
  const Registry& types = t.tw.assets.types;
  std::set<int> numbers;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(numbers.insert(r.number).second) << "one row per member";
    ASSERT_TRUE(types.has(r.number));
    const TypeDef& def = types[r.number];
    EXPECT_EQ(def.name, r.name);
    EXPECT_EQ(shooter::row_of(r.number), &r);
    if (r.number == obj::VOLOTO) {
      EXPECT_EQ(def.parent, kNoType) << "its stomp is its own";
    } else {
      EXPECT_TRUE(r.kind == obj::ENEMYDUMMYGHOST || r.kind == obj::ENEMYDUMMYSM) << "stompable, and timer 0 is its own";
      EXPECT_EQ(def.parent, r.kind);
    }
    const bool marked = r.stance == Stance::Patrols || r.stance == Stance::StandsUntilMarked;
    EXPECT_EQ(has_collision(def, obj::TURNLEFTMARK), marked);
    EXPECT_EQ(has_collision(def, obj::ENEMYWALL), marked);
    EXPECT_EQ(has_collision(def, obj::MAINFLOORSOLID), r.stance != Stance::Hangs);
    EXPECT_EQ(has_collision(def, obj::PLAYERDUMMY), r.growl != nullptr || r.number == obj::VOLOTO);

    const reaction::Row& re = r.reaction;
    for (const char* s : {r.sprite, re.left, re.right, re.on_left.sprite, re.on_right.sprite})
      if (s) {
        EXPECT_TRUE(shipped_kit().has(s)) << s << " has no recipe";
      }
    if (re.left && re.right) expect_mirrored(re.left, re.right);
    for (const reaction::SideReaction* side : {&re.on_left, &re.on_right})
      for (const reaction::Launch& l : side->launches)
        if (l.object != kNoType) {
          EXPECT_TRUE(types.has(l.object)) << l.object;
        }
  }
  for (auto [l, r] : {std::pair{"bonethrowL", "bonethrowR"}, {"chimpthrowL", "chimpthrowR"}, {"gibbsl", "gibbsr"},
                      {"deadoneL", "deadoneR"}, {"deadonefightL", "deadonefightR"}, {"worshipperl", "worshipperr"}})
    expect_mirrored(l, r);
}

// --- the firing rule, per gate ---

struct GateCase {
  const char* what;
  int member;
  double blocked, open;  // the way it never fires, and the way it fires
  double band;           // the side the player stands on
  int shot, count;
  double shot_direction;  // -1: made without motion
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.what; }
class ShooterGate : public testing::TestWithParam<GateCase> {};

// Walking the gated way the member never fires; turned, it fires in the
// first step, in the direction of the side the player is on.
TEST_P(ShooterGate, ShutWhileWalkingTheGatedWayAndFiringOnTheFirstStepAfterTurning) {
  const GateCase& k = GetParam();
  ShooterWorld t;
  World& w = t.stage();
  Instance& e = t.standing(k.member, 1000, k.blocked);
  t.player_in_band(e, k.band);
  t.run(150);
  EXPECT_EQ(t.launched(k.shot), 0);
  e.set_motion(k.open, 0);
  t.run(1);
  ASSERT_EQ(t.launched(k.shot), k.count);
  w.for_each(k.shot, [&](Instance& s) {
    EXPECT_DOUBLE_EQ(s.speed(), k.shot_direction < 0 ? 0 : s.speed());
    if (k.shot_direction >= 0) {
      EXPECT_DOUBLE_EQ(s.direction(), k.shot_direction);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
    Shooters, ShooterGate,
    testing::Values(GateCase{"mask left test first", obj::MASKOFUR, 0, 180, 200, obj::SHOT1034, 1, 10},
                    GateCase{"cobra right test first", obj::YELLOWCOBRA, 180, 0, -200, obj::SHOT1034, 1, 135},
                    GateCase{"possessor right test first", obj::POSSESOR, 180, 0, 200, stage::BLSKULLS, 2, 90},
                    GateCase{"trail layer", obj::BOLA, 0, 180, 200, obj::GOOIEORBOBJ, 1, -1}),
    test::NameByWhat{});

// Chained tests: on a floor, either way, never; falling, at once.
TEST(Shooters, ChainedMembersFireOnlyWhileTheyFall) {
  for (int member : {obj::FIERYGUARD, obj::ZET, obj::KHAOZ}) {
    SCOPED_TRACE(member);
    ShooterWorld t;
    World& w = t.stage();
    Instance& e = t.standing(member, 1000, 0);
    Instance& p = t.player_in_band(e, -200);
    t.run(50);
    e.set_motion(180, 0);
    t.run(50);
    EXPECT_EQ(t.launched(obj::SHOT1035), 0);
    e.y -= 300;  // dropped from above: falling into the band
    w.sync(e);
    t.move_to_band(p, e, -200);
    t.run(2);
    ASSERT_EQ(t.launched(obj::SHOT1035), 1);
    const Instance& shot = *w.first(obj::SHOT1035);
    EXPECT_DOUBLE_EQ(shot.direction(), 185);
  }
}

// One shot exactly: the guard's left shot at 185 degrees and 12 px a step,
// from its position (or 57 px higher for the soldier), after the sound and
// a violet burst.
TEST(Shooters, TheGuardsShotLeavesAtOneHundredEightyFiveDegrees) {
  for (int member : {obj::FIERYGUARD, obj::ZET}) {
    ShooterWorld t;
    World& w = t.stage();
    Instance& e = *w.create(member, 1000, 300);
    e.set_motion(270, 1);
    t.player_in_band(e, -200);
    const double x = e.x;
    t.run(1);
    ASSERT_EQ(t.launched(obj::SHOT1035), 1);
    const Instance& shot = *w.first(obj::SHOT1035);
    EXPECT_NEAR(shot.hspeed(), -11.954, 1e-3);
    EXPECT_NEAR(shot.vspeed(), 1.046, 1e-3);
    EXPECT_NEAR(shot.x - shot.hspeed(), x, 1e-9);
    EXPECT_NEAR(shot.y - shot.vspeed() - e.yprevious, member == obj::ZET ? -57 : 0, 1e-9);
    EXPECT_TRUE(t.heard("play:EXPLOSIVES"));
    ASSERT_FALSE(w.particles.bursts.empty());
    EXPECT_EQ(w.particles.bursts.back().color, bgr(128, 0, 255));
  }
}

// Left band first: with the player in both, only the left shot; then again
// 100 steps later while the player stays, and not before.
TEST(Shooters, TheLeftBandWinsAndTheShotComesAgainEveryHundredSteps) {
  ShooterWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::MASKOFUR, 1000, 180);
  t.player_in_band(e, -200);
  t.player_in_band(e, 200);  // a second body: the player in both bands
  std::vector<int> shot_at;
  for (int step = 1; step <= 201; ++step) {
    const int before = t.launched(obj::SHOT1034);
    t.run(1);
    if (t.launched(obj::SHOT1034) > before) shot_at.push_back(step);
  }
  EXPECT_EQ(shot_at, (std::vector<int>{1, 101, 201}));
  w.for_each(obj::SHOT1034, [](Instance& s) { EXPECT_DOUBLE_EQ(s.direction(), 170); });
}

// BOLA: an orb each step the player is near, 40 alive after 40 steps, the
// first gone at the 41st; its fart once; 100 steps after the last orb it
// speeds up to 12.
TEST(Shooters, BolaLeavesAnOrbEveryStepEachLivingFortySteps) {
  ShooterWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::BOLA, 1000, 180);
  Instance& p = t.player_in_band(e, -200);
  int farts = 0;
  t.run(1);
  farts += t.heard("play:FART");
  const int first = w.first(obj::GOOIEORBOBJ)->id;
  for (int i = 2; i <= 40; ++i) {
    t.run(1);
    farts += t.heard("play:FART");
  }
  EXPECT_EQ(t.launched(obj::GOOIEORBOBJ), 40);
  EXPECT_NE(w.find(first), nullptr);
  t.run(1);
  EXPECT_EQ(t.launched(obj::GOOIEORBOBJ), 40);
  EXPECT_EQ(w.find(first), nullptr);
  EXPECT_EQ(farts, 1);
  p.x = 0;
  w.sync(p);
  t.run(99);
  EXPECT_DOUBLE_EQ(e.speed(), 0);
  t.run(1);
  EXPECT_DOUBLE_EQ(e.speed(), 12);
  EXPECT_DOUBLE_EQ(e.direction(), 180);
}

// GIBBSL hangs where it was put and throws a coconut every 40 steps while
// the player stays below to its left, showing its throw the whole time.
TEST(Shooters, GibbsThrowsEveryFortySteps) {
  ShooterWorld t;
  World& w = t.stage();
  Instance& e = *w.create(obj::GIBBSL, 1000, 300);
  t.player_in_band(e, -200, 240);
  std::vector<int> throws;
  for (int step = 1; step <= 100; ++step) {
    t.run(1);
    if (t.heard("play:SQUISH")) throws.push_back(step);
  }
  EXPECT_EQ(throws, (std::vector<int>{1, 41, 81}));
  EXPECT_DOUBLE_EQ(e.y, 300) << "it hangs";
  EXPECT_EQ(t.sprite_of(e).name, "chimpthrowL");
}

// BONEATTACKLEFT stands still as a skeleton, throws its bone to the left
// every 20 steps and stands again in between.
TEST(Shooters, TheBoneThrowerThrowsLeftEveryTwentyStepsAndStandsBetween) {
  ShooterWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::BONEATTACKLEFT, 1000, 0);
  t.run(1);
  EXPECT_EQ(t.sprite_of(e).name, "boneyL");
  EXPECT_EQ(e.image_speed, 0);
  Instance& p = t.player_in_band(e, -200);
  t.run(1);
  ASSERT_EQ(t.launched(obj::BONEKILLWEAPONL), 1);
  EXPECT_EQ(t.sprite_of(e).name, "bonethrowL");
  const Instance& bone = *w.first(obj::BONEKILLWEAPONL);
  EXPECT_DOUBLE_EQ(bone.hspeed(), -14);
  EXPECT_NEAR(bone.y - bone.vspeed(), e.y - 57, 1e-9);
  t.run(19);
  EXPECT_EQ(t.launched(obj::BONEKILLWEAPONL), 1);
  t.run(1);
  EXPECT_EQ(t.launched(obj::BONEKILLWEAPONL), 2);
  p.x = 0;
  w.sync(p);
  t.run(20);
  EXPECT_EQ(t.sprite_of(e).name, "boneyL");
  EXPECT_EQ(e.image_speed, 0);
}

// VOLOTO: a player coming down on it stomps it once for 100, outside the
// chain; one coming up, or touching it from the side, does nothing.
TEST(Shooters, VolotoIsStompedFromAboveOnlyAndScoresAHundredOnce) {
  struct Case {
    const char* what;
    double vspeed, dy;  // the player's vertical speed, its feet below VOLOTO's top
    bool stomped;
  } cases[] = {{"from above", 4, 40, true}, {"from below", -4, 40, false}, {"from the side", 0, 70, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShooterWorld t;
    World& w = t.stage();
    Instance& e = t.standing(obj::VOLOTO, 1000, 0);
    Instance& p = *w.create(obj::PLAYERDUMMY, e.x - 8, e.y + c.dy - 32);
    p.set_motion(270, 0);
    p.set_vspeed(c.vspeed);
    p.gravity = 0;
    w.g.enemygothit = 0;
    t.run(1);
    EXPECT_EQ(w.exists(obj::VOLOTO), !c.stomped);
    EXPECT_EQ(w.score, c.stomped ? 100 : 0);
    EXPECT_EQ(w.exists(stage::ENEMYBLOODSPLATTER), c.stomped);
    EXPECT_EQ(w.g.enemygothit, 0);
    EXPECT_EQ(w.count(obj::HURTS), 0);
    if (c.stomped) {
      EXPECT_DOUBLE_EQ(p.vspeed(), -8);
      EXPECT_DOUBLE_EQ(p.hspeed(), 0);
    }
  }
}

// FIERYGUARD lands on the fiery ledge and the barrels' floor with its feet
// on the top, and on the boss floor by contact; standing there it never
// fires, and it fires once it walks off into the air.
TEST(Shooters, TheGuardStandsOnItsFloorsAndFiresOnlyWhenItWalksOff) {
  for (int floor : {obj::FIERYLEDGE, obj::BARRELFLOOR, obj::BOSSFLOOR}) {
    SCOPED_TRACE(floor);
    ShooterWorld t;
    World& w = t.stage();
    constexpr double kLedgeTop = 400, kLedgeEnd = 1412;
    Instance& ledge = *w.create(floor, 900, kLedgeTop);
    ledge.image_xscale = 4;
    w.sync(ledge);
    // Dropped from just above; a solid floor is met at a creep once it is
    // nearer than a pixel, as the floor-follow step stops the pull there.
    Instance& e = *w.create(obj::FIERYGUARD, 910, kLedgeTop - 81);
    t.run(12);
    EXPECT_NEAR(w.box_of(e).bottom, kLedgeTop, floor == obj::BOSSFLOOR ? 1 : 1e-9);
    EXPECT_DOUBLE_EQ(e.vspeed(), 0);
    EXPECT_DOUBLE_EQ(e.direction(), 0);
    Instance& p = t.player_in_band(e, 200);
    bool fired_on_the_floor = false;
    for (int i = 0; i < 120 && w.box_of(e).left < kLedgeEnd; ++i) {
      t.move_to_band(p, e, 200);
      t.run(1);
      fired_on_the_floor = fired_on_the_floor || t.launched(obj::SHOT1035) > 0;
    }
    EXPECT_FALSE(fired_on_the_floor);
    for (int i = 0; i < 20 && t.launched(obj::SHOT1035) == 0; ++i) {
      t.move_to_band(p, e, 200);
      t.run(1);
    }
    ASSERT_EQ(t.launched(obj::SHOT1035), 1) << "fires in the fall";
    EXPECT_DOUBLE_EQ(w.first(obj::SHOT1035)->direction(), 355);
  }
}

// WORSHIPPERL stands until a marker sends it off; while the player is below
// to its left it makes a star every step and sends every star at the player.
TEST(Shooters, TheWorshipperSendsAStarEachStepAndReaimsThemAll) {
  ShooterWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::WORSHIPPERL, 1000, 0);
  t.run(3);
  EXPECT_DOUBLE_EQ(e.speed(), 0);
  Instance& p = t.player_in_band(e, -200, 200);
  t.run(3);
  EXPECT_EQ(w.count(obj::EnemyStarL), 3);
  p.y += 20;
  w.sync(p);
  t.run(1);
  w.for_each(obj::EnemyStarL, [&](Instance& s) {
    EXPECT_DOUBLE_EQ(s.speed(), 10);
    const double toward = std::atan2(-(p.y - s.y), p.x - s.x) * 180 / M_PI;  // aimed in the end step, after the motion
    EXPECT_NEAR(std::fmod(toward + 360, 360), s.direction(), 1e-6);
  });
  w.create(obj::TURNLEFTMARK, w.box_of(e).left, w.box_of(e).top);
  t.run(1);
  EXPECT_DOUBLE_EQ(e.direction(), 180);
  EXPECT_DOUBLE_EQ(e.speed(), 6);
}

// DEADONE: with the player in both bands, one skull (the right one; the
// left band only shows its sprite); the next 12 steps later, bending the
// first one toward where the player has gone.
TEST(Shooters, DeadOneThrowsOneSkullWithThePlayerInBothBandsAndTheNextBendsTheFirst) {
  ShooterWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::DEADONE, 1000, 0);
  Instance& p = t.player_in_band(e, -200);  // the skulls' target
  t.player_in_band(e, 200);
  t.run(1);
  EXPECT_EQ(w.count(obj::WHITESKULLR), 1);
  EXPECT_EQ(w.count(obj::WHITESKULLL), 0);
  EXPECT_EQ(t.sprite_of(e).name, "deadonefightL");
  Instance& first = *w.first(obj::WHITESKULLR);
  const double first_direction = first.direction();
  p.y -= 30;
  w.sync(p);
  t.run(11);
  EXPECT_EQ(w.count(obj::WHITESKULLR), 1);
  EXPECT_DOUBLE_EQ(first.direction(), first_direction);
  t.run(1);
  EXPECT_EQ(w.count(obj::WHITESKULLR), 2);
  EXPECT_NE(first.direction(), first_direction) << "bent toward the player";
  EXPECT_DOUBLE_EQ(first.speed(), 12);
}

// DEADONE's idle tests shift its box by its own x: near the scene's left
// edge they can meet a player. The right one shows deadoneR; the left one
// shows deadoneL and leaves the right band untried for that step.
TEST(Shooters, DeadOnesIdleTestsShowItsSpritesAndTheLeftOneSkipsTheRightBand) {
  struct Case {
    const char* what;
    double idle_dx;  // the idle test the player meets: +x or -x
    const char* sprite;
    int right_skulls;
  } cases[] = {{"the right idle test", 1, "deadonefightR", 1}, {"the left idle test", -1, "deadoneL", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShooterWorld t;
    World& w = t.stage();
    Instance& e = t.standing(obj::DEADONE, 300, 0);
    t.player_in_band(e, 200);
    t.player_in_band(e, c.idle_dx * e.x);
    t.run(1);
    EXPECT_EQ(t.sprite_of(e).name, c.sprite);
    EXPECT_EQ(w.count(obj::WHITESKULLR), c.right_skulls);
  }
}

// POSSESOR raises two blue skulls on the player's side, 100 and 200 px out
// and 40 px below itself.
TEST(Shooters, ThePossessorRaisesTwoSkullsOnThePlayersSide) {
  ShooterWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::POSSESOR, 1000, 0);
  t.player_in_band(e, -200);
  t.run(1);
  std::vector<std::pair<double, double>> at;
  w.for_each(stage::BLSKULLS, [&](Instance& s) { at.push_back({s.x - e.xprevious, s.y - s.vspeed() - e.yprevious}); });
  EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{-100, 40}, {-200, 40}}));
}

// A growl on touch, once in a hundred steps.
TEST(Shooters, AGrowlerGrowlsOnTouchOnceInAHundredSteps) {
  ShooterWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::ZET, 1000, 0);
  Instance& p = *w.create(obj::PLAYERDUMMY, e.x, e.y + 20);
  w.sync(p);
  std::vector<int> growls;
  for (int step = 1; step <= 150; ++step) {
    p.x = e.x;
    w.sync(p);
    t.run(1);
    if (t.heard("play:ZOMBIEONE")) growls.push_back(step);
  }
  EXPECT_EQ(growls, (std::vector<int>{1, 101}));
}

}  // namespace
}  // namespace veldra
