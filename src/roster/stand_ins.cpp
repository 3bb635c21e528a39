/*
 * Feeds three row tables to their definers, warrior forms first, then the slash forms of the R and
 * L tables.
 */
#include "roster/stand_ins.hpp"

#include "player/slash.hpp"
#include "player/warrior.hpp"
#include "roster/stand_in_rows.hpp"

namespace veldra {

void install_stand_ins(Assets& assets) {
  for (const WarriorRow& row : kStandInWarriors) define_warrior(assets, row);
  for (const SlashRow& row : kStandInSlashesR) define_slash_form(assets, row);
  for (const SlashRow& row : kStandInSlashesL) define_slash_form(assets, row);
}

}  // namespace veldra
