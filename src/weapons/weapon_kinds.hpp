#pragma once
// The weapon kinds: parents that give every thrown weapon and slash mark its
// hit table. Each kind answers every partner of its table with one handler,
// the dispatch, which runs the program the table gives the partner.
#include <span>
#include <vector>

#include "engine/world.hpp"
#include "weapons/kind_table.hpp"

namespace veldra {

struct KindEntry {
  int partner;
  const Program* program;
};

// A kind's whole table in its order: its own groups, then the shared
// reactions for the partners the hit list gives it. Empty for a kind whose
// table is yet to come, and for a number that is no kind.
const std::vector<KindEntry>& kind_table(int kind);

// The kind a type belongs to (itself or its nearest kind ancestor), or kNoType.
int weapon_kind_of(const Registry& types, int type);

// The kind's reaction to a touching partner, as the kind's own handler runs
// it: the handler a member puts in place of its kind's for a partner, when it
// must do more than react.
void kind_reacts(Ctx& c);

// Runs a program for one weapon and one target, as the dispatch does.
void run_program(World& w, Instance& weapon, Instance& target, const Program& program);

void install_weapon_kinds(Assets& assets);

// The start-up rules over the kinds and their members (also installed by
// install_weapon_kinds): a listed partner deriving from another listed one,
// a kind under a kind, a member under the player body.
void check_weapon_kinds(const Registry& types, std::ostream& errors);

}  // namespace veldra
