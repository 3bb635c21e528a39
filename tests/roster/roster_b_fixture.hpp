#pragma once
// A small stage for roster B: the roster fixture with sprites of known sizes
// for every name roster B's rows use (four frames; slash animations six).
// Thrown weapons are 64 x 16 with the origin at the centre, so one can touch
// the scene's edge while it is still partly in view.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "roster/roster_b_emerald_donvinchi.hpp"
#include "roster/roster_b_ravenfell_sentry.hpp"
#include "roster_a_fixture.hpp"

namespace veldra::test {

template <class Row, size_t A, size_t B>
std::vector<const Row*> both_tables(const std::array<Row, A>& a, const std::array<Row, B>& b) {
  std::vector<const Row*> rows;
  for (const Row& r : a) rows.push_back(&r);
  for (const Row& r : b) rows.push_back(&r);
  return rows;
}

// Roster B's rows in index order, 16 to 29.
inline std::vector<const WarriorRow*> roster_b_rows() { return both_tables(kRavenfellToSentry, kEmeraldToDonvinchi); }
inline std::vector<const SlashRow*> roster_b_slashes() {
  return both_tables(kRavenfellToSentrySlashes, kEmeraldToDonvinchiSlashes);
}
inline std::vector<const MarkRow*> roster_b_marks() {
  return both_tables(kRavenfellToSentryMarks, kEmeraldToDonvinchiMarks);
}

inline void add_roster_b_sprites(RosterAWorld& t) {
  std::set<std::string_view> named;
  for (const WarriorRow* r : roster_b_rows())
    for (std::string_view n : role_sprites(r->sprites))
      if (named.insert(n).second) t.framed_warrior_sprite(std::string(n), kRosterSpriteFrames);
  for (const SlashRow* s : roster_b_slashes()) t.framed_warrior_sprite(std::string(s->sprite), kRosterSlashFrames);
  for (const MarkRow* m : roster_b_marks()) t.sprite(std::string(m->sprite), 40, 52, 0, 26);
}

struct RosterBWorld : RosterAWorld {
  RosterBWorld() {
    add_roster_b_sprites(*this);
    for (const ThrownRow& r : thrown_rows())
      if (assets.sprites.find(r.sprite) == kNoSprite) sprite(std::string(r.sprite), 64, 16, 32, 8);
  }
};

}  // namespace veldra::test
