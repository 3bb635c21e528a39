// Type registry: refused definitions and the flattening of handler tables.
#include <gtest/gtest.h>

#include <functional>

#include "engine/types.hpp"
#include "engine/world.hpp"

namespace veldra {
namespace {

// Checks the type registry from two sides: definitions it has to refuse, and the handler tables it
// builds from those it accepts. Each refusal row carries a function that fills an empty Registry;
// the test then calls finalize and looks for the row's text parts in the exception. The other
// tests define small type families and read handlers, collisions and descendants back after
// finalize. A parent or partner may be named by number before it is defined, so such links can
// only be judged once all definitions are in.
struct RefusalCase {
  const char* name;
  std::function<void(Registry&)> define;
  std::vector<std::string> message_holds;
};

const RefusalCase kRefusals[] = {
    {"duplicate number", [](Registry& r) { r.define(7, "ALPHA"); r.define(7, "BETA"); }, {"7", "ALPHA", "BETA"}},
    {"duplicate name", [](Registry& r) { r.define(7, "ALPHA"); r.define(8, "ALPHA"); }, {"ALPHA", "twice"}},
    {"unknown parent", [](Registry& r) { r.define(7, "ALPHA").parent(99); }, {"ALPHA", "99"}},
    {"parent cycle", [](Registry& r) { r.define(7, "ALPHA").parent(8); r.define(8, "BETA").parent(7); },
     {"ALPHA", "cycle"}},
    {"own parent", [](Registry& r) { r.define(7, "ALPHA").parent(7); }, {"ALPHA", "cycle"}},
    {"negative number", [](Registry& r) { r.define(-3, "ALPHA"); }, {"ALPHA", "-3"}},
};

TEST(EngineRegistry, RefusesInconsistentTypesWithAClearMessage) {
  for (const auto& c : kRefusals) {
    SCOPED_TRACE(c.name);
    Registry r;
    // Runs outside the try, so a RegistryError thrown by define or parent would fail the test:
    // even a duplicate number has to wait for finalize to be reported.
    c.define(r);
    try {
      r.finalize();
      ADD_FAILURE() << "accepted";
    } catch (const RegistryError& e) {
      std::string what = e.what();
      for (const auto& part : c.message_holds) EXPECT_NE(what.find(part), std::string::npos) << what;
    }
  }
}

void root_step(Ctx&) {}
void root_alarm0(Ctx&) {}
void root_alarm1(Ctx&) {}
void root_hits_x(Ctx&) {}
void root_hits_y(Ctx&) {}
void child_step(Ctx&) {}
void child_alarm1(Ctx&) {}
void child_hits_y(Ctx&) {}

// Returns the first entry for this partner, or nullptr if there is none, which lets a missing
// inherited collision show up as a plain mismatch.
Handler partner_handler(const TypeDef& t, int partner) {
  for (const auto& c : t.collisions)
    if (c.partner == partner) return c.handler;
  return nullptr;
}

TEST(EngineRegistry, InheritsEveryHandlerItDoesNotReplace) {
  Registry r;
  enum { kRoot = 1, kChild, kGrandchild, kX, kY };
  r.define(kRoot, "ROOT")
      .on(Ev::Step, root_step)
      .alarm(0, root_alarm0)
      .alarm(1, root_alarm1)
      .collide(kX, root_hits_x)
      .collide(kY, root_hits_y)
      .collide(12345, root_hits_x);  // a partner that is not part of the game yet
  // Replaces step, alarm 1 and the kY collision, and leaves alarm 0 and kX to come from ROOT.
  // GRANDCHILD defines nothing, so its table shows inheritance over two levels.
  r.define(kChild, "CHILD").parent(kRoot).on(Ev::Step, child_step).alarm(1, child_alarm1).collide(kY, child_hits_y);
  r.define(kGrandchild, "GRANDCHILD").parent(kChild);
  r.define(kX, "X");
  r.define(kY, "Y");
  r.finalize();

  struct Expect {
    int type;
    Handler step, alarm0, alarm1, hits_x, hits_y;
  };
  const Expect expects[] = {
      {kRoot, root_step, root_alarm0, root_alarm1, root_hits_x, root_hits_y},
      {kChild, child_step, root_alarm0, child_alarm1, root_hits_x, child_hits_y},
      {kGrandchild, child_step, root_alarm0, child_alarm1, root_hits_x, child_hits_y},
  };
  for (const auto& e : expects) {
    SCOPED_TRACE(r.name_of(e.type));
    const TypeDef& t = r[e.type];
    EXPECT_EQ(t.handler(Ev::Step), e.step);
    EXPECT_EQ(t.handler(alarm_event(0)), e.alarm0);
    EXPECT_EQ(t.handler(alarm_event(1)), e.alarm1);
    EXPECT_EQ(t.handler(alarm_event(2)), nullptr);
    EXPECT_EQ(partner_handler(t, kX), e.hits_x);
    EXPECT_EQ(partner_handler(t, kY), e.hits_y);
    // ROOT names three partners, kX, kY and 12345; only the two defined ones survive. CHILD's own
    // kY entry replaces the inherited one instead of adding a third.
    EXPECT_EQ(t.collisions.size(), 2u);  // the unknown partner is left out
  }
  EXPECT_TRUE(r.is_a(kGrandchild, kRoot));
  EXPECT_TRUE(r.is_a(kChild, kChild));
  EXPECT_FALSE(r.is_a(kRoot, kChild));
  EXPECT_FALSE(r.is_a(kX, kRoot));
  // A type counts among its own descendants, and the list is compared in order.
  EXPECT_EQ(r[kRoot].descendants, (std::vector<int>{kRoot, kChild, kGrandchild}));
  ASSERT_FALSE(r.unresolved().empty());
  EXPECT_EQ(r.unresolved().front().partner, 12345);
  EXPECT_EQ(r.number_of("GRANDCHILD"), kGrandchild);
  EXPECT_EQ(r.number_of("NOSUCH"), kNoType);
}

TEST(EngineRegistry, ARepeatedPartnerInOneTypeKeepsTheLastHandler) {
  Registry r;
  r.define(1, "A").collide(2, root_hits_x).collide(2, root_hits_y);
  r.define(2, "B");
  r.finalize();
  ASSERT_EQ(r[1].collisions.size(), 1u);
  EXPECT_EQ(r[1].collisions[0].handler, root_hits_y);
}

}  // namespace
}  // namespace veldra
