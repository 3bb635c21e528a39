#pragma once
// The biting fish: two sets of four, one for each water, alike but for the
// water they splash in, their numbers and their colours. Each type is one
// (water, side, role) of this table, read by one set of handlers.
#include <cstdint>

#include "enemies/charger_objects.hpp"
#include "enemies/enemy_template.hpp"
#include "stage/floor_objects.hpp"

namespace veldra::fish {

enum class Role : uint8_t { Swims, Leaps };

struct Set {
  int water;
  int swims_left, swims_right, leaps_left, leaps_right;
  const char* names[4];    // in the order of the numbers above
  const char* sprites[4];  // the same order
};

inline constexpr Set kSets[] = {
    {obj::WATERICEE, obj::BITEL, obj::BITER, obj::BITEATTACKL, obj::BITEATTACKR,
     {"BITEL", "BITER", "BITEATTACKL", "BITEATTACKR"}, {"biteL", "biteR", "biteattackL", "biteattackR"}},
    {obj::REDWATERS, obj::BBITEL, obj::BBITER, obj::BBITEATTACKL, obj::BBITEATTACKR,
     {"BBITEL", "BBITER", "BBITEATTACKL", "BBITEATTACKR"}, {"bbiteL", "bbiteR", "bbiteattackL", "bbiteattackR"}},
};

constexpr int number(const Set& s, enemy::Side side, Role role) {
  const bool left = side == enemy::Side::Left;
  if (role == Role::Swims) return left ? s.swims_left : s.swims_right;
  return left ? s.leaps_left : s.leaps_right;
}
constexpr int slot(enemy::Side side, Role role) { return (role == Role::Leaps ? 2 : 0) + (side == enemy::Side::Right ? 1 : 0); }

inline constexpr double kSwimSpeed = 6, kLeapSpeed = 12;
inline constexpr int kLegSteps = 20;  // up, then down
// The band that starts a leap: 100 px ahead and 40 px up.
inline constexpr double kBandAhead = 100, kBandUp = -40;

}  // namespace veldra::fish
