/*
 * Walks the three roster C tables in turn and hands each row to the define function of its kind,
 * filling one Assets.
 */
#include "roster/roster_c.hpp"

#include "player/slash.hpp"
#include "player/warrior.hpp"
#include "roster/roster_c_slashes.hpp"
#include "roster/roster_c_warriors.hpp"

namespace veldra {

void install_roster_c(Assets& assets) {
  for (const MarkRow& m : kRosterCMarks) define_mark(assets, m);
  for (const WarriorRow& w : kRosterCWarriors) define_warrior(assets, w);
  for (const SlashRow& s : kRosterCSlashes) define_slash_form(assets, s);
}

}  // namespace veldra
