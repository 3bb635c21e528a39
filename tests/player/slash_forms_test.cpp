// The first warrior's slash: the change into the slash form and back, the
// mark it leaves, chaining, refusals, the slash's own landings, the bound on
// marks and the shake rest position kept through a quake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_fixture.hpp"
#include "player/hurt.hpp"
#include "player/slash.hpp"
#include "roster/slashes.hpp"
#include "stage/objects.hpp"

namespace veldra {
namespace {

using test::placed;

constexpr int kSlashFrames = 6;  // the slash animation's length, so the slash's duration in steps

// The play stage with the slash forms and marks, their sprites sized like the
// warrior's (origin at the feet), and a bare quake controller that shakes nothing.
struct SlashWorld : test::PlayWorld {
  SlashWorld() {
    slash_sprites(kSlashFrames);
    install_slashes(assets);
    for (const char* s : {"coinone", "cointen", "coinfifty", "coinhundred", "cointwohundred", "pointshundreditem",
                          "pointsfivehundreditem", "pointsthousanditem", "continueitem", "extralifeitem",
                          "healthfull"})
      sprite(s, 16, 16, 8, 8);
    type(stage::CONTROLQUAKE, "CONTROLQUAKE");
  }
  World& stand(double pone = 0, double direc = 1) {
    World& w = play({placed("MAINFLOORSOLID", 0, 500, 40, 1), placed("PLAYERDUMMY", 100, 500)}, pone);
    w.g.direc = direc;
    return w;
  }
  // One step with X held, then X released.
  void slash_once() {
    pad().button[3] = true;
    w().step();
    pad().button[3] = false;
  }
  int type() { return warrior().type; }
  using test::PlayWorld::type;
};

struct FormCase {
  double pone, direc;
  int form, mark, warrior;
};

constexpr FormCase kForms[] = {
    {0, 1, obj::MERCILESSSLASHR, obj::MERCMARKR, obj::MERCILESS},
    {0, -1, obj::MERCILESSSLASHL, obj::MERCMARKL, obj::MERCILESS},
    {1, 1, obj::MERCILESSALTSLASHR, obj::ALTMERCMARKR, obj::MERCILESSALT},
    {1, -1, obj::MERCILESSALTSLASHL, obj::ALTMERCMARKL, obj::MERCILESSALT},
};

TEST(CorePlaySlash, TurnsIntoTheFormOfItsSideLeavesItsMarkAndTurnsBack) {
  for (const FormCase& c : kForms) {
    SlashWorld t;
    World& w = t.stand(c.pone, c.direc);
    const double x = t.warrior().x, y = t.warrior().y;
    t.slash_once();
    ASSERT_EQ(t.type(), c.form) << c.form;
    EXPECT_EQ(w.views[0].follow, c.form);
    EXPECT_EQ(w.g.okswing, 0);
    EXPECT_EQ(w.g.swing, 1);
    ASSERT_EQ(w.count(c.mark), 1) << c.form;
    EXPECT_DOUBLE_EQ(w.first(c.mark)->x, x);
    EXPECT_DOUBLE_EQ(w.first(c.mark)->y, y);
    EXPECT_TRUE(w.types().is_a(c.form, obj::PLAYERDUMMY));  // every read of the player finds the slash

    // What the warrior's creation resets on the way back.
    w.g.hurtme = 0, w.g.okshoot = 0, w.g.enemygothit = 2, w.g.fallndie = 0;
    t.run(kSlashFrames - 2);
    EXPECT_EQ(t.type(), c.form) << "the slash lasts its animation";
    w.step();
    EXPECT_EQ(t.type(), c.warrior) << c.form;
    EXPECT_EQ(w.views[0].follow, c.warrior);
    EXPECT_EQ(w.g.okswing, 1);
    EXPECT_EQ(w.g.swing, 0);
    EXPECT_EQ(w.g.hurtme, 1) << "hurtable again after every slash";
    EXPECT_EQ(w.g.okshoot, 1) << "an unfinished throw cooldown ends";
    EXPECT_EQ(w.g.enemygothit, 0) << "an open stomp chain is dropped";
    EXPECT_EQ(w.count(c.mark), 1) << "the mark stays where the slash made it";
  }
}

TEST(CorePlaySlash, HeldXChainsSlashesTheStepAfterEachEnds) {
  SlashWorld t;
  World& w = t.stand();
  t.pad().button[3] = true;
  for (int slash = 1; slash <= 3; ++slash) {
    w.step();
    EXPECT_EQ(t.type(), obj::MERCILESSSLASHR) << slash;
    EXPECT_EQ(w.count(obj::MERCMARKR), slash);
    t.run(kSlashFrames - 1);
    EXPECT_EQ(t.type(), obj::MERCILESS) << slash;
  }
}

struct RefusalCase {
  const char* what;
  double direc;
  bool hanging, in_air;
  bool throws, slashes;
};

TEST(CorePlaySlash, FacingAndClimbingGateTheAttacks) {
  const RefusalCase cases[] = {
      {"never turned", 0, false, false, false, false},
      {"never turned, in the air", 0, false, true, false, false},
      {"hanging on a climb", 1, true, false, true, false},
      {"in a jump", -1, false, true, true, true},
      {"standing, both at once: the throw, then the slash", 1, false, false, true, true},
  };
  for (const RefusalCase& c : cases) {
    SlashWorld t;
    std::vector<PlacedInstance> scene = {placed("PLAYERDUMMY", 100, c.in_air ? 300 : 500)};
    if (!c.in_air) scene.push_back(placed("MAINFLOORSOLID", 0, 500, 40, 1));
    if (c.hanging) scene.push_back(placed("CLIMBZONE", 80, 420, 1, 4));
    World& w = t.play(scene);
    w.g.direc = c.direc;
    t.pad().up = c.hanging;
    t.pad().button[2] = t.pad().button[3] = true;
    w.step();
    EXPECT_EQ(w.exists(obj::WEAPONphoenixballR) || w.exists(obj::WEAPONphoenixballL), c.throws) << c.what;
    EXPECT_EQ(w.types().is_a(t.type(), obj::MERCILESS), !c.slashes) << c.what;
    EXPECT_EQ(w.g.okswing, c.slashes ? 0 : 1) << c.what;
    EXPECT_EQ(w.g.okshoot, c.throws ? 0 : 1) << c.what;
  }
}

struct AirCase {
  const char* what;
  double y, vspeed;
  bool lands;
};

// A slash started in the air goes on under the kept gravity; it lands on a
// jump-through floor only falling onto it, and its landings bank nothing.
TEST(CorePlaySlash, SlashInTheAirLandsOnlyFromAboveAndBanksNothing) {
  const AirCase cases[] = {{"falling onto the floor", 480, 10, true}, {"rising through it", 530, -10, false}};
  for (const AirCase& c : cases) {
    SlashWorld t;
    World& w = t.play({placed("MAINFLOOR", 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 200)});
    w.g.direc = 1;
    t.warrior().y = c.y;
    t.warrior().set_vspeed(c.vspeed);
    w.g.jumpok = 0, w.g.jump = 1, w.g.newcomboscore = 500, w.g.enemygothit = 3;
    w.score = 0;
    t.slash_once();
    ASSERT_EQ(t.type(), obj::MERCILESSSLASHR) << c.what;
    t.warrior().alarm[3] = -1;
    w.step();
    w.step();
    EXPECT_EQ(t.type(), obj::MERCILESSSLASHR) << c.what;
    EXPECT_EQ(t.warrior().y == 500 && t.warrior().vspeed() == 0, c.lands) << c.what;
    EXPECT_EQ(w.g.jumpok, 1) << c.what << ": every contact re-arms the jump";
    EXPECT_EQ(w.g.jump, 0) << c.what;
    EXPECT_EQ(w.score, 0) << c.what;
    EXPECT_EQ(w.g.newcomboscore, 500) << c.what;
    EXPECT_EQ(t.warrior().alarm[3], -1) << c.what << ": no combo timer";
  }
}

// A slash started on a ridden floor is not carried by it: it keeps the
// gravity 0 and vertical speed 0 that riding set, whichever kinds the riding
// test checks after the one underfoot, and stays at the height it began.
TEST(CorePlaySlash, ASlashStartedOnARiddenFloorStaysWhereItBegan) {
  for (const char* kind : {"RIVERMOVINGFLOOR", "MOVINGFLOOR", "HMOVLIGHTFLOOR", "ICEEMOVPLATFORM", "VMOVLIGHTFLOOR",
                           "VERTGLACIER", "VMOVINGFLOOR", "TURTLEGOD"}) {
    SlashWorld t;
    World& w = t.play({placed(kind, 60, 500), placed("PLAYERDUMMY", 100, 502)});
    w.g.direc = 1;
    t.run(2);
    t.slash_once();
    ASSERT_EQ(t.type(), obj::MERCILESSSLASHR) << kind;
    const double y = t.warrior().y;
    t.run(kSlashFrames - 2);
    ASSERT_EQ(t.type(), obj::MERCILESSSLASHR) << kind;
    EXPECT_DOUBLE_EQ(t.warrior().y, y) << kind;
    EXPECT_EQ(t.warrior().gravity, 0) << kind;
    EXPECT_EQ(t.warrior().vspeed(), 0) << kind;
  }
}

// While the slash lasts nothing is collected; the warrior it turns back into
// takes what it still stands on.
TEST(CorePlaySlash, ASlashCollectsNothing) {
  for (int pickup : {obj::COINONE, obj::COINTEN, obj::COINFIFTY, obj::COINHUNDRED, obj::COINTWOHUNDRED,
                     obj::POINTSHUNDREDITEM, obj::POINTSFIVEHUNDREDITEM, obj::POINTSTHOUSANDITEM, obj::CONTINUEITEM,
                     obj::EXTRALIFEITEM, obj::HEALTHFULL}) {
    SlashWorld t;
    World& w = t.stand();
    w.g.healthpone = 50;
    t.slash_once();
    ASSERT_EQ(t.type(), obj::MERCILESSSLASHR);
    const GameState before = w.g;
    w.create(pickup, t.warrior().x, t.warrior().y - 32);
    t.run(kSlashFrames - 2);
    EXPECT_EQ(w.count(pickup), 1) << w.types().name_of(pickup);
    EXPECT_EQ(w.score, 0) << w.types().name_of(pickup);
    EXPECT_EQ(w.g.coins, before.coins) << w.types().name_of(pickup);
    EXPECT_EQ(w.g.unocontinue, before.unocontinue) << w.types().name_of(pickup);
    EXPECT_EQ(w.g.ponelives, before.ponelives) << w.types().name_of(pickup);
    EXPECT_EQ(w.g.healthpone, 50) << w.types().name_of(pickup);
    t.run(2);
    ASSERT_EQ(t.type(), obj::MERCILESS);
    EXPECT_EQ(w.count(pickup), 0) << w.types().name_of(pickup) << " is the warrior's to take";
  }
}

// A slash that comes in with the warrior's animation stopped (hanging still,
// then letting go) still plays and ends.
TEST(CorePlaySlash, StartsFromTheFirstFrameWhateverTheWarriorShowed) {
  SlashWorld t;
  World& w = t.stand();
  t.warrior().image_speed = 0;
  t.warrior().image_index = 3;
  t.slash_once();
  EXPECT_DOUBLE_EQ(t.warrior().image_index, 1);
  t.run(kSlashFrames - 1);
  EXPECT_EQ(t.type(), obj::MERCILESS);
  (void)w;
}

// Chained slashes in one place would leave a mark each for ever; the oldest
// go past the limit, and marks of other types are left alone.
TEST(CorePlaySlash, MarksAreBoundedOldestFirst) {
  SlashWorld t;
  World& w = t.stand();
  const int other_id = w.create(obj::ALTMERCMARKR, 50, 500)->id;
  t.pad().button[3] = true;
  w.step();
  const int first_mark = w.first(obj::MERCMARKR)->id;
  int newest = first_mark;
  for (int i = 1; i < kMarkLimit + 5; ++i) {
    t.run(kSlashFrames);
    w.for_each(obj::MERCMARKR, [&](Instance& m) { newest = std::max(newest, m.id); });
  }
  EXPECT_EQ(w.count(obj::MERCMARKR), kMarkLimit);
  EXPECT_GT(w.first(obj::MERCMARKR)->id, first_mark);
  bool newest_kept = false;
  w.for_each(obj::MERCMARKR, [&](Instance& m) { newest_kept |= m.id == newest; });
  EXPECT_TRUE(newest_kept);
  ASSERT_EQ(w.count(obj::ALTMERCMARKR), 1);
  EXPECT_EQ(w.first(obj::ALTMERCMARKR)->id, other_id);
}

struct ShakeCase {
  const char* what;
  bool quake;
  double stored_x, stored_y;
};

// The rest position is stored by every creation of a warrior form, but never
// while a quake is shaking the port.
TEST(CorePlaySlash, ShakeRestIsStoredOnlyWhileNoQuakeRuns) {
  const ShakeCase cases[] = {{"no quake", false, 20, 15}, {"during a quake", true, 7, 9}};
  for (const ShakeCase& c : cases) {
    SlashWorld t;
    World& w = t.stand();
    w.g.defaultshake_x = 7, w.g.defaultshake_y = 9;
    if (c.quake) w.create(stage::CONTROLQUAKE, 0, 0);
    w.views[0].port_x = 20, w.views[0].port_y = 15;
    t.slash_once();
    t.run(kSlashFrames - 1);
    ASSERT_EQ(t.type(), obj::MERCILESS) << c.what;
    EXPECT_DOUBLE_EQ(w.g.defaultshake_x, c.stored_x) << c.what;
    EXPECT_DOUBLE_EQ(w.g.defaultshake_y, c.stored_y) << c.what;
  }
}

struct ThrowRunCase {
  const char* what;
  int slash_frame;  // the one frame X is held as well, 0 for none
  std::vector<int> throw_frames;
};

// B held throughout: one weapon every 20 steps; a slash that ends during the
// cooldown makes the warrior ready at once, and the cooldown starts over.
TEST(CorePlayThrow, HeldBThrowsEveryCooldownAndASlashEndsTheCooldown) {
  const ThrowRunCase cases[] = {
      {"B alone", 0, {1, 21, 41}},
      {"a slash during the cooldown", 2, {1, 2 + kSlashFrames, 2 + kSlashFrames + 20}},
  };
  for (const ThrowRunCase& c : cases) {
    SlashWorld t;
    World& w = t.stand();
    t.pad().button[2] = true;
    std::vector<int> thrown;
    for (int frame = 1; frame <= 45; ++frame) {
      t.pad().button[3] = frame == c.slash_frame;
      w.step();
      if (t.heard("LAZER")) thrown.push_back(frame);
    }
    EXPECT_EQ(thrown, c.throw_frames) << c.what;
  }
}

// The slash's end makes the player hurtable at once; the flash of the hit
// in progress goes on tinting the player and costs nothing more.
TEST(CorePlaySlash, ASlashDuringTheHitFlashReopensTheGateWhileTheFlashGoesOn) {
  SlashWorld t;
  World& w = t.stand();
  w.create(obj::HURTS, 0, 0);
  w.g.hurtme = 0;
  t.slash_once();
  ASSERT_EQ(t.type(), obj::MERCILESSSLASHR);
  EXPECT_EQ(w.g.healthpone, 90);
  EXPECT_EQ(w.g.hurtme, 0);
  t.run(kSlashFrames - 1);
  ASSERT_EQ(t.type(), obj::MERCILESS);
  EXPECT_EQ(w.g.hurtme, 1);
  bool red_again = false;
  for (int f = kSlashFrames; f <= static_cast<int>(kHitFlashTimes[7]); ++f) {
    w.step();
    red_again |= t.warrior().image_blend == bgr(255, 0, 0);
  }
  EXPECT_TRUE(red_again) << "the flash goes on after the slash";
  EXPECT_EQ(t.warrior().image_blend, bgr(255, 255, 255));
  EXPECT_EQ(w.g.healthpone, 90);
}

// The alternate costume is the first warrior again; these are its only
// differences (its slash forms and marks are in kForms above).
struct CostumeCreationCase {
  double pone;
  int number;
  bool wakes_bodies;
  double still_after;  // `still` was 0 before the creation
};

TEST(CorePlayCostumes, CreationDiffersInWakingTheBodiesAndStandingStill) {
  const CostumeCreationCase cases[] = {{0, obj::MERCILESS, true, 0}, {1, obj::MERCILESSALT, false, 1}};
  for (const CostumeCreationCase& c : cases) {
    SlashWorld t;
    World& w = t.stand(c.pone);
    Instance& s = t.warrior();
    w.g.still = 0;
    w.views[0].follow = -1;
    w.deactivate_type(obj::PLAYERDUMMY);
    w.change(s, s.type, true);  // the creation, as after a slash or a thaw
    EXPECT_EQ(s.active, c.wakes_bodies) << c.number;
    EXPECT_EQ(w.g.still, c.still_after) << c.number;
    EXPECT_EQ(w.views[0].follow, c.number);
  }
}

struct CostumeSpriteCase {
  const char* what;
  double direc;
  bool left, right, up, a, b, climb_zone;
  const char* shown[2];  // the first warrior's, the alternate costume's
};

constexpr CostumeSpriteCase kCostumeSprites[] = {
    {"standing right", 1, false, false, false, false, false, false, {"mercilessR", "mercilessRAlt"}},
    {"standing left", -1, false, false, false, false, false, false, {"mercilessL", "mercilessLAlt"}},
    {"walking right", 1, false, true, false, false, false, false, {"mercilesswalkR", "mercilessRwalkalt"}},
    {"walking left", -1, true, false, false, false, false, false, {"mercilesswalkL", "mercilessLwalkalt"}},
    {"jumping right", 1, false, true, false, true, false, false, {"mercilessflipR", "mercilessaltflipR"}},
    {"jumping left", -1, true, false, false, true, false, false, {"mercilessflipL", "mercilessaltflipL"}},
    {"climbing", 1, false, false, true, false, false, true, {"mercilessclimb", "mercilessaltclimb"}},
    {"throwing right", 1, false, false, false, false, true, false, {"mercilessshootR", "mercilessshootRalt"}},
    {"throwing left", -1, false, false, false, false, true, false, {"mercilessshootL", "mercilessshootLalt"}},
};

TEST(CorePlayCostumes, EachCostumeShowsItsOwnSpriteInEveryPose) {
  for (const CostumeSpriteCase& c : kCostumeSprites) {
    for (int costume = 0; costume < 2; ++costume) {
      SlashWorld t;
      std::vector<PlacedInstance> scene = {placed("MAINFLOORSOLID", 0, 500, 40, 1), placed("PLAYERDUMMY", 100, 500)};
      if (c.climb_zone) scene.push_back(placed("CLIMBZONE", 84, 244, 1, 8));
      World& w = t.play(scene, costume);
      w.g.direc = c.direc;
      t.pad().left = c.left, t.pad().right = c.right, t.pad().up = c.up;
      t.pad().button[1] = c.a, t.pad().button[2] = c.b;
      w.step();
      EXPECT_EQ(w.assets.sprites[t.warrior().sprite].name, c.shown[costume]) << c.what << ", costume " << costume;
    }
  }
}

}  // namespace
}  // namespace veldra
