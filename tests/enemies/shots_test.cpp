// The enemy shots on tiny stages: the shipped art gives their sprites, plain
// stand-ins the player, the hurt tokens, the frozen player, the hatchlings,
// the weapon of each kind and KAH.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "assets/sprite_kit.hpp"
#include "support/shipped_kit.hpp"
#include "enemies/shot_rows.hpp"
#include "enemies/shots.hpp"
#include "stage/row_names.hpp"
#include "stage/stage_fixture.hpp"
#include "support/shipped_assets.hpp"
#include "weapons/freezing.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
namespace {

using shots::kShots;
using shots::ShotRow;
using shots::Then;

using test::shipped_kit;

constexpr int kKah = 29990;
constexpr int kBlade = 29900;  // kBlade + k: a weapon of kind k
constexpr int kThunderPower = obj::PHOENIXPOWERthunder;

struct ShotWorld : test::StageFixture {
  // Without the later groups' targets: no KAH and no soldier penguin.
  explicit ShotWorld(bool later_targets = true) {
    shipped_kit().fill_table(tw.assets.sprites);
    tw.sprite("warrior", 16, 32);
    tw.sprite("blade", 16, 16);
    tw.type(obj::ISCREAM, "ISCREAM");
    // The stand-in mermaid removes itself at its alarm 0, as a timer of its own would end it.
    tw.type(shot_partner::MERMAID, "MERMAID").sprite("warrior").alarm(0, [](Ctx& c) { c.w.destroy(c.self); });
    tw.type(kThunderPower, "PHOENIXPOWERthunder").sprite("blade");
    if (later_targets) {
      tw.type(kKah, "KAH").sprite("warrior");
      tw.type(shot_partner::SOLDIERPENGUIN, "SOLDIERPENGUIN").sprite("warrior");
    }
    tw.type(obj::BARRELFLOOR, "BARRELFLOOR").sprite("floor").solid();
    install_weapon_kinds(tw.assets);
    install_freezing(tw.assets);
    for (int kind = obj::WM; kind <= obj::WMBUBBLEUP; ++kind)
      tw.type(kBlade + kind, "BLADE" + std::to_string(kind)).parent(kind).sprite("blade");
    install_shots(tw.assets);
  }
  static int weapon(int kind) { return kind == kThunderPower ? kind : kBlade + kind; }
  // Made as a firer launches a shot: created, then given its motion.
  Instance& make(int type, double x, double y, double direction = 0, double speed = 0) {
    Instance& i = *w->create(type, x, y);
    if (speed != 0) i.set_motion(direction, speed);
    return i;
  }
  bool burst_seen(BurstKind kind, int color) const {
    for (const ParticleBurst& b : w->particles.bursts)
      if (b.kind == kind && b.color == color) return true;
    return false;
  }
};

// Every shot the enemies and bosses fire has a row.
TEST(EnemyShotRows, EveryShotHasARow) {
  const std::set<std::string> expected = {
      "COCOZ", "EGGWEAPON", "LARGEEGGWEAPON", "BATKILLWEAPON", "BONEKILLWEAPONL", "ENEMYSNAKER", "DragonFire",
      "BOMBFUSER", "ICEFUSER", "GOOIEORBOBJ", "BLUEFIREBALL", "GREENFIRES", "GREENFIRESREVERSE", "ICEBALLL",
      "ICEBALLSPTWENTY", "ICEBALLSPTEN", "ICEBALLSPFIVE", "ENEMYTHUNDER", "BLUETOREDREVERSAL", "BANGOBJ",
      "COLDBREATHL", "ENEMYMERMAIDBUBBLY", "ENEMYDISMATBUBBLY", "ENEMYSPIKEBUBBLY", "ENEMYICED", "WOODARROWZ",
      // fired by later enemy groups and bosses
      "SHOT735", "SHOT1023", "SHOT1031", "SHOT1032", "SHOT1033", "SHOT1034", "SHOT1035", "SHOT1040", "ENEMYSHOTONE", "SHOT1058",
      "SEAKINGSHOT", "ENEMYSHOTTWO", "SHOT1066", "EnemyStarL", "WHITESKULLR", "WHITESKULLL", "FLAMEBREATHL",
      "FLAMEBREATHR", "COLDBREATHR"};
  std::set<std::string> rows;
  for (const ShotRow& row : kShots) rows.insert(row.name);
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(shots::shot_row(1026)->name, std::string("LARGEEGGWEAPON"));
}

// Every row, as the game registers it: its number and name, its parent,
// a sprite drawn by a recipe, and some way to end.
TEST(EnemyShotRows, EveryShotIsRegisteredDrawnAndEnds) {
  Assets assets;
  install_shots(assets);
  assets.types.finalize();
  std::set<int> numbers;
  std::set<std::string> names;
  const std::set<int> parents = {kNoType, obj::ENEMYWEAPONDUMMY, obj::ENEMYWEAPONLEVITATE, obj::ICEWEAPONDUMMY};
  for (const ShotRow& row : kShots) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(numbers.insert(row.number).second) << "number used twice";
    EXPECT_TRUE(names.insert(row.name).second) << "name used twice";
    const TypeDef* def = assets.types.find(row.name);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->number, row.number);
    EXPECT_EQ(def->parent, row.parent);
    EXPECT_TRUE(parents.count(row.parent));
    EXPECT_TRUE(shipped_kit().has(row.sprite)) << row.sprite;
    const bool timer_ends = row.life_min > 0 && row.timed.then != Then::Nothing && row.timed.then != Then::Dive;
    const bool animation_ends = row.animation.then == Then::Destroy || row.animation.then == Then::Change;
    EXPECT_TRUE(timer_ends || animation_ends || row.leave != shots::Leave::Stays) << "never ends";
    EXPECT_LE(row.life_min, row.life_max);
  }
  // The shots later enemy groups and bosses fire by number alone all hurt.
  for (int n : {735, 1023, 1031, 1032, 1033, 1034, 1035, 1057, 1058, 1059, 1060, 1066}) {
    const ShotRow* row = shots::shot_row(n);
    ASSERT_TRUE(row) << n;
    EXPECT_NE(row->parent, kNoType) << n;
  }
  // Left twins are mirror images of the right ones.
  for (auto [left, right] : {std::pair{"coldbreathl", "coldbreathr"}, {"flamebreathl", "flamebreathr"},
                             {"whiteskulll", "whiteskullr"}, {"enemyshotone", "shot1058"}}) {
    const SpriteImage* l = shipped_kit().image(left);
    const SpriteImage* r = shipped_kit().image(right);
    ASSERT_TRUE(l && r) << left;
    for (int y = 0; y < r->height; ++y)
      for (int x = 0; x < r->width; ++x) ASSERT_EQ(*r->pixel(0, x, y), *l->pixel(0, r->width - 1 - x, y)) << left;
  }
}

