#pragma once
// Roster C on roster A's small stage: the sprites of roster C's rows, slash
// forms and marks, sized as roster A's (a form with no climb sprite names
// none, so none is made for it).
#include <set>
#include <string>
#include <vector>

#include "roster/roster_c_slashes.hpp"
#include "roster/roster_c_warriors.hpp"
#include "roster_a_fixture.hpp"

namespace veldra::test {

inline void add_roster_c_sprites(RosterAWorld& t) {
  std::set<std::string> named;
  for (const WarriorRow& r : kRosterCWarriors)
    for (std::string_view n : role_sprites(r.sprites))
      if (!n.empty() && named.insert(std::string(n)).second) t.framed_warrior_sprite(std::string(n), kRosterSpriteFrames);
  for (const SlashRow& s : kRosterCSlashes) t.framed_warrior_sprite(std::string(s.sprite), kRosterSlashFrames);
  for (const MarkRow& m : kRosterCMarks) t.sprite(std::string(m.sprite), 40, 52, 0, 26);
}

struct RosterCWorld : RosterAWorld {
  RosterCWorld() { add_roster_c_sprites(*this); }
};

}  // namespace veldra::test
