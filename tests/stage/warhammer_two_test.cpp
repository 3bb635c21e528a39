// The second Warhammer stage as shipped: it loads with every object known,
// starts its music, its traps and barrels act as a warrior walks through, and
// its walkers keep to their pens while the warrior stands.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/objects.hpp"
#include "stage/objects.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

using test::shipped_assets;

// The castle approach ends where the stairs to the high road begin.
constexpr double kCastleApproachEnd = 3904;

TEST(StageWarhammerTwo, LoadsStartsItsMusicAndItsElementsAct) {
  Assets& assets = shipped_assets();
  ASSERT_TRUE(assets.scenes.find("WARHAMMERTWO"));
  World w(assets, 5);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERTWO"));
  for (const std::string& m : w.log) EXPECT_EQ(m.find("unknown object type"), std::string::npos) << m;
  EXPECT_TRUE(w.sound.looping().count("warhammer"));
  EXPECT_TRUE(w.sound.looping().count("CROWSACREEP"));

  w.step();
  // The dropped oil barrel comes to rest on the other one (the castle approach's pair; the gallery past the
  // last pit has one of its own).
  for (int i = 0; i < 120; ++i) w.step();
  std::vector<double> barrel_tops;
  w.for_each(stage::OILDEBARREL, [&](Instance& b) {
    if (b.x < kCastleApproachEnd) barrel_tops.push_back(w.box_of(b).top);
  });
  ASSERT_EQ(barrel_tops.size(), 2u);
  EXPECT_EQ(std::abs(barrel_tops[0] - barrel_tops[1]), 32);

  // Walking right sets off the ice spike above the path.
  w.input.pad[0].right = true;
  int spike = -1;
  w.for_each(stage::ICESPIKE, [&](Instance& s) {
    if (s.x < kCastleApproachEnd) spike = s.id;
  });
  auto hanging = [&] { return w.find(spike) && w.find(spike)->type == stage::ICESPIKE; };
  ASSERT_TRUE(hanging());
  for (int i = 0; i < 400 && hanging(); ++i) w.step();
  EXPECT_FALSE(hanging()) << "the warrior passing below sets the spike off";
}

// Spikes and most fire hurt a warrior they touch, as members of the hurting
// enemy kind: one ordinary hit, then the gate stays shut.
TEST(StageWarhammerTwo, HazardsOfTheHurtingKindHurtTheWarrior) {
  Assets& assets = shipped_assets();
  for (int hazard : {stage::ICESPIKEFALL, stage::SPIKEUNDERFALL, stage::FIRESPINNER, stage::DRAGBREATHL,
                     stage::BLSKULLS, stage::FIREFROMSKY}) {
    World w(assets, 5);
    w.input.pad[0].connected = true;
    ASSERT_TRUE(w.start_scene("WARHAMMERTWO"));
    w.step();
    Instance* warrior = w.first(stage::PLAYERDUMMY);
    ASSERT_NE(warrior, nullptr);
    w.g.direc = 1;
    Instance* h = w.create(hazard, warrior->x, warrior->y - 32);
    h->set_motion(0, 0);
    for (int i = 0; i < 3; ++i) w.step();
    EXPECT_EQ(w.g.healthpone, 90) << assets.types.name_of(hazard);
    EXPECT_EQ(w.g.hurtme, 0) << assets.types.name_of(hazard);
  }
}

// The stage's walkers with the warrior standing at the start: the gremlin's
// wait and the rider's gallop at step 40, the goat turned back by the enemy
// wall that the knight walks through at its marker speed, and the ghastly
// coming back in at the left edge at the height it was placed at.
TEST(StageWarhammerTwo, WalkersShowTheirRowsInTheirPens) {
  World w(shipped_assets(), 5);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERTWO"));
  Instance* gremlin = w.first(obj::DESERTGREMLIN);
  Instance* rider = w.first(obj::HORSEANDMAN);
  Instance* goat = w.first(obj::GOATZ);
  Instance* knight = w.first(obj::HELLKNIGHT);
  Instance* ghastly = w.first(obj::GHASTLY);
  const Instance* wall = w.first(obj::ENEMYWALL);
  ASSERT_TRUE(gremlin && rider && goat && knight && ghastly && wall);
  const double gremlin_x = gremlin->x, ghastly_x = ghastly->x, ghastly_y = ghastly->y;

  struct Moment {
    int step;
    double gremlin_hspeed, rider_hspeed;
  };
  // The rider reaches its end marker at step 55, which slows it to 6.
  constexpr Moment kMoments[] = {{39, 0, -6}, {40, 6, -12}, {54, 6, -12}, {60, 6, 6}};
  bool goat_turned_at_the_wall = false, knight_past_the_wall = false;
  double knight_fastest = 0;
  for (int step = 1; step <= 1300; ++step) {
    w.step();
    for (const Moment& m : kMoments) {
      if (m.step != step) continue;
      SCOPED_TRACE(step);
      EXPECT_EQ(gremlin->hspeed(), m.gremlin_hspeed);
      EXPECT_DOUBLE_EQ(rider->hspeed(), m.rider_hspeed);
      if (m.gremlin_hspeed == 0) {
        EXPECT_EQ(gremlin->x, gremlin_x) << "the gremlin stands";
      }
    }
    ASSERT_LT(goat->x, wall->x) << "the goat never crosses the wall, step " << step;
    goat_turned_at_the_wall |= goat->hspeed() < 0 && w.box_of(*goat).right > wall->x;
    knight_past_the_wall |= w.box_of(*knight).left > wall->x + 4;
    knight_fastest = std::max(knight_fastest, std::abs(knight->hspeed()));
    ASSERT_EQ(ghastly->y, ghastly_y) << "the ghastly keeps its height, step " << step;
  }
  EXPECT_TRUE(goat_turned_at_the_wall);
  EXPECT_TRUE(knight_past_the_wall) << "the knight walks through the wall";
  EXPECT_EQ(knight_fastest, 12);
  EXPECT_LT(ghastly->x, ghastly_x) << "the ghastly left by the right edge and came back in at the left";
  EXPECT_TRUE(w.exists(obj::HORSEANDMAN) && w.exists(obj::DESERTGREMLIN) && w.exists(obj::GOATZ) &&
              w.exists(obj::HELLKNIGHT) && w.exists(obj::GHASTLY));
}