// The shots that bounce off solid instances know every solid kind of the game.
TEST(EnemyShotRows, EverySolidOfTheGameIsABounceKind) {
  const Registry& types = test::shipped_assets().types;
  for (const TypeDef& def : types.all()) {
    if (!def.solid) continue;
    bool known = false;
    for (int kind : shots::kSolidKinds) known = known || types.is_a(def.number, kind);
    EXPECT_TRUE(known) << def.name;
  }
}

// --- the parents: a touch of the player ---

struct TouchCase {
  const char* what;
  int shot;
  double hurtme;
  bool hurts, freezes, shot_goes;
};
void PrintTo(const TouchCase& row, std::ostream* os) { *os << row.what; }
class EnemyShotTouch : public ::testing::TestWithParam<TouchCase> {};

TEST_P(EnemyShotTouch, TheParentDecidesWhatATouchDoes) {
  const TouchCase& k = GetParam();
  ShotWorld s;
  World& w = s.start();
  Instance& player = s.make(obj::PLAYERDUMMY, 500, 500);
  const int player_id = player.id;
  w.g.hurtme = k.hurtme;
  Instance& shot = s.make(k.shot, 504, 510);
  const int shot_id = shot.id;
  s.run(1);
  EXPECT_EQ(w.count(obj::HURTS), k.hurts ? 1 : 0);
  EXPECT_EQ(w.count(obj::ISCREAM), k.hurts ? 1 : 0);
  EXPECT_EQ(w.find(player_id)->type, k.freezes ? obj::ICEDPONE : obj::PLAYERDUMMY);
  EXPECT_EQ(w.find(shot_id) == nullptr, k.shot_goes);
  EXPECT_EQ(w.g.hurtme, k.hurtme) << "shots neither test nor close the gate";
}

