/*
 * Goes through the registered types and, where a type has a warrior or slash row of its own, looks
 * up the numbers that row names, writing a line to errors for each one missing. Nothing stops at
 * the first, so one run reports them all.
 */
#include "roster/row_check.hpp"

#include "player/slash.hpp"
#include "player/warrior.hpp"

namespace veldra {

namespace {

// A negative number passes as naming nothing.
void require(const Registry& types, int owner, int named, const char* what, std::ostream& errors) {
  if (named < 0 || types.has(named)) return;
  errors << types.name_of(owner) << " (" << owner << ") names " << what << ' ' << named
         << ", which is not in the game\n";
}

}  // namespace

void check_warrior_rows(const Registry& types, std::ostream& errors) {
  for (const TypeDef& d : types.all()) {
    // Skips a row the lookup returns under another number.
    if (const WarriorRow* w = warrior_row(d.number); w && w->number == d.number) {
      require(types, d.number, w->thrown_r, "the thrown weapon right", errors);
      require(types, d.number, w->thrown_l, "the thrown weapon left", errors);
      require(types, d.number, w->slash_r, "the slash form right", errors);
      require(types, d.number, w->slash_l, "the slash form left", errors);
    }
    if (const SlashRow* s = slash_row(d.number); s && s->number == d.number) {
      require(types, d.number, s->warrior, "the warrior", errors);
      require(types, d.number, s->mark, "the mark", errors);
    }
  }
}

}  // namespace veldra