// The later lands' ground enemies on their ledge with the warrior standing at
// the start: each keeps to its own pen and stays on the ledge, and none of
// them sees the warrior, so none fires or lays.
TEST(StageWarhammerTwo, TheLedgesGroundEnemiesKeepToTheirPens) {
  World w(shipped_assets(), 5);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERTWO"));
  struct Pen {
    int type;
    double left, right;
  } pens[] = {{obj::HUNTER, 8300, 8580}, {obj::POLARBEAR, 8580, 8860}, {obj::PENGUINOKING, 8860, 9160}};
  for (int step = 1; step <= 600; ++step) {
    w.step();
    for (const Pen& p : pens) {
      const Instance* e = w.first(p.type);
      ASSERT_NE(e, nullptr) << w.types().name_of(p.type);
      const Box b = w.box_of(*e);
      ASSERT_GE(b.left, p.left - 12) << w.types().name_of(p.type) << ", step " << step;
      ASSERT_LE(b.right, p.right + 12) << w.types().name_of(p.type) << ", step " << step;
      ASSERT_EQ(b.bottom, 738) << "standing 2 px into the ledge";
    }
  }
  EXPECT_FALSE(w.exists(obj::SHOT1035));
  EXPECT_FALSE(w.exists(obj::LARGEEGGWEAPON));
}

// The weapons' gallery past the last pit, met as the first warrior meets it:
// a ball thrown from the road (20 px above the feet) sets off the oil barrel
// once the torso paces just past it, and kills the emerald priest; a slash made
// standing before the low icicle, or a ball thrown 30 px into a jump, makes it
// fall; a ball thrown 100 px into a jump meets the snow creature drifting in.
struct GalleryCase {
  const char* what;
  int target;
  bool slash;
  double rise;  // how far above the road the weapon starts
  long long score;
};

class StageWarhammerTwoGallery : public ::testing::TestWithParam<GalleryCase> {};
void PrintTo(const GalleryCase& row, std::ostream* os) { *os << row.what; }

TEST_P(StageWarhammerTwoGallery, AnswersTheWarriorsWeapons) {
  const GalleryCase& k = GetParam();
  constexpr double kRoad = 860, kLastPitEnd = 9936;
  World w(shipped_assets(), 5);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERTWO"));
  w.step();
  // The view stays at the start, far from the gallery: the ball is let fly by the scene's edges alone.
  w.views_enabled = false;
  Instance* target = nullptr;
  w.for_each(k.target, [&](Instance& i) {
    if (i.x > kLastPitEnd) target = &i;
  });
  ASSERT_NE(target, nullptr);
  const int id = target->id;
  Instance* torso = w.first(obj::MRCRAWLY);
  ASSERT_NE(torso, nullptr);
  const int torso_id = torso->id;
  // The torso just past the barrel, so the ball meets the barrel first.
  auto beside = [&] { return torso->x > target->x + 8 && torso->x < target->x + 40; };
  if (k.target == stage::OILDEBARREL)
    for (int i = 0; i < 400 && !beside(); ++i) w.step();
  if (k.slash)
    w.create(obj::MERCMARKR, target->x - 30, kRoad);
  else
    w.create_moving(obj::WEAPONphoenixballR, target->x - 50, kRoad - 20 - k.rise, 30, 0);
  bool fell = false;
  for (int i = 0; i < 8; ++i) {
    w.step();
    fell |= w.find(id) && w.find(id)->type == stage::ICESPIKEFALL;
  }
  EXPECT_EQ(fell, k.target == stage::ICESPIKE);
  EXPECT_EQ(w.find(id) != nullptr && w.find(id)->type == k.target, false) << "the weapon reached it";
  EXPECT_EQ(w.find(torso_id) == nullptr, k.target == stage::OILDEBARREL) << "the barrel's blast takes the torso";
  EXPECT_EQ(w.score, k.score);
  EXPECT_FALSE(w.exists(obj::MERCMARKR) && k.target != stage::ICESPIKE) << "the weapon is spent";
}

INSTANTIATE_TEST_SUITE_P(
    StageRows, StageWarhammerTwoGallery,
    ::testing::Values(GalleryCase{"OilBarrelAndTorso", stage::OILDEBARREL, false, 0, 200},
                      GalleryCase{"PriestWithoutRemains", obj::EMPRIEST, false, 0, 100},
                      GalleryCase{"IcicleSlashed", stage::ICESPIKE, true, 0, 0},
                      GalleryCase{"IcicleThrownAtFromAJump", stage::ICESPIKE, false, 30, 0},
                      GalleryCase{"SnowCreatureFromAJump", obj::SNOWFLY, false, 100, 0}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace veldra
