// Four enemies fall to few weapon kinds: the tree god and the snapping turtle
// to the standard kind alone, the polar bear and the grim one to two. A
// warrior whose weapons are of another kind must still get past them, so each
// derives from an enemy kind that one stomp removes (the small kind is also
// passed without harm), never from the large kind's three stomps or from the
// hurting kind that cannot be stomped.
#include <gtest/gtest.h>

#include "enemies/objects.hpp"
#include "enemies/series_objects.hpp"
#include "enemies/walker_objects.hpp"
#include "player/objects.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

struct ReachCase {
  const char* name;
  int type;
  int kind;
};

void PrintTo(const ReachCase& row, std::ostream* os) { *os << row.name; }

class FewKindsEnemies : public ::testing::TestWithParam<ReachCase> {};

TEST_P(FewKindsEnemies, DeriveFromAOneStompKind) {
  const ReachCase& k = GetParam();
  const Registry& types = test::shipped_assets().types;
  ASSERT_TRUE(types.defined(k.type));
  EXPECT_EQ(types.name_of(k.type), k.name);
  EXPECT_TRUE(types.is_a(k.type, k.kind));
  EXPECT_FALSE(types.is_a(k.type, obj::ENEMYDUMMYLG));
  EXPECT_FALSE(types.is_a(k.type, obj::ENEMYDUMMYHURT));
}

// A warrior coming down on one in a real world removes it at the first stomp.
TEST_P(FewKindsEnemies, GoAtTheFirstStomp) {
  const ReachCase& k = GetParam();
  Assets& assets = test::shipped_assets();
  World w(assets, 1);
  ASSERT_TRUE(w.start_scene("WARHAMMERONE"));
  w.step();
  Instance* warrior = w.first(obj::PLAYERDUMMY);
  ASSERT_NE(warrior, nullptr);
  Instance* enemy = w.create(k.type, warrior->x + 400, 200);
  const int id = enemy->id;
  enemy->set_motion(0, 0);
  enemy->gravity = 0;
  warrior->x = enemy->x;
  warrior->y = w.box_of(*enemy).top + 2;
  warrior->set_vspeed(4);
  w.step();
  EXPECT_EQ(w.find(id), nullptr);
  EXPECT_EQ(w.g.healthpone, 100);
}

INSTANTIATE_TEST_SUITE_P(EnemyRows, FewKindsEnemies,
                         ::testing::Values(ReachCase{"TREEGODD", obj::TREEGODD, obj::ENEMYDUMMYGHOST},
                                           ReachCase{"SNAPPTURTLE", obj::SNAPPTURTLE, obj::ENEMYDUMMYSM},
                                           ReachCase{"POLARBEAR", obj::POLARBEAR, obj::ENEMYDUMMYGHOST},
                                           ReachCase{"GRIMMIE", obj::GRIMMIE, obj::ENEMYDUMMYGHOST}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace veldra
