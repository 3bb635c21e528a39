// Coins, items and the random pickups.
#include <gtest/gtest.h>

#include <ostream>

#include <set>

#include "player/coins.hpp"
#include "player/hits_fixture.hpp"
#include "player/items.hpp"

namespace veldra {
namespace {

using test::HitsWorld;

// Calls the pickup functions directly with a hand-built context, the body as the one touching and
// a fresh item as the one touched, so no collision has to be staged. The random kinds are tested
// through creation instead, because an item settles what it becomes while it is being created.
// Destroyed instances can still be read until a later step removes them, which the checks of alive
// rely on.
struct CoinCase {
  double coins_before;
  int value;
  double coins_after, continues_after;
  bool sound_42_stopped;
  friend void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.coins_before << " + " << c.value; }
};

class ItemsCoins : public ::testing::TestWithParam<CoinCase> {};

TEST_P(ItemsCoins, AddUpAndTurnEvery600IntoAContinue) {
  HitsWorld t;
  World& w = t.start(t.stage());
  const CoinCase& k = GetParam();
  w.g.coins = k.coins_before;
  Instance* coin = w.create(obj::COINTEN, 0, 0);  // the kind only matters for the sound
  // Clears the sounds noted so far, so that the counts below cover the pickup alone.
  w.sound.begin_frame();
  Ctx c{w, *t.body(), coin, w.g};
  collect_coin(c, k.value);
  EXPECT_EQ(w.g.coins, k.coins_after);
  EXPECT_EQ(w.g.unocontinue, k.continues_after);
  EXPECT_FALSE(coin->alive);
  EXPECT_EQ(t.heard(k.value == 1 ? "CPUSELECTDOWN" : "CPUSELECTHIGH"), 1);
  // The sound plays once however many continues are won: 1500 + 1 gives two and is still heard
  // once.
  EXPECT_EQ(t.heard("DISAPPEARS"), k.continues_after > 0 ? 1 : 0);
  bool stopped = false;
  for (const auto& r : w.sound.this_frame()) stopped |= r.op == SoundOp::Stop && r.name == "42";
  EXPECT_EQ(stopped, k.sound_42_stopped);
}

// Reaching 600 exactly is enough, and the rest is kept: 550 + 200 leaves 150, and 1501 pays for
// two continues and leaves 301. Sound 42 stops only in the rows where a coin of value 1 wins the
// continue.
INSTANTIATE_TEST_SUITE_P(Values, ItemsCoins,
                         ::testing::Values(CoinCase{0, 1, 1, 0, false}, CoinCase{599, 1, 0, 1, true},
                                           CoinCase{590, 10, 0, 1, false}, CoinCase{550, 200, 150, 1, false},
                                           CoinCase{100, 50, 150, 0, false}, CoinCase{500, 100, 0, 1, false},
                                           CoinCase{1500, 1, 301, 2, true}));

TEST(ItemsPickups, EachTouchDoesItsOneThing) {
  HitsWorld t;
  World& w = t.start(t.stage());
  // The item's kind is the same for each call, so the effect comes from the function passed in. A
  // plain function pointer also takes the lambda below, since it captures nothing.
  auto touch = [&](void (*fn)(Ctx&)) {
    Instance* item = w.create(obj::CONTINUEITEM, 0, 0);
    Ctx c{w, *t.body(), item, w.g};
    fn(c);
    EXPECT_FALSE(item->alive);
  };
  w.g.healthpone = 30;
  touch(collect_full_health);
  EXPECT_EQ(w.g.healthpone, 100);
  touch(collect_extra_life);
  EXPECT_EQ(w.g.ponelives, 6);
  touch(collect_continue);
  EXPECT_EQ(w.g.unocontinue, 1);
  touch([](Ctx& c) { collect_points(c, 500); });
  EXPECT_EQ(w.score, 500);
}

TEST(ItemsRandom, BecomesTheItemOfItsRollAndCoversAllSeven) {
  HitsWorld t;
  World& w = t.start(t.stage());
  const std::set<int> coins = {obj::COINONE, obj::COINTEN, obj::COINFIFTY, obj::COINHUNDRED, obj::COINTWOHUNDRED};
  std::set<double> rolls;
  for (int i = 0; i < 200; ++i) {
    Instance* item = w.create(obj::ITEMSRANDOM, 0, 0);
    // Creation leaves its roll in this global and the next item overwrites it, so it is read at
    // once.
    int roll = static_cast<int>(w.g.randomitemm);
    rolls.insert(roll);
    // A roll of 5 gives a coin that can be any of the five kinds, so only membership is checked;
    // the other rolls name one exact type.
    if (roll == 5)
      EXPECT_TRUE(coins.count(item->type));
    else
      EXPECT_EQ(item->type, random_item_type(roll));
    w.destroy(*item);
  }
  EXPECT_EQ(rolls, (std::set<double>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(random_item_type(0), obj::HEALTHFULL);
  EXPECT_EQ(random_item_type(6), obj::POINTSFIVEHUNDREDITEM);
}

TEST(ItemsRandom, TheRandomCoinMostlyStaysOneAndSometimesGrows) {
  HitsWorld t;
  World& w = t.start(t.stage());
  std::map<int, int> kinds;
  for (int i = 0; i < 20000; ++i) {
    Instance* coin = w.create(obj::COINONE, 0, 0);
    ++kinds[coin->type];
    w.destroy(*coin);
    if (i % 500 == 0) t.run(1);  // let the removals happen
  }
  // 1 in 200 for ten coins, then 1 in 400, 800 and 1000 of the rest.
  EXPECT_GT(kinds[obj::COINONE], 19000);
  // About 20000 / 200 = 100 tens are expected, then roughly 50, 25 and 20 of the larger kinds. The
  // bounds are wide to leave room for chance.
  EXPECT_GT(kinds[obj::COINTEN], 50);
  EXPECT_LT(kinds[obj::COINTEN], 170);
  EXPECT_GT(kinds[obj::COINFIFTY], 20);
  EXPECT_GT(kinds[obj::COINHUNDRED], 5);
  EXPECT_GT(kinds[obj::COINTWOHUNDRED], 3);
}

TEST(ItemsOrb, TurnsHalfSeeThroughWhite) {
  HitsWorld t;
  World& w = t.start(t.stage());
  Instance* orb = w.create(obj::LIFEORB, 0, 0);
  EXPECT_EQ(orb->image_blend, 0xFFFFFF);
  EXPECT_EQ(orb->image_alpha, 0.5);
}

}  // namespace
}  // namespace veldra
