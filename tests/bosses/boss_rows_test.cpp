// The rows of every boss hold together: numbers and names of their own, a
// hit counter among the game's boss counters, rewards among its stage flags,
// and flags, alarms and markers that agree with the row's own rules.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bosses/boss_rows.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

using boss::BossRow;

std::string global_name(boss::Global g) {
  for (const GlobalField& f : global_fields())
    if (f.member == g) return std::string(f.name);
  return "";
}

TEST(BossRows, EveryBossHasANumberAndANameOfItsOwnThatTheGameLeavesToIt) {
  std::set<int> numbers;
  std::set<std::string> names;
  const Registry& types = test::shipped_assets().types;
  for (const BossRow& r : boss::kBossRows) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(numbers.insert(r.number).second);
    EXPECT_TRUE(names.insert(r.name).second);
    EXPECT_EQ(boss::find_row(r.number), &r);
    // Registered as this boss, or free for it.
    if (types.has(r.number)) {
      EXPECT_EQ(types.name_of(r.number), r.name);
    }
    const int by_name = types.number_of(r.name);
    if (by_name != kNoType) {
      EXPECT_EQ(by_name, r.number);
    }
  }
  EXPECT_EQ(boss::find_row(0), nullptr);
}

TEST(BossRows, CountersAreBossCountersAndRewardsAreStageFlags) {
  for (const BossRow& r : boss::kBossRows) {
    SCOPED_TRACE(r.name);
    if (!r.counter) {
      EXPECT_EQ(r.kinds_handled, 0) << "no counter, no weapon handlers";
      continue;
    }
    const std::string counter = global_name(r.counter);
    EXPECT_TRUE(counter.ends_with("kill")) << counter;
    EXPECT_GE(r.start, 5);
    EXPECT_LE(r.start, 20);
    EXPECT_NE(r.kinds_handled, 0);
    for (boss::Global flag : r.rewards) {
      if (flag) {
        EXPECT_TRUE(global_name(flag).starts_with("to")) << global_name(flag);
      }
    }
  }
}

// An inverted row starts closed to the body and its weapon alarm closes it
// again; a standard row starts open and its weapon alarm opens it.
TEST(BossRows, TheOpenFlagStartsAndIsRestoredInTheRowsOwnSense) {
  for (const BossRow& r : boss::kBossRows) {
    SCOPED_TRACE(r.name);
    if (!r.counter) continue;
    EXPECT_EQ(r.hitme_start, r.inverted ? 0 : 1);
    EXPECT_EQ(r.weapon_restores, r.inverted ? 0 : 1);
    EXPECT_GE(r.weapon_alarm, 0);
    EXPECT_LT(r.weapon_alarm, kAlarmCount);
    if (r.contact == boss::Contact::Own) {
      EXPECT_FALSE(r.contact_restores);
    }
    if (r.contact_restores) {
      EXPECT_GE(r.contact_alarm, 0);
    }
  }
}

TEST(BossRows, OnlyTheSetFormOfTheMarkersHasASpeedAndSprites) {
  for (const BossRow& r : boss::kBossRows) {
    SCOPED_TRACE(r.name);
    const bool set = r.markers == boss::Markers::Set;
    EXPECT_EQ(r.marker_speed > 0, set);
    if (!set) {
      EXPECT_EQ(r.marker_sprite_right, nullptr);
      EXPECT_EQ(r.marker_sprite_left, nullptr);
    }
    EXPECT_EQ(r.marker_sprite_right == nullptr, r.marker_sprite_left == nullptr);
  }
}

}  // namespace
}  // namespace veldra
