// The kinds' own reactions on tiny scenes: one weapon laid on one
// representative partner of each program, and what is left after one step.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/draw.hpp"

#include "partners_fixture.hpp"
#include "player/objects.hpp"
#include "weapons/objects.hpp"
#include "stage/objects.hpp"

namespace veldra {
namespace {

using test::PartnersWorld;

// Lays one weapon of a kind on one partner in an otherwise empty scene, steps the world and
// compares what is left: new objects and their places, score, sounds, particle bursts and which of
// the two still exist. The ReactionCase tables go through check(), which builds a fresh world for
// each row and runs one step; the other tests drive PartnersWorld by hand, to follow several steps
// or read more of the result. Instances are mostly followed by id through World::find, since a
// reaction can end them. The usual weapon place is 8 right of and 4 above the target, with y
// growing downwards.
constexpr double kTargetX = 100, kTargetY = 100, kWeaponX = 108, kWeaponY = 96;

// One instance of a type in [first, last] is made at the weapon, the target
// or the room's origin.
struct Made {
  // Both ends count and made_count adds up the whole range: coin() runs from COINONE to
  // COINTWOHUNDRED, so a row asks for one coin in total and leaves its value open.
  int first, last;
  At where;
};
constexpr Made at_weapon(int type) { return {type, type, At::Weapon}; }
constexpr Made at_target(int type) { return {type, type, At::Target}; }
constexpr Made at_origin(int type) { return {type, type, At::Origin}; }
constexpr Made coin() { return {obj::COINONE, obj::COINTWOHUNDRED, At::Weapon}; }

// The made list names what has to be there, one of each entry at its place; types that are not
// named are not counted. weapon_after and target_after ask whether the id still exists, so a
// target that changed its type in place counts as still there.
struct ReactionCase {
  const char* what;
  int kind, partner;
  std::vector<Made> made;
  long long score;
  bool weapon_after, target_after;
  const char* sound = nullptr;  // played once in the step, when given
};

// Sums the instances of all types in the range near the place the entry names. At::Origin serves
// objects made at (0, 0), such as the gore kind's DEATHSCREAM, whose position has nothing to do
// with where the weapon struck.
int made_count(PartnersWorld& t, const Made& m) {
  int n = 0;
  for (int type = m.first; type <= m.last; ++type)
    n += m.where == At::Weapon   ? t.count_near(type, kWeaponX, kWeaponY)
         : m.where == At::Target ? t.count_near(type, kTargetX, kTargetY)
                                 : t.count_near(type, 0, 0);
  return n;
}

// Runs one row in a world of its own, so no score, sound or object carries over from the row
// before. Only the ids of the target and the weapon are kept, because either may be gone after the
// step.
void check(const ReactionCase& c) {
  PartnersWorld t;
  World& w = t.start_empty();
  const int target = t.make(c.partner, kTargetX, kTargetY).id;
  const int weapon = t.weapon(kWeaponX, kWeaponY, c.kind).id;
  // Contact, reaction and score all fall within this one step. More steps would change the
  // picture: an explosion left at the weapon may go on to reach the oil barrel, which these rows
  // still expect to find.
  t.run(1);
  for (const Made& m : c.made) EXPECT_EQ(made_count(t, m), 1) << c.what << ": type " << m.first;
  EXPECT_EQ(w.score, c.score) << c.what;
  EXPECT_EQ(w.find(weapon) != nullptr, c.weapon_after) << c.what;
  EXPECT_EQ(w.find(target) != nullptr, c.target_after) << c.what;
  int heard = 0;
  // Without a sound name the left side of && is false, so the null pointer is not compared and
  // heard stays 0. With a name, a second request in the same step would give 2 and fail.
  for (const SoundRequest& r : w.sound.this_frame()) heard += c.sound && r.name == c.sound;
  EXPECT_EQ(heard, c.sound ? 1 : 0) << c.what;
}

// Given in the rows of the two fire kinds that make an explosion. The other kinds' explosion rows
// leave the sound null, so check() says nothing about sound there.
constexpr const char* kBang = "EXPLOSIVES";

TEST(KindReactions, EachProgramOnOneOfItsPartners) {
  using namespace obj;
  // Fire on 149 reads: BURNTPARTS near (100, 100), EXPLODETOENEMY near (108, 96), 100 points, both
  // ids gone and EXPLOSIVES once. The oil barrel rows differ from the kills: after this step
  // barrel and weapon are both still there and the score is 0, even for thunder and fire, whose
  // weapon ends on an enemy.
  const ReactionCase cases[] = {
      {"piercing: blood, the weapon flies on", WMNODISAPPEAR, 149, {at_target(stage::ENEMYBLOODSPLATTER)}, 100, true,
       false},
      {"piercing: the target bleeds", WMNODISAPPEAR, stage::STRAWTARGET, {at_target(stage::ENEMYBLOODSPLATTER)}, 100,
       true, false},
      {"piercing: a coin at the weapon", WMNODISAPPEAR, 202, {coin(), at_target(stage::ENEMYBLOODSPLATTER)}, 100, true,
       false},
      {"piercing: no remains", WMNODISAPPEAR, 163, {}, 100, true, false},
      {"piercing: the oil barrel left to an explosion", WMNODISAPPEAR, stage::OILDEBARREL,
       {at_weapon(stage::EXPLODETOENEMY)}, 0, true, true},
      {"thunder: burnt remains", WMBLUETHUNDER, 149, {at_target(stage::BURNTPARTS)}, 100, false, false},
      {"thunder: the target burns", WMBLUETHUNDER, stage::STRAWTARGET, {at_target(stage::BURNTPARTS)}, 100, false,
       false},
      {"thunder: a coin at the weapon", WMBLUETHUNDER, 202, {coin(), at_target(stage::BURNTPARTS)}, 100, false, false},
      {"thunder: no remains", WMBLUETHUNDER, 268, {}, 100, false, false},
      {"thunder: large remains", WMBLUETHUNDER, 339, {at_target(stage::XLBURNTPARTS)}, 100, false, false},
      {"thunder: the oil barrel left to an explosion", WMBLUETHUNDER, stage::OILDEBARREL,
       {at_weapon(stage::EXPLODETOENEMY)}, 0, true, true},
      {"fire: burnt remains and a blast", WMFIRE, 149,
       {at_target(stage::BURNTPARTS), at_weapon(stage::EXPLODETOENEMY)}, 100, false, false, kBang},
      {"fire: the target burns", WMFIRE, stage::STRAWTARGET,
       {at_target(stage::BURNTPARTS), at_weapon(stage::EXPLODETOENEMY)}, 100, false, false, kBang},
      {"fire: a coin at the weapon", WMFIRE, 202,
       {coin(), at_target(stage::BURNTPARTS), at_weapon(stage::EXPLODETOENEMY)}, 100, false, false, kBang},
      {"fire: no remains", WMFIRE, 214, {at_weapon(stage::EXPLODETOENEMY)}, 100, false, false, kBang},
      {"fire: the oil barrel set off loudly", WMFIRE, stage::OILDEBARREL, {at_weapon(stage::EXPLODETOENEMY)}, 0, true,
       true, kBang},
      {"piercing fire: a blast, the weapon flies on", WMFIRENODELETE, 149, {at_weapon(stage::EXPLODETOENEMY)}, 100,
       true, false, kBang},
      {"piercing fire: the target blows up", WMFIRENODELETE, stage::STRAWTARGET, {at_weapon(stage::EXPLODETOENEMY)},
       100, true, false, kBang},
      {"piercing fire: a coin at the weapon", WMFIRENODELETE, 202, {coin(), at_weapon(stage::EXPLODETOENEMY)}, 100,
       true, false, kBang},
      {"piercing fire: a first contact only counts", WMFIRENODELETE, 226, {}, 0, true, true},
      {"piercing fire: the oil barrel set off loudly", WMFIRENODELETE, stage::OILDEBARREL,
       {at_weapon(stage::EXPLODETOENEMY)}, 0, true, true, kBang},
  };
  for (const ReactionCase& c : cases) check(c);
}

TEST(KindReactions, IceAndVanishingProgramsOnOneOfTheirPartners) {
  using namespace obj;
  // The vanishing kills expect 200 where the ice kills expect 100: the DISAPPEARPROP adds a score
  // of its own in the same step. On 338 the first contact brings neither, so that row expects 0
  // and both ids alive.
  const ReactionCase cases[] = {
      {"ice: a block where it was", WMICE, 150, {at_target(ICEDENEMY)}, 100, false, false},
      {"ice: no block", WMICE, 219, {}, 100, false, false},
      {"ice: the target goes without an effect", WMICE, stage::STRAWTARGET, {}, 100, false, false},
      {"ice: a coin and no block", WMICE, 202, {coin()}, 100, false, false},
      {"ice: a block and a bone", WMICE, 244, {at_target(ICEDENEMY), at_weapon(stage::BONEPROPa)}, 100, false, false},
      {"ice: the oil barrel left to an explosion", WMICE, stage::OILDEBARREL, {at_weapon(stage::EXPLODETOENEMY)}, 0,
       true, true},
      {"vanishing: remains that score their own", WMDISAPPEAR, 150, {at_target(DISAPPEARPROP)}, 200, false, false},
      {"vanishing: the target vanishes", WMDISAPPEAR, stage::STRAWTARGET, {at_target(DISAPPEARPROP)}, 200, false,
       false},
      {"vanishing: a coin, then the remains", WMDISAPPEAR, 202, {coin(), at_target(DISAPPEARPROP)}, 200, false, false},
      {"vanishing: a first contact only counts", WMDISAPPEAR, 338, {}, 0, true, true},
      {"vanishing: the oil barrel left to an explosion", WMDISAPPEAR, stage::OILDEBARREL,
       {at_weapon(stage::EXPLODETOENEMY)}, 0, true, true},
  };
  for (const ReactionCase& c : cases) check(c);
}

// The kinds that change or lift the target in place: the target lives on
// under its number (as a flame, a bubble or lifted).
TEST(KindReactions, BurnUpLiftAndBubbleProgramsOnOneOfTheirPartners) {
  using namespace obj;
  // target_after is true for a target that became a flame or a bubble, since its id stays. Burn-up
  // scores 100 at the change, while lift and bubble score nothing. The oil barrel under burn-up is
  // the one row here where the target goes and the weapon stays.
  const ReactionCase cases[] = {
      {"burn-up: the flame scores", WMKINISESNBURN, 150, {}, 100, false, true, "EMBERS"},
      {"burn-up: the large 328 at the first touch", WMKINISESNBURN, 328, {}, 100, false, true, "EMBERS"},
      {"burn-up: the target burns", WMKINISESNBURN, stage::STRAWTARGET, {}, 100, false, true, "EMBERS"},
      {"burn-up: a coin, then the flame", WMKINISESNBURN, 202, {coin()}, 100, false, true, "EMBERS"},
      {"burn-up: the oil barrel burns away", WMKINISESNBURN, stage::OILDEBARREL, {}, 100, true, false},
      {"lift: nothing ends", WMTELEKINISES, 150, {}, 0, true, true},
      {"lift: a coin at the weapon", WMTELEKINISES, 202, {coin()}, 0, true, true},
      {"lift: the oil barrel too", WMTELEKINISES, stage::OILDEBARREL, {}, 0, true, true},
      {"lift: the target too", WMTELEKINISES, stage::STRAWTARGET, {}, 0, true, true},
      {"bubble: nothing scored", WMBUBBLEUP, 150, {}, 0, false, true},
      {"bubble: a coin, then the bubble", WMBUBBLEUP, 202, {coin()}, 0, false, true},
      {"bubble: the oil barrel too", WMBUBBLEUP, stage::OILDEBARREL, {}, 0, false, true},
      {"bubble: the target too", WMBUBBLEUP, stage::STRAWTARGET, {}, 0, false, true},
  };
  for (const ReactionCase& c : cases) check(c);
  // What the target became.
  const struct {
    int kind, partner, became;
  } changes[] = {{WMKINISESNBURN, 150, stage::TELEFLAMEPROP}, {WMKINISESNBURN, 202, stage::TELEFLAMEPROP},
                 {WMTELEKINISES, 150, 150},                   {WMBUBBLEUP, 150, stage::BUBBLEUP},
                 {WMBUBBLEUP, stage::OILDEBARREL, stage::BUBBLEUP}};
  // check() sees only that the id survives, so the new type is read here. The reference taken
  // before the step still serves after it because the target is changed in place, not replaced by
  // a new instance. The lift row expects 150 to stay 150.
  for (const auto& c : changes) {
    PartnersWorld t;
    t.start_empty();
    Instance& target = t.make(c.partner, kTargetX, kTargetY);
    t.weapon(kWeaponX, kWeaponY, c.kind);
    t.run(1);
    EXPECT_EQ(target.type, c.became) << c.kind << " " << c.partner;
  }
}

// The oil barrel under the burn-up kind: one orange burst at the weapon, no
// explosion, and the same weapon burns the next enemy.
TEST(KindReactions, TheBurnUpKindBurnsTheOilBarrelAwayAndFliesOn) {
  PartnersWorld t;
  World& w = t.start_empty();
  t.make(stage::OILDEBARREL, kTargetX, kTargetY);
  // Stands 100 to the right of the barrel, away from the first contact, so it burns only after the
  // weapon has been moved to it.
  const int next = t.make(150, 200, 100).id;
  Instance& weapon = t.weapon(kWeaponX, kWeaponY, obj::WMKINISESNBURN);
  t.run(1);
  // ASSERT leaves the test when the count is not 1, which keeps the reads of bursts[0] below
  // within the list.
  ASSERT_EQ(w.particles.bursts.size(), 1u);
  EXPECT_EQ(w.particles.bursts[0].kind, BurstKind::Explosion);
  // Read as red, green and blue, 255, 128, 0 is orange.
  EXPECT_EQ(w.particles.bursts[0].color, bgr(255, 128, 0));
  EXPECT_EQ(w.particles.bursts[0].x, kWeaponX);
  EXPECT_EQ(w.count(stage::EXPLODETOENEMY) + w.count(stage::EXPLODETOALL), 0);
  // 208 is 8 right of the next enemy at 200, the same offset the weapon had to the barrel. Writing
  // through the reference relies on this kind's weapon outliving the barrel.
  weapon.x = 208;
  t.run(1);
  EXPECT_EQ(w.find(next)->type, stage::TELEFLAMEPROP);
  // 100 for the barrel and 100 for the enemy.
  EXPECT_EQ(w.score, 200);
}

// The flame starts up at 8 keeping the target's gravity, and bursts once,
// 60 steps on, adding nothing.
TEST(KindReactions, TheFlameRisesKeepingGravityAndBurstsOnceAfterSixtySteps) {
  PartnersWorld t;
  World& w = t.start_empty();
  Instance& target = t.make(150, kTargetX, kTargetY);
  target.gravity = 0.5;
  t.weapon(kWeaponX, kWeaponY, obj::WMKINISESNBURN);
  t.run(1);
  ASSERT_EQ(target.type, stage::TELEFLAMEPROP);
  EXPECT_NEAR(target.direction(), 90, 1e-9);
  // Still 8 at the end of the step that made the flame. Had the gravity of 0.5 acted on the flame
  // within that same step, the speed would already read differently.
  EXPECT_NEAR(target.speed(), 8, 1e-9);
  EXPECT_EQ(target.gravity, 0.5);
  // Copied while the target is alive: the flame is gone at the end of the test, and from then on
  // only the id can be asked for.
  const int id = target.id;
  // The flame was made in the step before. After 59 more it is still there and the 60th ends it,
  // so the two runs fix its length from both sides.
  t.run(59);
  ASSERT_TRUE(w.find(id));
  EXPECT_TRUE(w.particles.bursts.empty());
  t.run(1);
  EXPECT_FALSE(w.find(id));
  ASSERT_EQ(w.particles.bursts.size(), 1u);
  EXPECT_EQ(w.particles.bursts[0].kind, BurstKind::Firework);
  // These 100 points came when the target caught fire; the burst leaves the score alone.
  EXPECT_EQ(w.score, 100);
}

// The lift sets the motion: sideways motion stops, and a second lift keeps 28.
TEST(KindReactions, TheLiftReplacesTheTargetsMotion) {
  PartnersWorld t;
  t.start_empty();
  Instance& target = t.make(150, kTargetX, kTargetY);
  // Sideways at 5, so there is a motion to replace: a lift that only added its own speed would
  // leave hspeed at 5.
  target.set_motion(0, 5);
  Instance& weapon = t.weapon(kWeaponX, kWeaponY, obj::WMTELEKINISES);
  t.run(1);
  EXPECT_NEAR(target.hspeed(), 0, 1e-9);
  EXPECT_NEAR(target.vspeed(), -28, 1e-9);
  weapon.x = target.x + 8, weapon.y = target.y + 4;
  t.run(1);
  EXPECT_NEAR(target.speed(), 28, 1e-9);
  EXPECT_NEAR(target.direction(), 90, 1e-9);
}

// A weapon that is no star outlives its lift: while it keeps on a coin
// carrier, the carrier drops a coin and is lifted again every step.
TEST(KindReactions, ALiftKeptOnACoinCarrierDropsACoinEveryStep) {
  PartnersWorld t;
  World& w = t.start_empty();
  Instance& carrier = t.make(221, kTargetX, kTargetY);
  Instance& weapon = t.weapon(kWeaponX, kWeaponY, obj::WMTELEKINISES);
  int coins = 0;
  for (int step = 1; step <= 3; ++step) {
    // The carrier moves before contact is tested, so the weapon is set where the carrier is about
    // to be. With the carrier at y 100 and a vspeed of -28 the weapon goes to 100 - 28 + 4 = 76,
    // which is 4 below the carrier's 72 after the move. Without the vspeed term it would lag 28
    // behind.
    weapon.x = carrier.x + 8, weapon.y = carrier.y + carrier.vspeed() + 4;  // where it is after moving
    t.run(1);
    // Counted afresh over the whole scene, so the totals have to be 1, 2 and 3: one new coin a
    // step, with the earlier ones still lying there.
    coins = 0;
    for (int type = obj::COINONE; type <= obj::COINTWOHUNDRED; ++type) coins += w.count(type);
    EXPECT_EQ(coins, step);
  }
  EXPECT_EQ(w.score, 0);
}

// Every thrown star in the scene goes at any lift; a star that lifts goes too.
TEST(KindReactions, ALiftTakesEveryTelekinesisStarOutOfPlay) {
  for (bool by_a_star : {false, true}) {
    PartnersWorld t;
    World& w = t.start_empty();
    // 300 right of and 200 below the target, so contact with the target cannot be what ends this
    // star.
    const int far_star = t.make(obj::WEAPONtelekinises, 400, 300).id;
    Instance& target = t.make(150, kTargetX, kTargetY);
    // Same place in both passes: once a thrown star, once a weapon that is merely given the lift
    // kind.
    const int weapon = by_a_star ? t.make(obj::WEAPONtelekinises, kWeaponX, kWeaponY).id
                                 : t.weapon(kWeaponX, kWeaponY, obj::WMTELEKINISES).id;
    t.run(1);
    EXPECT_FALSE(w.find(far_star)) << by_a_star;
    // Compares two truth values: the weapon has to be gone when it is a star and alive when it is
    // not.
    EXPECT_EQ(w.find(weapon) == nullptr, by_a_star) << by_a_star;
    EXPECT_NEAR(target.speed(), 28, 1e-9) << by_a_star;
    EXPECT_EQ(w.score, 0) << by_a_star;
  }
}

TEST(KindReactions, GoreProgramsOnOneOfTheirPartners) {
  using namespace obj;
  // The five objects of a full throw, all made at the weapon. Rows that expect a throw get them
  // through with().
  const Made thrown[] = {at_weapon(stage::BODYPIECEONE), at_weapon(stage::BODYPIECETWO),
                         at_weapon(stage::BODYPIECETHREE), at_weapon(stage::BODYPIECEFOUR),
                         at_weapon(stage::ENEMYBLOODSPLATTER)};
  // The list is taken by value, so appending to it leaves thrown unchanged for the next row.
  // with({coin()}) gives six entries, the coin and the five of the throw; check() counts each on
  // its own, so their order in the list proves nothing about the order of making.
  auto with = [&](std::vector<Made> first) {
    first.insert(first.end(), std::begin(thrown), std::end(thrown));
    return first;
  };
  // Unlike the piercing, thunder, fire, ice and vanishing weapons, the gore weapon is gone after
  // touching the oil barrel, while the barrel itself stays for now.
  const ReactionCase cases[] = {
      {"gore: a scream and the throw", WMBLOODGORE, 150, with({at_origin(stage::DEATHSCREAM)}), 100, false, false,
       "BLAHDEATH"},
      {"gore: the crow without the scream", WMBLOODGORE, 149, with({}), 100, false, false},
      {"gore: a coin, then the throw", WMBLOODGORE, 202, with({coin()}), 100, false, false},
      {"gore: the soldier vanishes in smoke", WMBLOODGORE, 1788, {}, 100, false, false},
      {"gore: the oil barrel spends it", WMBLOODGORE, stage::OILDEBARREL, {at_weapon(stage::EXPLODETOENEMY)}, 0, false,
       true},
      {"gore: the target breaks in purple", WMBLOODGORE, stage::STRAWTARGET,
       {at_target(stage::PURPLEEXPLODETOENEMY)}, 100, false, false},
  };
  for (const ReactionCase& c : cases) check(c);
}

// The throw starts at the weapon, wherever on the target it struck; the
// pieces fly at 6, two of them together.
TEST(KindReactions, GorePiecesStartAtTheWeaponOnALargeTargetStruckAtItsEdge) {
  PartnersWorld t;
  World& w = t.start_empty();
  t.make(328, 100, 100);
  // 28 right of and 26 below the target, so pieces made at the target's own position, (100, 100),
  // would fail the checks on x and y.
  t.weapon(128, 126, obj::WMBLOODGORE);
  t.run(1);
  const struct {
    int piece;
    // In degrees, with 0 to the right and 90 up: 160 is left and a little up, 180 straight left,
    // 340 right and a little down.
    double direction;
  } pieces[] = {{stage::BODYPIECEONE, 160}, {stage::BODYPIECETHREE, 180}, {stage::BODYPIECETWO, 340},
                {stage::BODYPIECEFOUR, 340}};
  for (const auto& p : pieces) {
    const Instance* i = w.first(p.piece);
    ASSERT_NE(i, nullptr) << p.piece;
    EXPECT_NEAR(i->speed(), 6, 1e-9) << p.piece;
    EXPECT_NEAR(i->direction(), p.direction, 1e-9) << p.piece;
    // Exact, because a piece has not moved yet in the step that makes it. BODYPIECETHREE, at 6 in
    // direction 180, would be at 122 after one move.
    EXPECT_EQ(i->x, 128) << p.piece;
    EXPECT_EQ(i->y, 126) << p.piece;
  }
  EXPECT_EQ(w.score, 100);
}

// One burst at the weapon: the gore kind's fourteen without remains, one in
// violet, and the ice kind's grey smoke by the bone.
TEST(KindReactions, BurstsInTheirColoursAtTheWeapon) {
  const struct {
    int kind, partner;
    BurstKind burst;
    int colour;
  } cases[] = {
      {obj::WMBLOODGORE, 279, BurstKind::Smoke, bgr(128, 255, 0)},
      {obj::WMBLOODGORE, 1789, BurstKind::Smoke, bgr(128, 255, 0)},
      {obj::WMBLOODGORE, 268, BurstKind::Smoke, bgr(128, 0, 255)},
      {obj::WMICE, 245, BurstKind::RisingSmoke, bgr(192, 192, 192)},
  };
  for (const auto& c : cases) {
    PartnersWorld t;
    World& w = t.start_empty();
    t.make(c.partner, kTargetX, kTargetY);
    t.weapon(kWeaponX, kWeaponY, c.kind);
    t.run(1);
    // This ends the whole test and not just the row, since bursts[0] cannot be read from an empty
    // list.
    ASSERT_EQ(w.particles.bursts.size(), 1u) << c.partner;
    const ParticleBurst& b = w.particles.bursts[0];
    EXPECT_EQ(b.color, c.colour) << c.partner;
    EXPECT_EQ(b.kind, c.burst) << c.partner;
    EXPECT_EQ(b.size, BurstSize::Medium) << c.partner;
    EXPECT_TRUE(b.above) << c.partner;
    EXPECT_EQ(b.x, kWeaponX) << c.partner;
    EXPECT_EQ(b.y, kWeaponY) << c.partner;
    // In the gore rows the burst takes the place of the throw, which would have brought a blood
    // splatter.
    EXPECT_EQ(w.count(stage::ENEMYBLOODSPLATTER), 0) << c.partner;
    EXPECT_EQ(w.score, 100) << c.partner;
  }
}

// A block made in mid-air hangs where the enemy was struck.
TEST(KindReactions, AnIceBlockHangsInMidAir) {
  PartnersWorld t;
  World& w = t.start_empty();
  Instance& flier = t.make(150, kTargetX, kTargetY);
  flier.set_motion(270, 5);
  // The flier falls 5 before contact is tested, from 100 to 105, so the weapon waits at 96 + 5 =
  // 101, the usual 4 above it.
  t.weapon(kWeaponX, kWeaponY + 5, obj::WMICE);
  t.run(1);
  const Instance* block = w.first(obj::ICEDENEMY);
  ASSERT_NE(block, nullptr);
  // Copied as numbers, because the block is looked up anew after the ten steps. A block that kept
  // the flier's speed of 5 would be 50 lower by then.
  const double x = block->x, y = block->y;
  t.run(10);
  ASSERT_NE(w.first(obj::ICEDENEMY), nullptr);
  EXPECT_EQ(w.first(obj::ICEDENEMY)->x, x);
  EXPECT_EQ(w.first(obj::ICEDENEMY)->y, y);
  EXPECT_EQ(w.score, 100);
}

// Passing: a partner the kind does not list is left as it is, and so is the weapon.
TEST(KindReactions, UnlistedPartnersAreUntouched) {
  using namespace obj;
  // After one step a pass looks the same as a contact that only counts, such as 338 under
  // WMDISAPPEAR: 0 points and both alive. A pair added here therefore has to be one the kind
  // really does not list.
  const struct {
    int kind, partner;
  } cases[] = {{WMNODISAPPEAR, 159}, {WMNODISAPPEAR, 339}, {WMNODISAPPEAR, 1788},
                 {WMBLUETHUNDER, 266}, {WMBLUETHUNDER, 338}, {WMFIRE, 270},        {WMFIRE, 339},
                 {WMFIRENODELETE, 159}, {WMFIRENODELETE, 267}, {WMFIRENODELETE, 329}, {WMBLOODGORE, 256},
                 {WMBLOODGORE, 338}, {WMBLOODGORE, 339}, {WMICE, 159},          {WMICE, 338},
                 {WMDISAPPEAR, 267}, {WMDISAPPEAR, 329}, {WMKINISESNBURN, 235}, {WMKINISESNBURN, 338},
                 {WMTELEKINISES, 203}, {WMTELEKINISES, 262}, {WMBUBBLEUP, 262},    {WMBUBBLEUP, stage::TNTBOMB}};
  for (const auto& c : cases) check({"unlisted", c.kind, c.partner, {}, 0, true, true});
}

// The coin appears at the weapon before anything else the reaction makes.
TEST(KindReactions, CoinCarriersDropOneCoinFirst) {
  for (int kind : {obj::WM, obj::WMNODISAPPEAR, obj::WMBLUETHUNDER, obj::WMFIRE, obj::WMFIRENODELETE, obj::WMBLOODGORE,
                   obj::WMICE, obj::WMDISAPPEAR, obj::WMKINISESNBURN, obj::WMTELEKINISES, obj::WMBUBBLEUP}) {
    PartnersWorld t;
    World& w = t.start_empty();
    t.make(221, kTargetX, kTargetY);
    // The weapon is the last instance laid and ids grow as instances are made, so a higher id
    // belongs to something made during the step.
    const int weapon = t.weapon(kWeaponX, kWeaponY, kind).id;
    t.run(1);
    int coins = 0, first_made = 0, first_id = 0;
    for (int type = obj::COINONE; type <= obj::COINTWOHUNDRED; ++type) coins += t.count_near(type, kWeaponX, kWeaponY);
    // Finds the lowest such id among the living, in whatever order instances() lists them; a
    // first_id of 0 means none found yet. With the weapon at 7, a coin at 8 and blood at 9, it
    // ends on 8 and the coin's type.
    for (const Instance* i : w.instances())
      if (i->alive && i->id > weapon && (!first_id || i->id < first_id)) first_id = i->id, first_made = i->type;
    EXPECT_EQ(coins, 1) << kind;
    EXPECT_GE(first_made, obj::COINONE) << kind;
    EXPECT_LE(first_made, obj::COINTWOHUNDRED) << kind;
  }
}

// The kinds that leave the oil barrel to an explosion at the weapon: one
// explosion a step until one reaches the barrel, then the series ends; the
// weapon lives on and the barrel scores nothing.
TEST(KindReactions, TheOilBarrelSeriesEndsWhenAnExplosionReachesTheBarrel) {
  for (int kind : {obj::WMNODISAPPEAR, obj::WMBLUETHUNDER, obj::WMFIRENODELETE, obj::WMFIRE, obj::WMICE,
                   obj::WMDISAPPEAR}) {
    PartnersWorld t;
    World& w = t.start_empty();
    t.make(stage::OILDEBARREL, kTargetX, kTargetY);
    const int weapon = t.weapon(kWeaponX, kWeaponY, kind).id;
    t.run(1);
    EXPECT_EQ(w.count(stage::EXPLODETOENEMY), 1) << kind;
    // The barrel need not go at once: an explosion has to reach it first, and by the end of the
    // fourth step one must have done so.
    t.run(3);
    EXPECT_EQ(w.count(stage::OILDEBARREL), 0) << kind;
    // Counts the explosions present now, not all that were made. Older ones may end during the
    // next two steps, so the number may fall; a rise would mean the series went on.
    const int made = w.count(stage::EXPLODETOENEMY);
    t.run(2);
    EXPECT_LE(w.count(stage::EXPLODETOENEMY), made) << "no more explosions " << kind;
    // Holds for the thunder, fire, ice and vanishing weapons too, although those end when they
    // kill an enemy.
    EXPECT_TRUE(w.find(weapon)) << kind;
    EXPECT_EQ(w.score, 0) << kind;
  }
}

// A thunder kill ends every lightning flash in the scene; the shared
// reactions leave them showing.
TEST(KindReactions, ThunderKillsEndTheFlashesTheSharedReactionsDoNot) {
  const struct {
    int partner;
    bool flash_after;
  } cases[] = {{149, false}, {163, false}, {218, false}, {202, false}, {stage::TNTBOMB, true}, {obj::SNOWFLY, true}};
  for (const auto& c : cases) {
    PartnersWorld t;
    World& w = t.start_empty();
    // Two flashes, so that a reaction ending just one of them is noticed.
    w.create(stage::THUNDERFLASH, 0, 0);
    w.create(stage::THUNDERFLASH, 0, 0);
    t.make(c.partner, kTargetX, kTargetY);
    t.weapon(kWeaponX, kWeaponY, obj::WMBLUETHUNDER);
    t.run(1);
    // A single flash left over fails in either case: the count of 1 breaks this line when both
    // should stay and the next one when both should go.
    EXPECT_EQ(w.count(stage::THUNDERFLASH) == 2, c.flash_after) << c.partner;
    EXPECT_EQ(w.count(stage::THUNDERFLASH) == 0, !c.flash_after) << c.partner;
  }
}

}  // namespace
}  // namespace veldra
