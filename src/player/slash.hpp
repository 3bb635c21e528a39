#pragma once
// Slash forms and marks: one set of handlers for every warrior's slash,
// reading the row of the acting instance's type. A slash form is the
// player's one instance while the slash lasts: a child of PLAYERDUMMY, so
// every read of the player finds it and the body's handlers serve it, but
// none of the warrior's own (no step, no input, no throw cooldown).
#include "engine/world.hpp"
#include "roster/slash_rows.hpp"

namespace veldra {

// Marks of one type kept at once. A mark has no end of its own and stays
// where its slash made it, so a long stage of chained slashes would pile
// them up; past this many the oldest goes. The newest marks, the ones near
// the player that can still meet an enemy, are never the ones removed.
inline constexpr int kMarkLimit = 16;

// Defines the slash form of a row with the slash handlers, a child of the
// row's parent, and registers the row for that type. The row must outlive the
// game (a constexpr or static object).
TypeBuilder define_slash_form(Assets& assets, const SlashRow& row);

// Defines a mark of a row: no handlers of its own; a child of its weapon kind
// when that kind is already defined, so it takes its whole effect from it.
void define_mark(Assets& assets, const MarkRow& row);

// A slash form's landings, on a jump-through floor (from above only) and on a
// solid floor: they re-arm the jump and bank nothing.
void slash_land_through(Ctx& c);
void slash_land_solid(Ctx& c);

// The row of a slash form type, nullptr for anything else.
const SlashRow* slash_row(int type);

}  // namespace veldra
