/*
 * Looks up a weapon's kind in the row table, and compares that table with the registered types,
 * writing a line for each mismatch and carrying on.
 */
#include "weapons/kind_assignment.hpp"

#include <ostream>
#include <string>

#include "weapons/hit_list.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {

int assigned_kind(int type) {
  for (const KindAssignment& a : kKindAssignments)
    if (a.type == type) return a.kind;
  return kNoType;
}

void check_kind_assignments(const Registry& types, std::ostream& errors) {
  auto named = [&](int n) { return types.has(n) ? types.name_of(n) + " (" + std::to_string(n) + ")" : std::to_string(n); };
  for (size_t i = 0; i < kKindAssignments.size(); ++i) {
    const KindAssignment& a = kKindAssignments[i];
    // Looks only at earlier rows, so a pair is reported once, at its second row.
    for (size_t j = 0; j < i; ++j)
      if (kKindAssignments[j].type == a.type) errors << "weapon " << named(a.type) << " has two kind rows\n";
    if (!is_weapon_kind(a.kind)) errors << "weapon " << named(a.type) << " is given " << a.kind << ", which is no weapon kind\n";
    // An unregistered type has no parents to compare; the two tests above have already covered its
    // row.
    if (!types.has(a.type)) continue;
    const int kind = weapon_kind_of(types, a.type);
    if (kind != a.kind)
      errors << "weapon " << named(a.type) << " derives from " << (kind == kNoType ? std::string("no kind") : named(kind))
             << " but its kind row gives " << named(a.kind) << "\n";
  }
}

}  // namespace veldra
