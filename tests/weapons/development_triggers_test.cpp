// The development triggers: each waits unseen until the player body comes
// within its row's reach, then makes its type where it stands, with the
// motion the scene gave the trigger.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "loose_fixture.hpp"
#include "support/shipped_assets.hpp"
#include "weapons/development_triggers.hpp"

namespace veldra {
namespace {

using test::LooseRange;

int trigger_of(int makes) {
  for (size_t i = 0; i < kDevelopmentTriggers.size(); ++i)
    if (kDevelopmentTriggers[i].makes == makes) return obj::kFirstDevelopmentTrigger + static_cast<int>(i);
  return -1;
}

struct Case {
  const char* what;
  int makes;
  double reach;
  double speed, direction;  // the scene's motion, none when 0
};

constexpr Case kCases[] = {
    {"a weapon made ahead, flying as the scene gave it", obj::WEAPONwebR, development_triggers::kAhead, 6, 180},
    {"a thrown axe on a touch", obj::WEAPONaxeR, development_triggers::kTouch, 30, 0},
    {"a power on a touch, no motion", obj::PHOENIXPOWERblast, development_triggers::kTouch, 0, 0},
    {"the soul made ahead, no motion", obj::SOULPROP, development_triggers::kAhead, 0, 0},
};

TEST(DevelopmentTrigger, MakesItsTypeWhereItStandsOnceThePlayerIsWithinReach) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.what);
    LooseRange r;
    Instance& player = r.player(1000, 1500);
    const int number = trigger_of(k.makes);
    ASSERT_NE(number, -1);
    EXPECT_EQ(kDevelopmentTriggers[static_cast<size_t>(number - obj::kFirstDevelopmentTrigger)].reach, k.reach);
    // 10 px beyond the reach of the player's box.
    Instance& trigger = *r.w.create(number, 0, 1400);
    trigger.x = r.w.box_of(player).right + k.reach + 10 + (trigger.x - r.w.box_of(trigger).left);
    const double x = trigger.x;
    if (k.speed != 0) trigger.set_motion(k.direction, k.speed);
    r.w.fire(trigger, Ev::SceneStart);  // as for a placed trigger given `speed` and `direction`
    const int id = trigger.id;
    r.run(5);
    EXPECT_EQ(trigger.x, x) << "still while it waits";
    EXPECT_EQ(r.w.count(k.makes), 0);
    player.x += 10;
    r.run(1);
    EXPECT_EQ(r.w.count(k.makes), 0) << "at its reach, not yet within it";
    player.x += 1;
    r.run(1);
    EXPECT_FALSE(r.w.find(id));
    const Instance* made = r.w.first(k.makes);
    ASSERT_TRUE(made);
    EXPECT_EQ(r.w.count(k.makes), 1);
    EXPECT_EQ(made->xstart, x);
    EXPECT_EQ(made->ystart, 1400);
    if (k.speed != 0) {
      EXPECT_NEAR(made->speed(), k.speed, 1e-9);
      EXPECT_NEAR(made->direction(), k.direction, 1e-9);
    }
  }
}

// A player already past the trigger sets it off at once; with no player body
// (frozen or gone) the trigger waits.
TEST(DevelopmentTrigger, APlayerPastItSetsItOffAndNoPlayerLeavesItWaiting) {
  LooseRange r;
  const int number = trigger_of(obj::WEAPONwebR);
  const int waiting = r.w.create(number, 500, 1400)->id;
  r.run(3);
  EXPECT_TRUE(r.w.find(waiting));
  r.player(2000, 1500);
  r.run(1);
  EXPECT_FALSE(r.w.find(waiting));
  EXPECT_EQ(r.w.count(obj::WEAPONwebR), 1);
}

TEST(DevelopmentTrigger, EveryRowHasItsNumberAndIsNamedAfterTheOneTypeItMakes) {
  const Registry& types = test::shipped_assets().types;
  std::set<int> made;
  for (size_t i = 0; i < kDevelopmentTriggers.size(); ++i) {
    const DevelopmentTrigger& row = kDevelopmentTriggers[i];
    const int number = obj::kFirstDevelopmentTrigger + static_cast<int>(i);
    ASSERT_TRUE(types.has(number));
    ASSERT_TRUE(types.has(row.makes)) << row.name;
    EXPECT_EQ(types[number].name, std::string(row.name));
    EXPECT_EQ(types[number].name, types.name_of(row.makes) + "TRIGGER");
    EXPECT_FALSE(types[number].visible);
    EXPECT_TRUE(made.insert(row.makes).second) << "one row per made type: " << row.name;
  }
}

}  // namespace
}  // namespace veldra
