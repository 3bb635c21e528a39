#include "weapons/thrown_rows.hpp"

#include <string>
#include <vector>

#include "weapons/kind_assignment.hpp"
#include "weapons/thrown_families.hpp"
#include "weapons/thrown_table.hpp"

namespace veldra {

namespace {

// Rows by type number, as registered: the rows are constant tables, so one
// index serves every set of assets.
std::vector<const ThrownRow*>& rows_by_number() {
  static std::vector<const ThrownRow*> rows;
  return rows;
}

void remember(const ThrownRow& row) {
  auto& rows = rows_by_number();
  const size_t at = static_cast<size_t>(row.number);
  if (rows.size() <= at) rows.resize(at + 1, nullptr);
  rows[at] = &row;
}

const ThrownRow* registered(int type) {
  const auto& rows = rows_by_number();
  return type >= 0 && static_cast<size_t>(type) < rows.size() ? rows[static_cast<size_t>(type)] : nullptr;
}

void flies_on(Ctx&) {}

// The row's removals are all the weapon has: what its kind would add on
// leaving play (the burn-up kind's view 1, say) is answered by flying on.
void add_removals(TypeBuilder& t, unsigned removals) {
  auto rule = [&](unsigned bit) { return (removals & bit) ? destroy_self : flies_on; };
  t.on(outside_view_event(0), rule(removal::kView0))
      .on(outside_view_event(1), rule(removal::kView1))
      .on(Ev::Boundary, rule(removal::kBoundary))
      // A weapon faster than its own width can pass the scene's edge between
      // two steps, and a scene may show no view: wholly outside the scene, any
      // weapon with a removal rule is gone.
      .on(Ev::OutsideScene, removals ? destroy_self : flies_on);
}

}  // namespace

void define_thrown(Assets& assets, const ThrownRow& row) {
  remember(row);
  TypeBuilder t = assets.types.define(row.number, std::string(row.name)).sprite(std::string(row.sprite));
  if (row.twin != kNoType) {
    t.parent(row.twin);  // a codeless twin: everything comes from its coded twin
    return;
  }
  const int kind = assigned_kind(row.number);
  if (kind == kNoType) throw RegistryError(std::string(row.name) + " has no weapon kind row");
  // A small test world may leave the kinds out; the start-up check of the
  // kind rows refuses a game whose weapon misses its kind.
  if (assets.types.defined(kind)) t.parent(kind);
  add_family_handlers(t, row, kind);
  add_removals(t, row.removals);
}

const ThrownRow* thrown_row(const Registry& types, int type) {
  if (!types.has(type)) return nullptr;
  for (int a : types[type].ancestors)
    if (const ThrownRow* r = registered(a); r && r->twin == kNoType) return r;
  return nullptr;
}

std::span<const ThrownRow> thrown_rows() { return thrown_table::kRows; }

void define_thrown_rows(Assets& assets, std::initializer_list<int> numbers) {
  for (const ThrownRow& row : thrown_table::kRows)
    for (int n : numbers)
      if (row.number == n) define_thrown(assets, row);
}

void install_thrown_weapons(Assets& assets) {
  for (const ThrownRow& row : thrown_table::kRows) define_thrown(assets, row);
  assets.types.add_check(check_kind_assignments);
}

}  // namespace veldra
