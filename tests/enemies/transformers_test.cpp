// The transformers in the real game's types: SKINNED's attack, the biting
// fish's cycle, the creeper and bat chains, and the members' own timer 0
// standing in for their kind's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "enemies/fish_rows.hpp"
#include "enemies/objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"
#include "support/shipped_assets.hpp"
#include "walker_world.hpp"

namespace veldra {
namespace {

using test::kFloorTop;
using enemy::Side;

struct ChangeWorld : test::WalkerWorld {
  World& w_;
  ChangeWorld() : w_(stage(4000)) {}
  int sounds(const char* name) const {
    const auto& f = world->sound.this_frame();
    return static_cast<int>(std::count_if(f.begin(), f.end(), [&](const SoundRequest& r) { return r.name == name; }));
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) w_.step();
  }
};

// Every picture the chargers and transformers show has a recipe, the left
// twins mirroring the right.
TEST(TransformerArt, EveryPictureHasARecipeAndTheLeftTwinsMirror) {
  ChangeWorld t;
  const std::pair<const char*, const char*> twins[] = {
      {"PhantomHorseJumpL", "PhantomHorseJumpR"}, {"vampierewingsL", "vampierewingsR"},
      {"skinnedL", "skinnedR"}, {"skinnedactionL", "skinnedactionR"}, {"biteL", "biteR"},
      {"biteattackL", "biteattackR"}, {"bbiteL", "bbiteR"}, {"bbiteattackL", "bbiteattackR"}, {"batzL", "batzR"},
  };
  for (const auto& [left, right] : twins) {
    SCOPED_TRACE(right);
    t.expect_twins(left, right);
  }
  for (const char* single : {"creepstiff", "creepappear", "hungbatz"}) EXPECT_TRUE(t.kit.has(single)) << single;
}

// SKINNED with the player 100 px to a side bursts into that side's attack
// form, stands until the attack's animation ends, and ends as blood (679)
// in the same instance.
TEST(Skinned, AttacksOnEitherSideAndEndsInBlood) {
  struct Case {
    double player_dx;
    int form;
    const char* sprite;
  };
  for (const Case& k : {Case{100, obj::SKINNEDATTACKR, "skinnedactionR"}, Case{-100, obj::SKINNEDATTACKL, "skinnedactionL"}}) {
    SCOPED_TRACE(k.form);
    ChangeWorld t;
    t.floor(0, kFloorTop, 4000);
    Instance& e = t.standing(obj::SKINNED, 2000);
    EXPECT_EQ(e.speed(), 4);
    t.player_near(e, k.player_dx);
    t.w_.step();
    ASSERT_EQ(e.type, k.form);
    EXPECT_EQ(e.speed(), 0);
    EXPECT_TRUE(t.w_.exists(stage::BODYPARTS) || t.w_.exists(stage::BODYPIECEONE)) << "the burst of body parts";
    const double x = e.x;
    int steps = 0;
    while (e.alive && e.type == k.form && steps < 100) {
      EXPECT_EQ(t.sprite_of(e).name, k.sprite);
      t.w_.step();
      ++steps;
    }
    EXPECT_EQ(e.type, stage::ENEMYBLOODSPLATTER);
    EXPECT_EQ(steps + 1, t.kit.image(k.sprite)->frames) << "it stands through the whole attack, from its first step";
    EXPECT_EQ(e.x, x);
    EXPECT_TRUE(t.w_.exists(stage::OUCHEE)) << "the blood effect's creation ran";
  }
}

// SKINNED growls at the player it touches, at most once every 100 steps.
TEST(Skinned, GrowlsAtMostEveryHundredSteps) {
  ChangeWorld t;
  t.floor(0, kFloorTop, 4000);
  Instance& e = t.still(obj::SKINNED, 2000);
  Instance& p = t.player_near(e, 0);
  int growls = 0;
  for (int i = 0; i < 150; ++i) {
    e.set_motion(0, 0);
    t.put_beside(p, e, 0);
    t.w_.step();
    growls += t.sounds("DEADLILONE");
  }
  EXPECT_EQ(growls, 2);
}

// The 60-step timer SKINNED starts runs on in the attack form: the form's
// kind has no timer 0 of its own, so nothing fires then.
TEST(Skinned, TheAttackFormsKindHasNoTimerZero) {
  ChangeWorld t;
  const TypeDef& form = t.w_.types()[obj::SKINNEDATTACKL];
  EXPECT_EQ(form.handler(alarm_event(0)), nullptr);
  EXPECT_EQ(t.w_.types()[obj::SKINNEDATTACKR].parent, obj::ENEMYDUMMYHURT);
}

// A water zone around the swimming line y = 500.
Instance& water(ChangeWorld& t, int type) {
  Instance& z = *t.w_.create(type, 0, 480);
  z.image_xscale = 4000.0 / t.sprite_of(z).width;
  z.image_yscale = 200.0 / t.sprite_of(z).height;
  t.w_.sync(z);
  return z;
}

// Both sets, both sides: the player 100 px ahead and 40 px up sets a
// swimmer leaping, 20 steps up and 20 down at 12 with one splash, and it
// swims on the same way at its starting height.
TEST(BitingFish, LeapTwentyUpTwentyDownWithOneSplash) {
  for (const fish::Set& set : fish::kSets) {
    for (Side side : {Side::Left, Side::Right}) {
      SCOPED_TRACE(std::string(set.names[fish::slot(side, fish::Role::Swims)]));
      ChangeWorld t;
      water(t, set.water);
      const int swimmer = fish::number(set, side, fish::Role::Swims);
      Instance& f = *t.w_.create(swimmer, 2000, 500);
      const double way = side == Side::Left ? 180 : 0, sign = side == Side::Left ? -1 : 1;
      EXPECT_EQ(f.direction(), way);
      EXPECT_EQ(f.speed(), fish::kSwimSpeed);
      Instance& p = t.player_near(f, sign * (fish::kBandAhead + fish::kSwimSpeed), fish::kBandUp);
      t.w_.step();
      ASSERT_EQ(f.type, fish::number(set, side, fish::Role::Leaps));
      t.w_.destroy(p);
      const double start_x = f.x, start_y = f.y;
      int splashes = 0, ups = 0, downs = 0;
      bool splashed_at_once = false;
      for (int i = 0; i < 60 && f.type != swimmer; ++i) {
        const double y = f.y;
        t.w_.step();
        splashes += t.sounds("SPLASH");
        if (i == 0) splashed_at_once = t.w_.exists(stage::WATERSPLASH);
        if (f.type == swimmer) break;
        (f.y < y ? ups : downs) += 1;
      }
      EXPECT_EQ(f.type, swimmer);
      EXPECT_EQ(ups, fish::kLegSteps);
      EXPECT_EQ(downs, fish::kLegSteps);
      EXPECT_NEAR(f.y, start_y, 1e-6) << "back at its starting height";
      EXPECT_NEAR(sign * (f.x - start_x), 40 * 12 * std::cos(M_PI / 4) + fish::kSwimSpeed, 1e-6);
      EXPECT_EQ(f.direction(), way);
      EXPECT_EQ(splashes, 1);
      EXPECT_TRUE(splashed_at_once) << "its origin was in the water as the leap began";
    }
  }
}

// The markers swap the swimmers.
TEST(BitingFish, MarkersSwapTheSwimmers) {
  for (const fish::Set& set : fish::kSets) {
    ChangeWorld t;
    Instance& f = *t.w_.create(set.swims_left, 2000, 500);
    Instance& m = t.block_on(obj::TURNRIGHTMARK, f);
    t.w_.step();
    EXPECT_EQ(f.type, set.swims_right);
    EXPECT_EQ(f.direction(), 0);
    t.w_.destroy(m);
    t.block_on(obj::TURNLEFTMARK, f);
    t.w_.step();
    EXPECT_EQ(f.type, set.swims_left);
    EXPECT_EQ(f.direction(), 180);
  }
}

// The buried creeper rises with the player 100 px to a side, and the risen
// one becomes the walking creeper at its place.
TEST(Chains, CreeperRisesIntoTheWalker) {
  for (double dx : {100.0, -100.0}) {
    ChangeWorld t;
    t.floor(0, kFloorTop, 4000);
    Instance& stiff = t.standing(obj::CREEPSTIFF, 2000);
    const double x = stiff.x, y = stiff.y;
    t.steps(3);
    EXPECT_TRUE(t.w_.exists(obj::CREEPSTIFF)) << "no player, no waking";
    t.player_near(stiff, dx);
    t.w_.step();
    EXPECT_FALSE(t.w_.exists(obj::CREEPSTIFF));
    Instance* rising = t.w_.first(obj::CREEPAPPEAR);
    ASSERT_NE(rising, nullptr);
    EXPECT_EQ(rising->x, x);
    EXPECT_EQ(rising->y, y);
    t.steps(t.kit.image("creepappear")->frames);
    EXPECT_FALSE(t.w_.exists(obj::CREEPAPPEAR));
    Instance* creeper = t.w_.first(obj::CREEPER);
    ASSERT_NE(creeper, nullptr);
    EXPECT_EQ(creeper->speed(), 8);
  }
}

// The hanging bat drops with the player 200 px below it and flies straight
// at the player's place at 8, keeping its sprite; with no player it hangs
// on, and a bat made with none stays where it is.
TEST(Chains, HangingBatDropsStraightAtThePlayer) {
  ChangeWorld t;
  Instance& hung = *t.w_.create(obj::HUNGBATZ, 2000, 100);
  t.steps(2);
  EXPECT_TRUE(hung.alive);
  t.player_near(hung, 0, 200);
  t.w_.step();
  EXPECT_FALSE(t.w_.exists(obj::HUNGBATZ));
  Instance* bat = t.w_.first(obj::BATZ);
  ASSERT_NE(bat, nullptr);
  const std::string sprite = t.sprite_of(*bat).name;
  t.w_.step();
  EXPECT_NEAR(bat->direction(), 270, 1);
  EXPECT_NEAR(bat->speed(), 8, 1e-9);
  EXPECT_EQ(t.sprite_of(*bat).name, sprite);

  ChangeWorld alone;
  Instance& lone = *alone.w_.create(obj::BATZ, 100, 100);
  alone.steps(2);
  EXPECT_EQ(lone.speed(), 0);
}

// A member's own timer 0 stands in for its kind's: a kind's touch arms the
// timer, and the member's handler is what runs at its end.
TEST(Chains, TheMembersOwnTimerZeroRunsWhenItsKindArmsIt) {
  ChangeWorld t;
  t.floor(0, kFloorTop, 4000);
  Instance& rune = t.standing(obj::RUNE, 2000);
  t.w_.g.soundgo = 1;
  Instance& p = t.player_near(rune, 0);
  t.w_.step();
  EXPECT_EQ(t.w_.g.soundgo, 0) << "the ghost kind's touch shut its gate";
  t.w_.destroy(p);
  t.steps(100);
  EXPECT_EQ(rune.speed(), 12) << "the rune's own timer 0, not the kind's gate";
  EXPECT_EQ(t.w_.g.soundgo, 0);
}

}  // namespace
}  // namespace veldra

