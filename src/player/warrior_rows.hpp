#pragma once
// Warrior rows: everything one warrior form varies, read by the one set of
// warrior handlers (movement.cpp). Adding a warrior is adding a row (a
// constexpr object, in this file or the roster's own) and defining its type
// with define_warrior(), which registers the row for that type.
#include <array>
#include <string_view>

#include "player/objects.hpp"
#include "weapons/objects.hpp"

namespace veldra {

// The sprite of each role the warrior handlers set. The roles are the
// situations of the step: the climb (grab, every climbing move, the still
// hang); the release of the pad's left or right; a walk step; the jump; the
// idle pose of a still warrior; the ready pose of a warrior at rest facing a
// side, and its shoot pose while the throw cooldown runs.
struct WarriorSprites {
  std::string_view climb;
  std::string_view release_l, release_r;
  std::string_view walk_l, walk_r;
  std::string_view jump_r, jump_l;
  std::string_view idle_r, idle_l;
  std::string_view ready_l, ready_r;
  std::string_view shoot_l, shoot_r;
};

// The roles of a warrior told by the first warrior's nine sprites: its
// standing sprites serve the release, the idle and the ready poses alike.
constexpr WarriorSprites sprites_of_nine(std::string_view climb, std::string_view stand_l, std::string_view stand_r,
                                         std::string_view walk_l, std::string_view walk_r, std::string_view jump_l,
                                         std::string_view jump_r, std::string_view shoot_l, std::string_view shoot_r) {
  return {climb, stand_l, stand_r, walk_l, walk_r, jump_r, jump_l, stand_r, stand_l, stand_l, stand_r, shoot_l, shoot_r};
}

// Which body of rules a warrior form plays by. A stage warrior is the player
// body's child and climbs, swims and meets springs, sparks and every pickup;
// a battle avatar is no player body (enemies neither see nor touch it), reads
// its own walking codes and keeps to its own contacts (player/battle_avatars.cpp).
enum class WarriorKit { Stage, Battle };

struct WarriorRow {
  int number;  // own object number; view 0 follows it
  std::string_view name;
  WarriorSprites sprites;
  int thrown_r, thrown_l;          // thrown objects when facing right / left
  double throw_dx, throw_dy;       // where the thrown object starts, from the warrior's origin
  double throw_speed;
  int throw_cooldown;              // steps of alarm 1
  int slash_r, slash_l;            // slash forms the warrior changes into
  double gravity;                  // in the air
  double drop_gravity;             // right after letting go of a climb
  double walk_step, step_up;       // px per step walking; highest step climbed while walking
  double climb_step;
  double jump_speed, spring_speed;
  double fast_fall;                // a fall faster than this onto a ridden platform is halved
  bool activates_body;             // creation activates every deactivated body instance
  bool still_on_create;            // creation sets `still` to 1
  bool climb_holds_first_frame;    // hanging with no direction shows the climb sprite's first frame
  WarriorKit kit = WarriorKit::Stage;
  // Rides right at its own speed: no walking input, throws to the right
  // only, slashes facing either way and the slash starts the throw cooldown.
  bool rides = false;
  double throw_dir_r = 0, throw_dir_l = 180;  // directions of the thrown object
  // A second gamepad plugged in makes the warrior never count as still: its
  // step clears `still` right after the still test.
  bool unstill_by_other_pad = false;
};

inline constexpr WarriorRow kMercilessRow = {
    obj::MERCILESS, "MERCILESS",
    sprites_of_nine("mercilessclimb", "mercilessL", "mercilessR", "mercilesswalkL", "mercilesswalkR", "mercilessflipL",
                    "mercilessflipR", "mercilessshootL", "mercilessshootR"),
    obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, 0, -20, 30, 20,
    obj::MERCILESSSLASHR, obj::MERCILESSSLASHL,
    0.88, 0.8, 11.8, 8, 8, -20, -26, 6,
    true, false, true,
};

// The alternate costume: the first warrior with its own sprites and slash
// forms; its creation wakes no body and starts it standing.
inline constexpr WarriorRow kMercilessAltRow = {
    obj::MERCILESSALT, "MERCILESSALT",
    sprites_of_nine("mercilessaltclimb", "mercilessLAlt", "mercilessRAlt", "mercilessLwalkalt", "mercilessRwalkalt",
                    "mercilessaltflipL", "mercilessaltflipR", "mercilessshootLalt", "mercilessshootRalt"),
    obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, 0, -20, 30, 20,
    obj::MERCILESSALTSLASHR, obj::MERCILESSALTSLASHL,
    0.88, 0.8, 11.8, 8, 8, -20, -26, 6,
    false, true, true,
};

inline constexpr std::array<WarriorRow, 2> kWarriorRows = {kMercilessRow, kMercilessAltRow};

}  // namespace veldra