INSTANTIATE_TEST_SUITE_P(
    EnemyShots, EnemyShotTouch,
    ::testing::Values(TouchCase{"hurting shot hurts even during a hit", obj::SHOT1035, 0, true, false, true},
                      TouchCase{"levitating shot hurts", obj::SEAKINGSHOT, 1, true, false, true},
                      TouchCase{"ice freezes a player that can be hurt", obj::ICEBALLSPFIVE, 1, false, true, true},
                      TouchCase{"ice flies on during a hit", obj::COLDBREATHR, 0, false, false, false}),
    test::NameByWhat{});

TEST(EnemyShots, AHurtingTouchBurstsAndAnIceShotFreezesAfterTheFlash) {
  ShotWorld s;
  World& w = s.start();
  s.make(obj::PLAYERDUMMY, 500, 500);
  s.make(obj::WOODARROWZ, 504, 510);
  s.run(1);
  EXPECT_TRUE(s.burst_seen(BurstKind::Explosion, bgr(165, 248, 243)));

  // The breath stays where it is made while the player flashes, and freezes
  // it once the gate is open again.
  w.g.hurtme = 0;
  Instance& player = s.make(obj::PLAYERDUMMY, 1000, 500);
  const int player_id = player.id, breath = s.make(obj::COLDBREATHR, 1000, 510).id;
  s.run(3);
  ASSERT_TRUE(w.find(breath));
  EXPECT_EQ(w.find(player_id)->type, obj::PLAYERDUMMY);
  w.g.hurtme = 1;
  s.run(1);
  EXPECT_EQ(w.find(player_id)->type, obj::ICEDPONE);
  EXPECT_FALSE(w.find(breath));

  // More ice on the frozen player flies on; the thaw does not start over.
  const int more = s.make(obj::ICEBALLSPFIVE, 1000, 510).id;
  s.run(2);
  EXPECT_TRUE(w.find(more));
  EXPECT_EQ(w.find(player_id)->alarm[0], kFrozenSteps - 2);
}

// --- the eggs ride the floors and hatch or burst 80 steps after they are laid ---

struct EggCase {
  const char* what;
  int egg, leaves;
};
void PrintTo(const EggCase& row, std::ostream* os) { *os << row.what; }
class EnemyShotEgg : public ::testing::TestWithParam<EggCase> {};

TEST_P(EnemyShotEgg, RidesAMovingFloorUntilItsTimeIsUp) {
  const EggCase& k = GetParam();
  ShotWorld s;
  World& w = s.start();
  Instance& floor = s.make(obj::MAINFLOOR, 200, 600, 0, 3);
  Instance& egg = s.make(k.egg, 500, 560);
  const int egg_id = egg.id;
  s.run(40);
  const SpriteInfo& art = w.assets.sprites[egg.sprite];
  EXPECT_EQ(egg.y - art.yorigin + art.height, floor.y + floor.vspeed() + 2) << "stands 2 px into the floor";
  const double riding_from = egg.x;
  s.run(30);
  EXPECT_EQ(egg.x, riding_from + 90) << "carried along by the floor";
  s.run(9);
  ASSERT_TRUE(w.find(egg_id));
  EXPECT_EQ(w.count(k.leaves), 0);
  const double x = egg.x;
  s.run(1);
  EXPECT_FALSE(w.find(egg_id));
  ASSERT_EQ(w.count(k.leaves), 1);
  EXPECT_NEAR(w.first(k.leaves)->x, x, 3);
}

