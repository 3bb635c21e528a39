// The enemy kinds: the touch-sound gate they share, the large kind's weapon
// reactions, timers, leaving and counter, and the generic templates.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_kinds.hpp"
#include "enemies/objects.hpp"
#include "kinds_fixture.hpp"
#include "stage/objects.hpp"

namespace veldra {
namespace {

using test::kind_member;
using test::placed;

constexpr int kLarge = kind_member(obj::ENEMYDUMMYLG);

// One hit: a stand-in weapon laid on the enemy for one step. Whether the
// weapon was still there after the step is returned; then it is taken away.
bool hit(World& w, Instance& enemy, int kind) {
  Instance* weapon = w.create(test::KindsWorld::weapon(kind), enemy.x, enemy.y);
  w.step();
  const bool flies_on = weapon->alive;
  if (weapon->alive) w.destroy(*weapon);
  return flies_on;
}

struct Blow {
  int target;  // index of the large enemy
  int kind;
};

struct SequenceCase {
  const char* what;
  std::vector<Blow> blows;
  std::vector<bool> alive_after;  // each large enemy
  double counter_after;
  long long score_after;
  std::vector<int> made;          // effects present after the last blow
  bool last_weapon_flies_on;
  int tint_before_last;           // of the last target, -1 not checked
  const char* sound = nullptr;    // heard at the last blow
};

TEST(LargeKind, WeaponSequencesKillOnTheThirdCountedHit) {
  const int red = bgr(255, 0, 0), cyan = bgr(128, 255, 255);
  const SequenceCase cases[] = {
      {"two WM then ice: ice's effects", {{0, 811}, {0, 811}, {0, 817}}, {false}, 0, 100,
       {stage::ENEMYBLOODSPLATTER, stage::BODYXLPARTS}, false, red},
      {"ice tints pale cyan", {{0, 817}, {0, 817}}, {true}, 2, 0, {}, true, cyan},
      {"three WM", {{0, 811}, {0, 811}, {0, 811}}, {false}, 0, 100, {stage::ENEMYBLOODSPLATTER, stage::BODYXLPARTS},
       false, red},
      {"the no-disappear kind flies on", {{0, 812}, {0, 812}, {0, 812}}, {false}, 0, 100, {stage::ENEMYBLOODSPLATTER},
       true, -1},
      {"fire that flies on explodes the enemy", {{0, 815}, {0, 815}, {0, 815}}, {false}, 0, 100,
       {stage::XLBURNTPARTS}, true, -1, "EXPLOSIVES"},
      {"thunder kind", {{0, 813}, {0, 813}, {0, 813}}, {false}, 0, 100, {stage::BODYXLPARTS}, false, -1},
      {"two enemies: the third hit kills the last hit", {{0, 811}, {1, 811}, {1, 811}}, {true, false}, 0, 100, {},
       false, -1},
      {"two enemies, the other order", {{1, 811}, {1, 811}, {0, 816}}, {false, true}, 0, 100,
       {stage::ENEMYBLOODSPLATTER}, false, -1},
      {"telekinesis never counts", {{0, 820}, {0, 820}, {0, 820}}, {true}, 0, 0, {}, true, -1},
      {"burn-up has no reaction here", {{0, 819}, {0, 819}, {0, 819}}, {true}, 0, 0, {}, true, -1},
      {"the bubble resets the counter", {{0, 811}, {0, 811}, {0, 821}}, {false}, 0, 0, {stage::BUBBLEUP}, false, -1},
  };
  for (const SequenceCase& c : cases) {
    test::KindsWorld t;
    World& w = t.play({placed("MEMBER361", 400, 400), placed("MEMBER361", 800, 400)});
    std::vector<Instance*> large;
    for (Instance* i : w.instances())
      if (i->type == kLarge) large.push_back(i);
    ASSERT_EQ(large.size(), 2u);
    bool flies_on = false;
    int tint = -1;
    for (const Blow& b : c.blows) {
      tint = large[static_cast<size_t>(b.target)]->image_blend;
      flies_on = hit(w, *large[static_cast<size_t>(b.target)], b.kind);
    }
    for (size_t i = 0; i < c.alive_after.size(); ++i) EXPECT_EQ(large[i]->alive && large[i]->type == kLarge, c.alive_after[i]) << c.what << " #" << i;
    EXPECT_EQ(w.g.hurtbigenemy, c.counter_after) << c.what;
    EXPECT_EQ(w.score, c.score_after) << c.what;
    for (int made : c.made) EXPECT_TRUE(w.exists(made)) << c.what << " " << w.types().name_of(made);
    EXPECT_EQ(flies_on, c.last_weapon_flies_on) << c.what;
    if (c.tint_before_last >= 0) { EXPECT_EQ(tint, c.tint_before_last) << c.what; }
    if (c.sound) { EXPECT_TRUE(t.heard(c.sound)) << c.what; }
  }
}

TEST(LargeKind, TelekinesisLiftsTheEnemyAndTakesEveryStar) {
  test::KindsWorld t;
  World& w = t.play({placed("MEMBER361", 400, 400), placed("WEAPONtelekinises", 1200, 100)});
  Instance& e = *w.first(kLarge);
  hit(w, e, obj::WMTELEKINISES);
  EXPECT_EQ(e.vspeed(), -28);
  EXPECT_FALSE(w.exists(obj::WEAPONtelekinises));
}

// Thunder powers count every contact step; the third sets the death 12 steps
// ahead, takes the flashes and the power, and hits while it waits do nothing.
TEST(LargeKind, ThunderPowersKillTwelveStepsAfterTheThirdHit) {
  for (int power : {obj::PHOENIXPOWERthunder, obj::TWOPHOENIXPOWERthunder}) {
    test::KindsWorld t;
    World& w = t.play({placed("MEMBER361", 400, 400)});
    Instance& e = *w.first(kLarge);
    hit(w, e, power);
    hit(w, e, power);
    w.create(stage::THUNDERFLASH, 0, 0);
    EXPECT_FALSE(hit(w, e, power)) << "the power goes at the third hit";
    EXPECT_FALSE(w.exists(stage::THUNDERFLASH));
    EXPECT_EQ(w.score, 100);
    hit(w, e, power);  // a fourth counts on without effect
    EXPECT_EQ(w.g.hurtbigenemy, 4);
    EXPECT_EQ(w.score, 100);
    t.run(10);
    EXPECT_TRUE(e.alive) << power;
    t.run(1);
    EXPECT_FALSE(e.alive) << power;
    EXPECT_EQ(w.g.hurtbigenemy, 0);
  }
}

// Timer 1 adds a hit; timer 0, if a member starts it, ends the enemy; leaving
// the scene ends it too, and every end clears the shared counter.
TEST(LargeKind, TimersAndLeavingTheScene) {
  test::KindsWorld t;
  World& w = t.play({placed("MEMBER361", 400, 400), placed("MEMBER361", 800, 400), placed("MEMBER361", 1200, 400)});
  std::vector<Instance*> large;
  for (Instance* i : w.instances())
    if (i->type == kLarge) large.push_back(i);
  large[0]->alarm[kLargeCountTimer] = 2;
  t.run(2);
  EXPECT_EQ(w.g.hurtbigenemy, 1);
  large[1]->alarm[0] = 3;
  t.run(3);
  EXPECT_FALSE(large[1]->alive);
  EXPECT_EQ(w.g.hurtbigenemy, 0);
  w.g.hurtbigenemy = 2;
  large[2]->x = -500;
  w.step();
  EXPECT_FALSE(large[2]->alive);
  EXPECT_EQ(w.g.hurtbigenemy, 0);
}

// No destroy handler runs when a scene ends, so the first large enemy of the
// next scene starts the count afresh; one made beside another shares it.
TEST(LargeKind, TheCounterStartsAtZeroInEachSceneAndIsSharedWithin) {
  test::KindsWorld t;
  t.assets.scenes.add([] {
    SceneDef s;
    s.name = "NEXTSTAGE";
    s.width = 2000;
    s.height = 1000;
    s.instances = {placed("MEMBER361", 400, 400)};
    return s;
  }());
  World& w = t.play({placed("MEMBER361", 400, 400)});
  w.g.hurtbigenemy = 2;
  w.g.enemygothit = 4;
  w.create(kLarge, 900, 400);
  EXPECT_EQ(w.g.hurtbigenemy, 2) << "shared with the one already there";
  EXPECT_EQ(w.g.enemygothit, 0) << "a large enemy's creation ends the stomp chain";
  w.goto_scene("NEXTSTAGE");
  w.step();
  ASSERT_EQ(w.scene(), "NEXTSTAGE");
  EXPECT_EQ(w.g.hurtbigenemy, 0);
}

struct GateCase {
  const char* what;
  int kind;
  int timer;
  std::vector<const char*> sounds;
};

// One global gate for all kinds: the ghost and small kinds open it 10 steps
// after they are made; a member touching the player while it is open may
// sound, and shuts it for 100 steps on its kind's sound timer.
TEST(EnemyKinds, TheTouchSoundGateIsSharedAndReopensAfterAHundredSteps) {
  const GateCase cases[] = {
      {"ghost", obj::ENEMYDUMMYGHOST, kKindSoundTimer, {"GHASTLYLAUGH"}},
      {"small", obj::ENEMYDUMMYSM, kKindSoundTimer, {"DEADLILONE"}},
      {"large", obj::ENEMYDUMMYLG, kLargeSoundTimer, {"ZOMBIECHEW", "ZOMBIEONE", "ZOMBIETWO"}},
  };
  for (const GateCase& c : cases) {
    int heard = 0, shut_windows = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      test::KindsWorld t;
      // A ghost far off opens the gate; the member under test and a ghost both touch the player.
      World& w = t.play({placed("MAINFLOORSOLID", 0, 550, 20, 1), placed("PLAYERDUMMY", 100, 550),
                         placed("MEMBER359", 1500, 518)});
      w.rng = Random(seed);
      Instance& member = *w.create(kind_member(c.kind), 90, 518);
      Instance& ghost = *w.create(kind_member(obj::ENEMYDUMMYGHOST), 94, 518);
      EXPECT_EQ(w.g.soundgo, 0) << c.what;
      std::vector<long long> shut_at;  // the frames in which the member shut the gate
      for (int step = 0; step < 260; ++step) {
        w.step();
        for (const auto& r : w.sound.this_frame())
          for (const char* s : c.sounds) heard += r.op == SoundOp::Play && r.name == s;
        if (member.alarm[static_cast<size_t>(c.timer)] == 100) {
          shut_at.push_back(w.frame);
          EXPECT_EQ(w.g.soundgo, 0) << c.what;
        }
        EXPECT_NE(ghost.alarm[0], 100) << c.what << ": the member ahead of it in instance order takes the gate";
      }
      ASSERT_EQ(shut_at.size(), 3u) << c.what << ": opened at 10, then again 100 steps after each shutting";
      EXPECT_EQ(shut_at[1] - shut_at[0], 100) << c.what;
      EXPECT_EQ(shut_at[2] - shut_at[1], 100) << c.what;
      EXPECT_TRUE(member.alive && ghost.alive) << c.what << ": a touched large enemy lives on past its sound timer";
      shut_windows += static_cast<int>(shut_at.size());
    }
    EXPECT_GT(heard, 0) << c.what;
    EXPECT_LE(heard, shut_windows * static_cast<int>(c.sounds.size())) << c.what;
    EXPECT_EQ(heard % static_cast<int>(c.sounds.size()), 0) << c.what << ": the sounds play together";
  }
}

struct TemplateCase {
  int type;
  double hspeed, gravity;
};

// The generic templates do what their handlers say: the walkers start their
// walk, the standing ones fall, and nothing else happens.
TEST(GenericTemplates, StartTheirMotionAndFallCappedAtTwelve) {
  const TemplateCase cases[] = {
      {obj::APPEARENEMY, 0, 0}, {obj::NORM, 6, 0},  {obj::LARGENORM, -12, 0.5}, {obj::STANDANDSHOOT, 0, 0.5},
      {obj::ANGLESTANDANDSHOOT, 0, 0.5}, {obj::FLOATER, -12, 0.2}, {obj::CLIMBERS, 0, 0},
  };
  for (const TemplateCase& c : cases) {
    test::KindsWorld t;
    World& w = t.play({}, 0, 100000, 100000);
    Instance& e = *w.create(c.type, 50000, 100);
    EXPECT_EQ(e.hspeed(), c.hspeed) << w.types().name_of(c.type);
    t.run(100);
    EXPECT_EQ(e.gravity, c.gravity) << w.types().name_of(c.type);
    // Capped at 12 in the step, then the frame's gravity is added.
    EXPECT_DOUBLE_EQ(e.vspeed(), c.gravity > 0 ? 12 + c.gravity : 0) << w.types().name_of(c.type);
  }
}

}  // namespace
}  // namespace veldra