namespace veldra {
namespace {

// On the shipped first stage: the red piranha swims between its markers in
// its red water, too deep to leap at a rider on the raft; the buried creeper
// rises at a warrior beside it and walks its pen; the bat drops at a warrior
// below it.
TEST(TransformersInPlay, TheFirstStagesFishCreeperAndBat) {
  World w(test::shipped_assets(), 3);
  ASSERT_TRUE(w.start_scene("WARHAMMERONE"));
  w.step();
  Instance* warrior = w.first(obj::PLAYERDUMMY);
  ASSERT_TRUE(warrior);
  ASSERT_EQ(w.count(obj::BBITEL) + w.count(obj::BBITER), 1);
  for (int i = 0; i < 300; ++i) {
    w.step();
    Instance* fish = w.first(obj::BBITEL) ? w.first(obj::BBITEL) : w.first(obj::BBITER);
    ASSERT_TRUE(fish) << "it never leaps: step " << i;
    ASSERT_TRUE(w.instance_position(fish->x, fish->y, obj::REDWATERS)) << "step " << i;
  }

  Instance* stiff = w.first(obj::CREEPSTIFF);
  ASSERT_TRUE(stiff);
  const Box sb = w.box_of(*stiff), wb = w.box_of(*warrior);
  warrior->x += sb.left - 100 - wb.left;
  warrior->y += sb.bottom - wb.bottom;
  w.sync(*warrior);
  w.step();
  EXPECT_FALSE(w.exists(obj::CREEPSTIFF));
  for (int i = 0; i < 30; ++i) w.step();
  const Instance* creeper = w.first(obj::CREEPER);
  ASSERT_TRUE(creeper);
  for (int i = 0; i < 100; ++i) w.step();
  EXPECT_GT(creeper->x, 4580);
  EXPECT_LT(creeper->x, 4694);

  Instance* bat = w.first(obj::HUNGBATZ);
  ASSERT_TRUE(bat);
  const Box bb = w.box_of(*bat), wb2 = w.box_of(*warrior);
  warrior->x += (bb.left + bb.right) / 2 - (wb2.left + wb2.right) / 2;
  w.sync(*warrior);
  w.step();
  EXPECT_FALSE(w.exists(obj::HUNGBATZ));
  EXPECT_TRUE(w.exists(obj::BATZ));
}

}  // namespace
}  // namespace veldra
