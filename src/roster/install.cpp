/*
 * Installs the slashes first, then the three rosters, and last hands check_warrior_rows to the
 * type registry as a check.
 */
#include "app/subsystems.hpp"
#include "roster/roster_a.hpp"
#include "roster/roster_b.hpp"
#include "roster/roster_c.hpp"
#include "roster/row_check.hpp"
#include "roster/slashes.hpp"

namespace veldra {

void install_roster(Assets& assets) {
  install_slashes(assets);
  install_roster_a(assets);
  install_roster_b(assets);
  install_roster_c(assets);
  assets.types.add_check(check_warrior_rows);
}

}  // namespace veldra
