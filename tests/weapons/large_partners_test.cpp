// The large enemies, which answer most kinds in their own large-enemy
// handler as well: the kind's table and that handler together give one
// result, whichever instance was made first.
#include <gtest/gtest.h>

#include "partners_fixture.hpp"
#include "stage/objects.hpp"

namespace veldra {
namespace {

constexpr int kLarge328 = 328, kLarge338 = 338;

struct LargeWorld : test::PartnersWorld {
  LargeWorld() : PartnersWorld(true) {}
  // The enemy at (100, 100) and a weapon of the kind on it, in either order.
  std::pair<int, int> lay(int large, int kind, bool enemy_first) {
    const int a = (enemy_first ? make(large, 100, 100) : weapon(108, 104, kind)).id;
    const int b = (enemy_first ? weapon(108, 104, kind) : make(large, 100, 100)).id;
    return enemy_first ? std::pair{a, b} : std::pair{b, a};
  }
};

struct OneResult {
  const char* what;
  int large, kind;
  int became;  // the enemy's type after, or 0 when it is gone
  bool weapon_after;
  long long score;
};

TEST(LargePartners, TableAndLargeHandlerGiveOneResultInEitherOrder) {
  const OneResult cases[] = {
      {"burnt at the first touch, uncounted", kLarge328, obj::WMKINISESNBURN, stage::TELEFLAMEPROP, false, 100},
      {"lifted once", kLarge328, obj::WMTELEKINISES, kLarge328, true, 0},
      {"one bubble", kLarge328, obj::WMBUBBLEUP, stage::BUBBLEUP, false, 0},
  };
  for (const OneResult& c : cases)
    for (bool enemy_first : {true, false}) {
      LargeWorld t;
      World& w = t.start_empty();
      const auto [enemy, weapon] = t.lay(c.large, c.kind, enemy_first);
      t.run(1);
      const Instance* e = w.find(enemy);
      EXPECT_EQ(e ? e->type : 0, c.became) << c.what << (enemy_first ? ", enemy first" : ", weapon first");
      EXPECT_EQ(w.find(weapon) != nullptr, c.weapon_after) << c.what;
      EXPECT_EQ(w.score, c.score) << c.what;
      EXPECT_EQ(w.g.hurtbigenemy, 0) << c.what;
      if (c.became == kLarge328) {
        EXPECT_NEAR(e->speed(), 28, 1e-9) << c.what;
      }
      EXPECT_EQ(w.count(stage::BUBBLEUP), c.became == stage::BUBBLEUP ? 1 : 0) << c.what;
    }
}

// The large 338 is counted by the weapon and by the large enemies' own count
// alike: it dies and scores once, whichever count gets to 3 first.
TEST(LargePartners, The338CountedTwiceDiesAndScoresOnce) {
  for (int kind : {obj::WMFIRENODELETE, obj::WMDISAPPEAR})
    for (int counted_before : {0, 1})
      for (bool enemy_first : {true, false}) {
        LargeWorld t;
        World& w = t.start_empty();
        const int enemy = t.lay(kLarge338, kind, enemy_first).first;
        w.g.hurtbigenemy = counted_before;  // an earlier hit of another weapon
        t.run(3 - counted_before);
        EXPECT_FALSE(w.find(enemy)) << kind << " " << counted_before << " " << enemy_first;
        EXPECT_EQ(w.score, 100) << kind << " " << counted_before << " " << enemy_first;
        t.run(3);
        EXPECT_EQ(w.score, 100) << kind << " " << counted_before << " " << enemy_first;
      }
}

}  // namespace
}  // namespace veldra
