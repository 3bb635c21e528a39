#pragma once
// How a roster-B warrior's row is made: the first warrior's row with the
// warrior's own number, name, sprites, throw and slash forms (its number +1
// right, +2 left). Every roster-B warrior throws at speed 30, to 0 facing
// right and 180 facing left, from x offset 0; only the objects and the
// height differ.
#include <string_view>

#include "player/warrior_rows.hpp"

namespace veldra {

constexpr WarriorRow roster_b_warrior(int number, std::string_view name, const WarriorSprites& sprites, int thrown_r,
                                      int thrown_l, double throw_dy) {
  WarriorRow row = kMercilessRow;
  row.number = number;
  row.name = name;
  row.sprites = sprites;
  row.thrown_r = thrown_r;
  row.thrown_l = thrown_l;
  row.throw_dx = 0;
  row.throw_dy = throw_dy;
  row.throw_speed = 30;
  row.throw_dir_r = 0;
  row.throw_dir_l = 180;
  row.slash_r = number + 1;
  row.slash_l = number + 2;
  return row;
}

}  // namespace veldra
