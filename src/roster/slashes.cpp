/*
 * Feeds the shared mark and slash tables to their define functions, then installs the battle
 * avatars.
 */
#include "roster/slashes.hpp"

#include "player/battle_avatars.hpp"
#include "player/slash.hpp"
#include "roster/slash_rows.hpp"

namespace veldra {

void install_slashes(Assets& assets) {
  for (const MarkRow& m : kMarkRows) define_mark(assets, m);
  for (const SlashRow& s : kSlashRows) define_slash_form(assets, s);
  install_battle_avatars(assets);
}

}  // namespace veldra
