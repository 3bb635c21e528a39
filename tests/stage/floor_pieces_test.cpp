// The floor pieces with code, met by plain stand-ins for the warrior, its
// slash forms, the falling ice spike and the fuse bomb.
#include <gtest/gtest.h>

#include <cmath>

#include "player/objects.hpp"
#include "row_names.hpp"
#include "stage/floor_objects.hpp"
#include "stage/floors.hpp"
#include "stage/objects.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

struct PieceWorld {
  test::TestWorld tw;
  PieceWorld() {
    for (const char* s : {"warrior", "rocblu", "dungeonblock", "purplefloor", "purplefloorone", "rubblemoving",
                          "solidice", "spike"})
      tw.sprite(s, 32, 32);
    tw.type(obj::PLAYERDUMMY, "PLAYERDUMMY").sprite("warrior");
    // The slash forms are forms of the player.
    tw.type(obj::MERCILESSSLASHL, "MERCILESSSLASHL").parent(obj::PLAYERDUMMY).sprite("warrior");
    tw.type(obj::MERCILESSSLASHR, "MERCILESSSLASHR").parent(obj::PLAYERDUMMY).sprite("warrior");
    tw.type(stage::ICESPIKEFALL, "ICESPIKEFALL").sprite("spike");
    tw.type(floor_partner::BOMBFUSER, "BOMBFUSER").sprite("spike");
    // A bare type without a sprite, there so that the burst of the ice block can be counted by its
    // number.
    tw.type(21999, "PURPLEXPLOTOPLAYER");
    install_floors(tw.assets);
  }
  World& start() { return tw.start(2000, 1000); }
};

// Who is moved by a touch, and how: the block pushes or bounces the warrior
// (the right slash form more gently), the falling spike pushes the ice.
struct PushCase {
  const char* what;
  int piece, toucher;
  // Given to the toucher before the step. In the bounce row a fall of 5 comes back as -5, so that
  // block reverses the speed, while the push block sets its own.
  double toucher_vspeed;
  // Chooses whose speed is compared with the row: the piece's when true, the toucher's when false.
  bool piece_moves;
  double hspeed, vspeed;
};

class StageFloorPush : public ::testing::TestWithParam<PushCase> {};
void PrintTo(const PushCase& row, std::ostream* os) { *os << row.what; }

TEST_P(StageFloorPush, ATouchSetsTheMotionOfItsRow) {
  const PushCase& k = GetParam();
  PieceWorld p;
  World& w = p.start();
  Instance* piece = w.create(k.piece, 500, 500);
  Instance* toucher = w.create(k.toucher, 500, 500);
  toucher->set_vspeed(k.toucher_vspeed);
  p.tw.run(1);
  const Instance& moved = k.piece_moves ? *piece : *toucher;
  EXPECT_EQ(moved.hspeed(), k.hspeed) << k.what;
  EXPECT_EQ(moved.vspeed(), k.vspeed) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    StageRows, StageFloorPush,
    ::testing::Values(PushCase{"push block on warrior", obj::ROCBLU, obj::PLAYERDUMMY, 0, false, 0, 8},
                      PushCase{"push block on left slash", obj::ROCBLU, obj::MERCILESSSLASHL, 0, false, 0, 8},
                      PushCase{"push block on right slash", obj::ROCBLU, obj::MERCILESSSLASHR, 0, false, 0, 6},
                      PushCase{"bounce block on warrior", obj::DUNGEONDBLOC, obj::PLAYERDUMMY, 5, false, 0, -5},
                      PushCase{"ice under a falling spike", obj::SOLIDICE, stage::ICESPIKEFALL, 0, true, 0, 8}),
    test::NameByWhat{});

TEST(StageFloorPieces, TouchesChangeLooksAndRemovePieces) {
  PieceWorld p;
  World& w = p.start();
  // The three pieces stand at x 100, 900 and 1500, far enough apart that each meets just its own
  // partner.
  Instance* purple = w.create(obj::PURPLEFLOORSOLID, 100, 500);
  Instance* rubble = w.create(obj::RUBBLEMOVING, 900, 500);
  // The rubble may start to either side, so its size of speed is checked and not its sign.
  EXPECT_GE(std::abs(rubble->hspeed()), 16);
  EXPECT_LE(std::abs(rubble->hspeed()), 20);
  Instance* ice = w.create(obj::SOLIDICE, 1500, 500);
  // The ids are kept because both pieces are destroyed during the step; find() can then be asked
  // without touching an instance that is gone.
  const auto rubble_id = rubble->id, ice_id = ice->id;
  w.create(obj::PLAYERDUMMY, 100, 500);
  // Placed one step ahead of the rubble: at a speed of 16 the warrior stands at 916, where the
  // rubble arrives.
  w.create(obj::PLAYERDUMMY, 900 + rubble->hspeed(), 500);
  w.create(floor_partner::BOMBFUSER, 1500, 500);
  p.tw.run(1);
  EXPECT_EQ(w.assets.sprites[purple->sprite].name, "purplefloorone");
  EXPECT_EQ(w.find(rubble_id), nullptr);
  EXPECT_EQ(w.find(ice_id), nullptr);
  EXPECT_EQ(w.count(21999), 1) << "the ice block bursts when the fuse bomb meets it";
}

}  // namespace
}  // namespace veldra