INSTANTIATE_TEST_SUITE_P(EnemyShots, EnemyShotEgg,
                         ::testing::Values(EggCase{"egg bursts", obj::EGGWEAPON, stage::EXPLODETOPLAYER},
                                           EggCase{"large egg hatches", obj::LARGEEGGWEAPON, shot_partner::SOLDIERPENGUIN}),
                         test::NameByWhat{});

TEST(EnemyShots, ALargeEggEndsWithoutHatchingWhileNoSoldierPenguinExists) {
  ShotWorld s(false);
  World& w = s.start();
  const int egg = s.make(obj::LARGEEGGWEAPON, 500, 560).id;
  s.run(80);
  EXPECT_FALSE(w.find(egg));
  EXPECT_TRUE(w.instances().empty()) << "and leaves nothing behind";
}

// --- bubbles hatch after 50 to 70 steps, or at once under a changing kind ---

TEST(EnemyShots, ABubbleHatchesAfterFiftyToSeventySteps) {
  std::set<int> hatch_steps;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    ShotWorld s;
    World& w = s.start(2000, 1000, seed);
    s.make(obj::MAINFLOORSOLID, 0, 600);
    const int id = s.make(obj::ENEMYMERMAIDBUBBLY, 500, 200).id;
    EXPECT_TRUE(s.heard("play:SQUISH"));
    int step = 0;
    while (w.find(id) && w.find(id)->type == obj::ENEMYMERMAIDBUBBLY && step < 100) {
      s.run(1);
      ++step;
    }
    EXPECT_GE(step, 50);
    EXPECT_LE(step, 70);
    ASSERT_TRUE(w.find(id)) << "still bouncing on the floor";
    EXPECT_EQ(w.find(id)->type, shot_partner::MERMAID);
    EXPECT_TRUE(s.burst_seen(BurstKind::Firework, bgr(128, 255, 255)));
    hatch_steps.insert(step);
  }
  EXPECT_GT(hatch_steps.size(), 1u) << "the wait is drawn for each bubble";
}

struct KindCase {
  const char* what;
  int shot, kind, becomes;  // becomes kNoType: gone
};
void PrintTo(const KindCase& row, std::ostream* os) { *os << row.what; }
class EnemyShotKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EnemyShotKind, AWeaponKindChangesAShotAtOnceOrNotAtAll) {
  const KindCase& k = GetParam();
  ShotWorld s;
  World& w = s.start();
  const int id = s.make(k.shot, 500, 200).id;
  s.make(ShotWorld::weapon(k.kind), 500, 200);
  s.run(1);
  Instance* after = w.find(id);
  if (k.becomes == kNoType) {
    EXPECT_FALSE(after);
    return;
  }
  ASSERT_TRUE(after);
  EXPECT_EQ(after->type, k.becomes);
}

