#pragma once
// A small stage for roster A: the play fixture with the whole roster (every
// form, slash form and mark), the weapons they throw and the thaw. Warrior sprites
// are 32 x 64 with the origin at the feet and four frames, so a running
// animation shows; slash animations last six frames.
#include <set>
#include <string>

#include "../player/play_fixture.hpp"
#include "player/warrior.hpp"
#include "roster/megalus_dynamo_keeper_rows.hpp"
#include "roster/roster_a_slashes.hpp"
#include "roster/roster_a_warriors.hpp"
#include "weapons/freezing.hpp"
#include "weapons/weapon_kinds.hpp"
#include "weapons/objects.hpp"

namespace veldra {
void install_roster(Assets& assets);
namespace test {

inline constexpr int kRosterSlashFrames = 6;
inline constexpr int kRosterSpriteFrames = 4;

inline std::array<std::string_view, 13> role_sprites(const WarriorSprites& p) {
  return {p.climb, p.release_l, p.release_r, p.walk_l, p.walk_r, p.jump_r, p.jump_l,
          p.idle_r, p.idle_l, p.ready_l, p.ready_r, p.shoot_l, p.shoot_r};
}

// Every warrior row of roster A, in index order 2 to 15, then MERK.
inline std::vector<const WarriorRow*> roster_a_rows() {
  std::vector<const WarriorRow*> rows;
  for (const WarriorRow& r : kRosterAWarriors) rows.push_back(&r);
  for (const WarriorRow& r : kMegalusDynamoKeeper) rows.push_back(&r);
  return rows;
}

inline std::vector<const SlashRow*> roster_a_slashes() {
  std::vector<const SlashRow*> rows;
  for (const SlashRow& r : kRosterASlashes) rows.push_back(&r);
  for (const SlashRow& r : kMegalusDynamoKeeperSlashes) rows.push_back(&r);
  return rows;
}

inline std::vector<const MarkRow*> roster_a_marks() {
  std::vector<const MarkRow*> rows;
  for (const MarkRow& r : kRosterAMarks) rows.push_back(&r);
  for (const MarkRow& r : kMegalusDynamoKeeperMarks) rows.push_back(&r);
  return rows;
}

struct RosterAWorld : PlayWorld {
  RosterAWorld() {
    slash_sprites(kRosterSlashFrames);
    std::set<std::string> named;
    for (const WarriorRow* r : roster_a_rows())
      for (std::string_view n : role_sprites(r->sprites))
        if (named.insert(std::string(n)).second) framed_warrior_sprite(std::string(n), kRosterSpriteFrames);
    for (const SlashRow* s : roster_a_slashes()) framed_warrior_sprite(std::string(s->sprite), kRosterSlashFrames);
    for (const MarkRow* m : roster_a_marks()) sprite(std::string(m->sprite), 40, 52, 0, 26);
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
