/*
 * Feeds roster A's constant tables, row by row, to the define function of each kind, the first
 * nine forms' table ahead of the last six's.
 */
#include "roster/roster_a.hpp"

#include "player/slash.hpp"
#include "player/warrior.hpp"
#include "roster/megalus_dynamo_keeper_rows.hpp"
#include "roster/roster_a_slashes.hpp"
#include "roster/roster_a_warriors.hpp"

namespace veldra {

void install_roster_a(Assets& assets) {
  for (const MarkRow& m : kRosterAMarks) define_mark(assets, m);
  for (const MarkRow& m : kMegalusDynamoKeeperMarks) define_mark(assets, m);
  // Bound by reference because define_warrior needs a row that outlives the game; a loop copy
  // would end with its turn.
  for (const WarriorRow& w : kRosterAWarriors) define_warrior(assets, w);
  for (const WarriorRow& w : kMegalusDynamoKeeper) define_warrior(assets, w);
  for (const SlashRow& s : kRosterASlashes) define_slash_form(assets, s);
  for (const SlashRow& s : kMegalusDynamoKeeperSlashes) define_slash_form(assets, s);
}

}  // namespace veldra
