/*
 * Runs through roster B's tables in pairs, RAVENFELL to SENTRY and then EMERALDKING to DONVINCHI,
 * giving each row to the define function of its kind.
 */
#include "roster/roster_b.hpp"

#include "player/slash.hpp"
#include "player/warrior.hpp"
#include "roster/roster_b_emerald_donvinchi.hpp"
#include "roster/roster_b_ravenfell_sentry.hpp"

namespace veldra {

void install_roster_b(Assets& assets) {
  for (const MarkRow& m : kRavenfellToSentryMarks) define_mark(assets, m);
  for (const MarkRow& m : kEmeraldToDonvinchiMarks) define_mark(assets, m);
  for (const WarriorRow& w : kRavenfellToSentry) define_warrior(assets, w);
  // The references reach into an inline constexpr array, which lasts the whole run as
  // define_warrior requires.
  for (const WarriorRow& w : kEmeraldToDonvinchi) define_warrior(assets, w);
  for (const SlashRow& s : kRavenfellToSentrySlashes) define_slash_form(assets, s);
  for (const SlashRow& s : kEmeraldToDonvinchiSlashes) define_slash_form(assets, s);
}

}  // namespace veldra
