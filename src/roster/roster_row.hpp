#pragma once
// How a roster warrior's row is made: the first warrior's row with the
// warrior's own number, name, sprites, throw and slash forms (its number +1
// right, +2 left), and the few variants a row may name.
#include <string_view>

#include "player/warrior_rows.hpp"

namespace veldra {

// The variants by which a warrior's behaviour differs from the first warrior's.
enum RosterVariant : unsigned {
  kAsTemplate = 0,
  kStillOnCreate = 1,     // its creation sets `still` to 1
  kClimbRunsOn = 2,       // hanging still, its climb animation keeps running
  kUnstillByOtherPad = 4, // a second gamepad plugged in keeps it from ever counting as still
};

struct RosterThrow {
  int right, left;  // the thrown objects facing right / left
  double dy;        // offset above (negative) the warrior's origin; x offset 0
  double speed;
  double dir_r = 0, dir_l = 180;
};

constexpr WarriorRow roster_warrior(int number, std::string_view name, const WarriorSprites& sprites,
                                    const RosterThrow& thrown, unsigned variants = kAsTemplate) {
  WarriorRow row = kMercilessRow;
  row.number = number;
  row.name = name;
  row.sprites = sprites;
  row.thrown_r = thrown.right;
  row.thrown_l = thrown.left;
  row.throw_dx = 0;
  row.throw_dy = thrown.dy;
  row.throw_speed = thrown.speed;
  row.throw_dir_r = thrown.dir_r;
  row.throw_dir_l = thrown.dir_l;
  row.slash_r = number + 1;
  row.slash_l = number + 2;
  row.still_on_create = (variants & kStillOnCreate) != 0;
  row.climb_holds_first_frame = (variants & kClimbRunsOn) == 0;
  row.unstill_by_other_pad = (variants & kUnstillByOtherPad) != 0;
  return row;
}

}  // namespace veldra
