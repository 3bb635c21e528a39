#pragma once
// A small stage for roster B: the play fixture with the whole roster
// installed, the weapons its forms throw and the thaw. Warrior sprites are
// 32 x 64 with the origin at the feet and four frames, so a running
// animation shows; slash animations last six frames.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "../player/play_fixture.hpp"
#include "player/warrior.hpp"
#include "roster/roster_b_emerald_donvinchi.hpp"
#include "roster/roster_b_ravenfell_sentry.hpp"
#include "roster/stand_in_rows.hpp"
#include "weapons/freezing.hpp"
#include "weapons/objects.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
void install_roster(Assets& assets);
namespace test {

inline constexpr int kRosterBSlashFrames = 6;
inline constexpr int kRosterBSpriteFrames = 4;

inline std::array<std::string_view, 13> sprites_by_role(const WarriorSprites& p) {
  return {p.climb, p.release_l, p.release_r, p.walk_l, p.walk_r, p.jump_r, p.jump_l,
          p.idle_r, p.idle_l, p.ready_l, p.ready_r, p.shoot_l, p.shoot_r};
}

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

// Sprites of known sizes for every name roster B's rows use.
inline void add_roster_b_sprites(TestWorld& t) {
  auto framed = [&](std::string_view name, int frames) {
    SpriteInfo s;
    s.name = std::string(name);
    s.width = 32, s.height = 64, s.xorigin = 16, s.yorigin = 64, s.frames = frames;
    s.bbox_left = 8, s.bbox_top = 4, s.bbox_right = 23, s.bbox_bottom = 63;
    t.assets.sprites.add(s);
  };
  std::set<std::string_view> named;
  for (const WarriorRow* r : roster_b_rows())
    for (std::string_view n : sprites_by_role(r->sprites))
      if (named.insert(n).second) framed(n, kRosterBSpriteFrames);
  for (const SlashRow* s : roster_b_slashes()) framed(s->sprite, kRosterBSlashFrames);
  for (const MarkRow* m : roster_b_marks()) t.sprite(std::string(m->sprite), 40, 52, 0, 26);
}

struct RosterBWorld : PlayWorld {
  RosterBWorld() {
    slash_sprites(kRosterBSlashFrames);
    add_roster_b_sprites(*this);
    for (const StandInRow& r : kStandInRows) {
      const StandInSprites& p = r.sprites;
      for (std::string_view n : {p.stand_r, p.stand_l, p.walk_r, p.walk_l, p.jump_r, p.jump_l, p.climb, p.throw_r,
                                 p.throw_l, r.slash_r_sprite, r.slash_l_sprite})
        warrior_sprite(std::string(n));
    }
    // Thrown weapons are 64 x 16 with the origin at the centre, so one
    // can touch the scene's edge while it is still partly in view.
    for (const ThrownRow& r : thrown_rows())
      if (assets.sprites.find(r.sprite) == kNoSprite) sprite(std::string(r.sprite), 64, 16, 32, 8);
    // Every weapon a form of the roster throws: the start-up check refuses a
    // row naming a type that is not there.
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
    install_weapon_kinds(assets);  // after the weapons; the marks take their kind
    install_roster(assets);
  }

  // The form of `pone` standing on solid ground at (300, 500).
  World& stand(double pone) {
    return play({placed("MAINFLOORSOLID", 0, 500, 60, 1), placed("PLAYERDUMMY", 300, 500)}, pone);
  }
  // The form of `pone` hanging on a climbing zone after the grab, the pad connected and nothing held.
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