INSTANTIATE_TEST_SUITE_P(
    EnemyShots, EnemyShotKind,
    ::testing::Values(KindCase{"ice kind hatches a mermaid", obj::ENEMYMERMAIDBUBBLY, obj::WMICE, shot_partner::MERMAID},
                      KindCase{"thunder power drops the spike", obj::ENEMYSPIKEBUBBLY, kThunderPower,
                               stage::BUBBLESPIKEFALL},
                      KindCase{"a kind outside the list leaves the bubble", obj::ENEMYMERMAIDBUBBLY, obj::WMNODISAPPEAR,
                               obj::ENEMYMERMAIDBUBBLY},
                      KindCase{"a hatchling not in the game ends the bubble", obj::ENEMYDISMATBUBBLY, obj::WM, kNoType},
                      KindCase{"blade turns the fireball red", obj::BLUEFIREBALL, obj::WMBLOODGORE,
                               obj::BLUETOREDREVERSAL},
                      KindCase{"burn-up kind reverses green fire", obj::GREENFIRES, obj::WMKINISESNBURN,
                               obj::GREENFIRESREVERSE},
                      KindCase{"green fire ignores the thunder power", obj::GREENFIRES, kThunderPower, obj::GREENFIRES}),
    test::NameByWhat{});

// A hatchling starts with its own timers: the bubble's lifetime, still
// running when a weapon changes it, does not carry over.
TEST(EnemyShots, AHatchlingTakesNoTimerFromItsBubble) {
  ShotWorld s;
  World& w = s.start();
  const int id = s.make(obj::ENEMYMERMAIDBUBBLY, 500, 200).id;
  s.run(5);
  Instance& weapon = s.make(ShotWorld::weapon(obj::WM), w.find(id)->x, w.find(id)->y);
  s.run(1);
  ASSERT_EQ(w.find(id)->type, shot_partner::MERMAID);
  // The standard kind kills a mermaid it still touches: the weapon goes first.
  w.destroy(weapon);
  s.run(80);
  EXPECT_TRUE(w.find(id));
}

// --- aims: at the player or KAH when there, else the motion stays ---

// Each shot is launched up at 6 (reversed fire: changed from green fire
// flying up at 14), as a firer gives it motion after making it; the aim,
// taken at its first step, wins over that motion.
struct AimCase {
  const char* what;
  bool target_there;
  int shot;
  double speed, direction;  // after its first step
};
void PrintTo(const AimCase& row, std::ostream* os) { *os << row.what; }
class EnemyShotAim : public ::testing::TestWithParam<AimCase> {};

