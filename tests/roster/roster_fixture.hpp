#pragma once
// A small stage for the whole roster: the play fixture with every form,
// slash form and mark of indexes 2 to 45, the weapons they throw and the
// thaw. Warrior sprites are 32 x 64 with the origin at the feet and four
// frames, so a running animation shows; slash animations last six frames.
// Thrown weapons are 64 x 16 with the origin at the centre, so one can touch
// the scene's edge while it is still partly in view. A form with no climb
// sprite names none, so none is made for it.
#include <array>
#include <string>
#include <vector>

#include "../player/play_fixture.hpp"
#include "player/warrior.hpp"
#include "roster/megalus_dynamo_keeper_rows.hpp"
#include "roster/roster_a_slashes.hpp"
#include "roster/roster_a_warriors.hpp"
#include "roster/roster_b_emerald_donvinchi.hpp"
#include "roster/roster_b_ravenfell_sentry.hpp"
#include "roster/roster_c_slashes.hpp"
#include "roster/roster_c_warriors.hpp"
#include "weapons/freezing.hpp"
#include "weapons/objects.hpp"
#include "weapons/thrown_rows.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
void install_roster(Assets& assets);
namespace test {

inline constexpr int kRosterSlashFrames = 6;
inline constexpr int kRosterSpriteFrames = 4;

inline std::array<std::string_view, 13> role_sprites(const WarriorSprites& p) {
  return {p.climb, p.release_l, p.release_r, p.walk_l, p.walk_r, p.jump_r, p.jump_l,
          p.idle_r, p.idle_l, p.ready_l, p.ready_r, p.shoot_l, p.shoot_r};
}

template <class Row, size_t... N>
std::vector<const Row*> rows_of(const std::array<Row, N>&... tables) {
  std::vector<const Row*> rows;
  (..., [&] {
    for (const Row& r : tables) rows.push_back(&r);
  }());
  return rows;
}

// Each share of the roster in index order: A is 2 to 15 then MERK, B is 16
// to 29, C is 30 to 44.
inline std::vector<const WarriorRow*> roster_a_rows() { return rows_of(kRosterAWarriors, kMegalusDynamoKeeper); }
inline std::vector<const SlashRow*> roster_a_slashes() {
  return rows_of(kRosterASlashes, kMegalusDynamoKeeperSlashes);
}
inline std::vector<const MarkRow*> roster_a_marks() { return rows_of(kRosterAMarks, kMegalusDynamoKeeperMarks); }
inline std::vector<const WarriorRow*> roster_b_rows() { return rows_of(kRavenfellToSentry, kEmeraldToDonvinchi); }
inline std::vector<const SlashRow*> roster_b_slashes() {
  return rows_of(kRavenfellToSentrySlashes, kEmeraldToDonvinchiSlashes);
}
inline std::vector<const MarkRow*> roster_b_marks() {
  return rows_of(kRavenfellToSentryMarks, kEmeraldToDonvinchiMarks);
}
inline std::vector<const WarriorRow*> roster_c_rows() { return rows_of(kRosterCWarriors); }
inline std::vector<const SlashRow*> roster_c_slashes() { return rows_of(kRosterCSlashes); }
inline std::vector<const MarkRow*> roster_c_marks() { return rows_of(kRosterCMarks); }

template <class Row>
std::vector<const Row*> joined(std::initializer_list<std::vector<const Row*>> shares) {
  std::vector<const Row*> rows;
  for (const auto& s : shares) rows.insert(rows.end(), s.begin(), s.end());
  return rows;
}
inline std::vector<const WarriorRow*> roster_rows() {
  return joined({roster_a_rows(), roster_b_rows(), roster_c_rows()});
}
inline std::vector<const SlashRow*> roster_slashes() {
  return joined({roster_a_slashes(), roster_b_slashes(), roster_c_slashes()});
}
inline std::vector<const MarkRow*> roster_marks() {
  return joined({roster_a_marks(), roster_b_marks(), roster_c_marks()});
}

struct RosterWorld : PlayWorld {
  RosterWorld() {
    slash_sprites(kRosterSlashFrames);
    for (const WarriorRow* r : roster_rows())
      for (std::string_view n : role_sprites(r->sprites))
        if (!n.empty()) framed_warrior_sprite(std::string(n), kRosterSpriteFrames);
    for (const SlashRow* s : roster_slashes()) framed_warrior_sprite(std::string(s->sprite), kRosterSlashFrames);
    for (const MarkRow* m : roster_marks()) sprite(std::string(m->sprite), 40, 52, 0, 26);
    // Every weapon a form of the roster throws: the start-up check refuses
    // a row naming a type that is not there.
    define_thrown_rows(assets, {obj::WEAPONaxeL, obj::WEAPONaxeR, obj::WEAPONboneL, obj::WEAPONboneR,
                                obj::WEAPONbullet, obj::WEAPONeggsploderL, obj::WEAPONeggsploderR, obj::WEAPONfireL,
                                obj::WEAPONfireR, obj::WEAPONgrenaderL, obj::WEAPONgrenaderR, obj::WEAPONhammerL,
                                obj::WEAPONhammerR, obj::WEAPONhandL, obj::WEAPONhandR, obj::WEAPONharpoonL,
                                obj::WEAPONharpoonR, obj::WEAPONlazerL, obj::WEAPONlazerR,
                                obj::WEAPONphoenixstarbirdL, obj::WEAPONphoenixstarbirdR, obj::WEAPONpizzathrow,
                                obj::WEAPONsfireL, obj::WEAPONsfireR, obj::WEAPONshockerL, obj::WEAPONshockerR,
                                obj::WEAPONskullfireL, obj::WEAPONskullfireR, obj::WEAPONspitL, obj::WEAPONspitR,
                                obj::WEAPONtelekinises});
    install_freezing(assets);
    install_weapon_kinds(assets);  // after the weapons, which keep no kind here; the marks take theirs
    install_roster(assets);
    for (const ThrownRow& r : thrown_rows())
      if (assets.sprites.find(r.sprite) == kNoSprite) sprite(std::string(r.sprite), 64, 16, 32, 8);
  }

  void framed_warrior_sprite(const std::string& name, int frames) {
    SpriteInfo s;
    s.name = name;
    s.width = 32, s.height = 64, s.xorigin = 16, s.yorigin = 64, s.frames = frames;
    s.bbox_left = 8, s.bbox_top = 4, s.bbox_right = 23, s.bbox_bottom = 63;
    assets.sprites.add(s);
  }

  // The form of `pone` standing on solid ground at (300, 500), beside a climbing zone at x 600.
  World& stand(double pone) {
    return play({placed("MAINFLOORSOLID", 0, 500, 60, 1), placed("CLIMBZONE", 584, 244, 1, 8),
                 placed("PLAYERDUMMY", 300, 500)},
                pone);
  }
  // The form of `pone` hanging still on a climbing zone, the pad connected and nothing held.
  World& hang(double pone) {
    World& w = play({placed("MAINFLOORSOLID", 0, 500, 60, 1), placed("CLIMBZONE", 284, 244, 1, 8),
                     placed("PLAYERDUMMY", 300, 500)},
                    pone);
    pad().up = true;
    w.step();
    pad().up = false;
    return w;
  }
  std::string shown() { return w().assets.sprites[warrior().sprite].name; }
};

}  // namespace test
}  // namespace veldra
