// Types that act first in collisions: their handlers run before every other
// instance's in each step, whatever the instance order; among themselves and
// among the rest the order stays by instance number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.hpp"

namespace veldra {
namespace {

enum { kWeaponKind = 1, kWeapon, kTarget, kPlain };

std::vector<std::string> g_log;
void weapon_hits(Ctx&) { g_log.push_back("weapon"); }
void target_answers(Ctx&) { g_log.push_back("target"); }

struct OrderCase {
  const char* what;
  bool target_made_first;
  bool acts_first;
  std::vector<std::string> log;
};

TEST(EngineActsFirst, AWeaponsHandlerRunsBeforeItsPartnersWhicheverWasMadeFirst) {
  const OrderCase cases[] = {
      {"weapon made first", false, true, {"weapon", "target"}},
      {"target made first, the weapon still acts first", true, true, {"weapon", "target"}},
      {"without the rule the instance order decides", true, false, {"target", "weapon"}},
  };
  for (const OrderCase& k : cases) {
    SCOPED_TRACE(k.what);
    g_log.clear();
    test::TestWorld tw;
    tw.sprite("box", 16, 16);
    tw.type(kWeaponKind, "KIND").acts_first(k.acts_first).collide(kTarget, weapon_hits);
    tw.type(kWeapon, "WEAPON").parent(kWeaponKind).sprite("box");
    tw.type(kTarget, "TARGET").sprite("box").collide(kWeaponKind, target_answers);
    World& w = tw.start();
    if (k.target_made_first) {
      w.create(kTarget, 10, 10);
      w.create(kWeapon, 12, 12);
    } else {
      w.create(kWeapon, 12, 12);
      w.create(kTarget, 10, 10);
    }
    tw.run(1);
    EXPECT_EQ(g_log, k.log);
  }
}

// What a first-acting handler makes during the phase meets nothing until the
// next step, as anything made by a handler.
void weapon_makes_plain(Ctx& c) { c.w.create(kPlain, c.self.x, c.self.y); }
void plain_meets_target(Ctx&) { g_log.push_back("plain"); }

TEST(EngineActsFirst, InstancesMadeByTheFirstWalkWaitForTheNextStep) {
  g_log.clear();
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.type(kWeaponKind, "KIND").acts_first().collide(kTarget, weapon_makes_plain);
  tw.type(kWeapon, "WEAPON").parent(kWeaponKind).sprite("box");
  tw.type(kTarget, "TARGET").sprite("box");
  tw.type(kPlain, "PLAIN").sprite("box").collide(kTarget, plain_meets_target);
  World& w = tw.start();
  w.create(kWeapon, 10, 10);
  w.create(kTarget, 10, 10);
  tw.run(1);
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(w.count(kPlain), 1);
}

}  // namespace
}  // namespace veldra
