// The kind rows: one per thrown type, each the kind the game's registry
// gives it, twins with their coded twin's kind, and the start-up refusal.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "../support/shipped_assets.hpp"
#include "weapons/hit_list.hpp"
#include "weapons/kind_assignment.hpp"
#include "weapons/thrown_rows.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
namespace {

// Holds the kind rows against two other sources, the thrown rows and the parent links in the
// game's registry, so that a weapon's assigned kind and the kind it inherits from cannot drift
// apart. The second test feeds the start-up check small registries built by hand and reads the
// messages it writes to a stream.
TEST(KindAssignment, EveryThrownTypeHasOneRowWithAReasonAndTheGameAgrees) {
  const Registry& types = test::shipped_assets().types;
  std::set<int> seen;
  for (const KindAssignment& a : kKindAssignments) {
    EXPECT_TRUE(seen.insert(a.type).second) << a.type << " has two rows";
    EXPECT_TRUE(is_weapon_kind(a.kind)) << a.type;
    EXPECT_FALSE(a.reason.empty()) << a.type;
  }
  EXPECT_EQ(thrown_rows().size(), 33u);
  for (const ThrownRow& r : thrown_rows()) {
    SCOPED_TRACE(r.name);
    const int kind = assigned_kind(r.number);
    ASSERT_NE(kind, kNoType);
    ASSERT_TRUE(types.has(r.number));
    EXPECT_EQ(types.name_of(r.number), r.name);
    EXPECT_EQ(weapon_kind_of(types, r.number), kind);
    // A twin's parent is its coded twin, not the kind, so the kind found for it above is reached
    // through more than one parent link.
    if (r.twin != kNoType) {
      EXPECT_EQ(types[r.number].parent, r.twin);
      EXPECT_EQ(assigned_kind(r.twin), kind) << "a twin has its coded twin's kind";
    } else {
      EXPECT_EQ(types[r.number].parent, kind) << "a coded weapon is its kind's child";
    }
  }
  EXPECT_EQ(weapon_kind_of(types, obj::WEAPONtelekinises), obj::WMTELEKINISES);
  EXPECT_EQ(weapon_kind_of(types, obj::WEAPONphoenixballR), obj::WM);
  EXPECT_EQ(weapon_kind_of(types, obj::WEAPONphoenixballL), obj::WM);
}

TEST(KindAssignment, ARegisteredTypeUnderAnotherKindIsRefused) {
  struct Case {
    const char* what;
    int parent;  // of the bullet
    // A fragment the message must contain; null means nothing at all may be written.
    const char* expect;
  };
  const Case cases[] = {
      {"its own kind", obj::WMNODISAPPEAR, nullptr},
      {"another kind", obj::WM, "derives from WM (811) but its kind row gives WMNODISAPPEAR (812)"},
      {"no kind", kNoType, "derives from no kind"},
  };
  for (const Case& c : cases) {
    // Just three types are registered in each fresh registry, so the first case also shows that
    // rows for unregistered types raise no complaint.
    Registry r;
    r.define(obj::WM, "WM");
    r.define(obj::WMNODISAPPEAR, "WMNODISAPPEAR");
    r.define(obj::WEAPONbullet, "WEAPONbullet").parent(c.parent);
    r.finalize();
    std::ostringstream errors;
    check_kind_assignments(r, errors);
    if (!c.expect)
      EXPECT_EQ(errors.str(), "") << c.what;
    else
      EXPECT_NE(errors.str().find(c.expect), std::string::npos) << c.what << ": " << errors.str();
  }
}

}  // namespace
}  // namespace veldra