TEST_P(EnemyShotAim, AimsAtItsTargetOrKeepsItsMotion) {
  const AimCase& k = GetParam();
  ShotWorld s(k.target_there);
  World& w = s.start();
  if (k.target_there) {
    s.make(obj::PLAYERDUMMY, 800, 500);
    s.make(kKah, 800, 500);
  }
  const bool reversed = k.shot == obj::GREENFIRESREVERSE;
  Instance& shot = reversed ? s.make(obj::GREENFIRES, 500, 500, 90, 14) : s.make(k.shot, 500, 500, 90, 6);
  if (reversed) w.change(shot, obj::GREENFIRESREVERSE, true);  // as a weapon turns it
  s.run(1);
  EXPECT_DOUBLE_EQ(shot.speed(), k.speed);
  EXPECT_NEAR(shot.direction(), k.direction, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    EnemyShots, EnemyShotAim,
    ::testing::Values(AimCase{"aimed ice ball at the player", true, obj::ICEBALLSPTEN, 10, 0},
                      AimCase{"aimed ice ball with no player", false, obj::ICEBALLSPTWENTY, 6, 90},
                      AimCase{"reversed fire at KAH", true, obj::GREENFIRESREVERSE, 14, 0},
                      AimCase{"reversed fire with no KAH keeps its motion", false, obj::GREENFIRESREVERSE, 14, 90}),
    test::NameByWhat{});

// Thrown coconuts: half of them, drawn as each is made, turn at the player.
TEST(EnemyShots, ACoconutTurnsAtThePlayerOneTimeInTwo) {
  int aimed = 0, kept = 0;
  for (uint64_t seed = 1; seed <= 16; ++seed) {
    ShotWorld s;
    s.start(2000, 1000, seed);
    s.make(obj::PLAYERDUMMY, 800, 500);
    Instance& coconut = s.make(obj::COCOZ, 500, 500, 135, 14);
    s.run(1);
    if (coconut.speed() == 10 && std::abs(coconut.direction()) < 1e-9)
      ++aimed;
    else if (coconut.speed() == 14 && coconut.direction() == 135)
      ++kept;
  }
  EXPECT_GT(aimed, 0);
  EXPECT_GT(kept, 0);
  EXPECT_EQ(aimed + kept, 16);
}

TEST(EnemyShots, ReversedFireIsRedAndABurnUpWeaponPutsItOnKah) {
  ShotWorld s;
  s.start();
  s.make(kKah, 1500, 300);
  Instance& fire = s.make(obj::GREENFIRES, 500, 500, 0, 14);
  s.make(ShotWorld::weapon(obj::WMKINISESNBURN), 500 + 14, 500);
  s.run(1);
  ASSERT_EQ(fire.type, obj::GREENFIRESREVERSE);
  EXPECT_EQ(fire.image_blend, bgr(255, 0, 0));
  s.make(ShotWorld::weapon(obj::WMKINISESNBURN), fire.x + fire.hspeed(), fire.y + fire.vspeed());
  s.run(1);
  EXPECT_EQ(fire.x, 1500);
  EXPECT_EQ(fire.y, 300);
}

// --- the bat: smoke, a dive toward the player's side after 40 steps, a floor ends it ---

TEST(EnemyShots, TheBatDivesTowardThePlayerOrFliesOnWithoutOne) {
  // The bat flies right at 2 and stands at x 1078 when it dives.
  struct Dive {
    double player_x;  // < 0: no player
    double direction, speed;
  };
  for (Dive d : {Dive{100, 225, 12}, Dive{1900, 315, 12}, Dive{1078, 0, 2}, Dive{-1, 0, 2}}) {
    SCOPED_TRACE(d.player_x);
    ShotWorld s;
    World& w = s.start();
    if (d.player_x >= 0) s.make(obj::PLAYERDUMMY, d.player_x, 100);
    Instance& bat = s.make(obj::BATKILLWEAPON, 1000, 500);
    EXPECT_TRUE(s.heard("play:EXPLOSIVES"));
    bat.set_motion(0, 2);
    s.run(39);
    EXPECT_EQ(bat.direction(), 0);
    s.run(1);
    EXPECT_EQ(bat.direction(), d.direction);
    EXPECT_EQ(bat.speed(), d.speed);
    EXPECT_EQ(bat.image_xscale, -1);
    (void)w;
  }
  ShotWorld s;
  World& w = s.start();
  s.make(obj::MAINFLOOR, 0, 600);
  const int bat = s.make(obj::BATKILLWEAPON, 500, 560, 270, 12).id;
  s.run(4);
  EXPECT_FALSE(w.find(bat));
  EXPECT_EQ(w.count(stage::EXPLODETOPLAYER), 1);
  EXPECT_TRUE(s.burst_seen(BurstKind::RisingSmoke, bgr(96, 96, 96)));
}

// --- how shots end ---

TEST(EnemyShots, ShotsWithoutAnEndGoOnceWhollyOutsideTheScene) {
  ShotWorld s;
  World& w = s.start(640, 480);
  const int star = s.make(obj::EnemyStarL, 600, 200, 0, 16).id;
  const int bone_up = s.make(obj::BONEKILLWEAPONL, 300, 10, 90, 12).id;
  const int bone_side = s.make(obj::BONEKILLWEAPONL, 600, 200, 0, 16).id;
  s.run(4);
  EXPECT_FALSE(w.find(star));
  EXPECT_FALSE(w.find(bone_side));
  ASSERT_TRUE(w.find(bone_up)) << "a bone thrown over the top comes back down";
  EXPECT_LT(w.box_of(*w.find(bone_up)).bottom, 0);
  s.run(100);
  EXPECT_FALSE(w.find(bone_up)) << "and goes once below the scene";
}

TEST(EnemyShots, StandingFireAndBreathsEndWithTheirAnimationFlyingFireDoesNot) {
  ShotWorld s;
  World& w = s.start();
  const int still = s.make(obj::DragonFire, 500, 200).id;
  const int flying = s.make(obj::DragonFire, 500, 400, 0, 4).id;
  const int breath = s.make(obj::FLAMEBREATHL, 500, 600).id;
  Instance& ice = s.make(obj::SHOT1035, 900, 200, 0, 6);
  w.change(ice, obj::ENEMYICED, true);
  EXPECT_EQ(ice.speed(), 0) << "ice stops where it is made";
  const int fire_frames = w.assets.sprites[w.find(still)->sprite].frames;
  const int breath_frames = w.assets.sprites[w.find(breath)->sprite].frames;
  ASSERT_LT(fire_frames, breath_frames);
  s.run(fire_frames);
  EXPECT_FALSE(w.find(still));
  EXPECT_TRUE(w.find(flying));
  s.run(breath_frames - fire_frames - 1);
  EXPECT_TRUE(w.find(breath));
  s.run(1);
  EXPECT_FALSE(w.find(breath));
  EXPECT_TRUE(w.find(flying));
}

TEST(EnemyShots, IceTouchedByThePlayerBreaksFromItsFrame) {
  ShotWorld s;
  World& w = s.start();
  Instance& ice = s.make(obj::ENEMYICED, 500, 500);
  s.run(2);
  const double frame = ice.image_index;
  s.make(obj::PLAYERDUMMY, 495, 490);
  s.run(1);
  EXPECT_EQ(w.assets.sprites[ice.sprite].name, "icebreak");
  EXPECT_EQ(ice.image_index, frame + 1) << "from the frame it was at, then on";
}

// Which solids a shot bounces off: any solid instance, or only a solid main floor.
struct BounceCase {
  const char* what;
  int shot, floor;
  bool bounces;
};
void PrintTo(const BounceCase& row, std::ostream* os) { *os << row.what; }
class EnemyShotBounce : public ::testing::TestWithParam<BounceCase> {};

TEST_P(EnemyShotBounce, BouncesOffItsPartners) {
  const BounceCase& k = GetParam();
  ShotWorld s;
  World& w = s.start();
  s.make(k.floor, 0, 600);
  Instance& shot = s.make(k.shot, 300, 560, 270, 6);
  bool rose = false;
  for (int i = 0; i < 12; ++i) {
    s.run(1);
    rose = rose || shot.vspeed() < 0;
  }
  EXPECT_EQ(rose, k.bounces);
  EXPECT_EQ(w.box_of(shot).bottom <= 600, k.bounces);
}

INSTANTIATE_TEST_SUITE_P(
    EnemyShots, EnemyShotBounce,
    ::testing::Values(BounceCase{"bomb off a barrel floor", obj::BOMBFUSER, obj::BARRELFLOOR, true},
                      BounceCase{"fireball off a barrel floor", obj::BLUEFIREBALL, obj::BARRELFLOOR, true},
                      BounceCase{"dragon fire off a barrel floor", obj::DragonFire, obj::BARRELFLOOR, true},
                      BounceCase{"ice ball off a solid main floor", obj::ICEBALLL, obj::MAINFLOORSOLID, true},
                      BounceCase{"ice ball through a barrel floor", obj::ICEBALLL, obj::BARRELFLOOR, false}),
    test::NameByWhat{});

TEST(EnemyShots, BombsBounceOffSolidsThenGoOffAtTheEndOfTheirFuse) {
  for (auto [bomb, blast] : {std::pair{obj::BOMBFUSER, stage::EXPLODETOPLAYER}, {obj::ICEFUSER, stage::ICETOPLAYER}}) {
    ShotWorld s;
    World& w = s.start();
    s.make(obj::MAINFLOORSOLID, 0, 600);
    Instance& b = s.make(bomb, 500, 560, 270, 6);
    const int id = b.id, fuse = w.assets.sprites[b.sprite].frames;
    double lowest = 0;
    bool rose = false;
    for (int i = 0; i < fuse - 1; ++i) {
      s.run(1);
      lowest = std::max(lowest, w.box_of(b).bottom);
      rose = rose || b.vspeed() < 0;
    }
    EXPECT_LE(lowest, 600) << "never sinks into the floor";
    EXPECT_TRUE(rose) << "bounced";
    EXPECT_EQ(b.type, bomb);
    s.run(1);
    EXPECT_EQ(w.find(id)->type, blast) << "changed in place, its creation run";
    EXPECT_TRUE(s.heard("play:EXPLOSIVES"));
  }
}

TEST(EnemyShots, FireballsBurstAfterFortyStepsAndGreenFireEndsOnSolidFloor) {
  ShotWorld s;
  World& w = s.start();
  const int ball = s.make(obj::BLUEFIREBALL, 500, 100).id;
  s.run(39);
  ASSERT_TRUE(w.find(ball));
  s.run(1);
  EXPECT_FALSE(w.find(ball));
  EXPECT_TRUE(s.burst_seen(BurstKind::Firework, bgr(128, 0, 255)));

  s.make(obj::MAINFLOORSOLID, 0, 600);
  const int green = s.make(obj::GREENFIRES, 500, 560, 270, 14).id;
  s.run(1);
  EXPECT_TRUE(s.burst_seen(BurstKind::Smoke, bgr(128, 255, 0)));
  s.run(3);
  EXPECT_FALSE(w.find(green));
}

// On the shipped stage, with the real warrior and hurt protocol: each shot
// that lands costs 10, even one that lands while the first hit still flashes.
TEST(EnemyShotsInPlay, EveryShotThatLandsCostsTenAndTheGateStillReopens) {
  Assets& assets = test::shipped_assets();
  World w(assets, 3);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERONE"));
  w.step();
  Instance* warrior = w.first(obj::PLAYERDUMMY);
  ASSERT_TRUE(warrior);
  const double health = w.g.healthpone;
  for (int shot : {obj::SHOT1035, obj::ENEMYSHOTTWO}) {
    w.create(shot, warrior->x, warrior->y - 32);
    w.step();
  }
  EXPECT_EQ(w.count(obj::SHOT1035) + w.count(obj::ENEMYSHOTTWO), 0);
  for (int i = 0; i < 60; ++i) w.step();
  EXPECT_EQ(w.g.healthpone, health - 20);
  EXPECT_EQ(w.g.hurtme, 1);
}

// On the shipped stage: an ice ball freezes the real warrior into the ice
// block, ice on the block flies on, and the warrior comes back after the thaw.
TEST(EnemyShotsInPlay, IceFreezesTheWarriorUntilTheThaw) {
  World w(test::shipped_assets(), 3);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERONE"));
  w.step();
  const Instance* warrior = w.first(obj::PLAYERDUMMY);
  ASSERT_TRUE(warrior);
  const int warrior_type = warrior->type;
  w.create(obj::ICEBALLSPFIVE, warrior->x, warrior->y - 32);
  w.step();
  ASSERT_EQ(w.count(obj::ICEDPONE), 1);
  EXPECT_EQ(w.count(obj::PLAYERDUMMY), 0);
  const Instance* block = w.first(obj::ICEDPONE);
  const int more = w.create(obj::ICEBALLSPFIVE, block->x, block->y - 32)->id;
  w.step();
  EXPECT_TRUE(w.find(more)) << "the block is no player to freeze";
  for (int i = 0; i < 200 && !w.first(obj::PLAYERDUMMY); ++i) w.step();
  ASSERT_TRUE(w.first(obj::PLAYERDUMMY));
  EXPECT_EQ(w.first(obj::PLAYERDUMMY)->type, warrior_type);
}

}  // namespace
}  // namespace veldra
