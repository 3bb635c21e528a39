#pragma once
// The families of thrown weapons: each gives a row's type the handlers of its
// family. Every family's creation handler plays the row's sound and sets its
// tint, so no weapon takes its kind's creation handler instead.
#include "weapons/thrown_rows.hpp"

namespace veldra {

// The family's fixed numbers.
namespace family {
inline constexpr double kBombGravity = 0.5, kBombFallCap = 20;  // grenades and eggs
inline constexpr int kGrenadeFuse = 20;
inline constexpr double kGrenadeSettle = 12;  // the right grenade's move to contact on a solid floor

struct Turn {
  int at;                  // steps after the throw
  double right, left;      // the new direction by side
  double speed;
};
inline constexpr Turn kEggTurn = {10, 320, 210, 10};
inline constexpr Turn kAxeTurn = {10, 300, 210, 10};
inline constexpr Turn kSpearDive = {20, 315, 225, 25};

inline constexpr int kHammerDrop = 8;
inline constexpr double kHammerGravity = 1.4;
inline constexpr int kSpherePuff = 30;
// The sphere's animation runs at a quarter frame a step, so its ten frames
// last 40 steps: past the puff, which a shorter animation would cut off.
inline constexpr double kSphereFrameSpeed = 0.25;
}  // namespace family

// `kind` is the row's weapon kind.
void add_family_handlers(TypeBuilder& t, const ThrownRow& row, int kind);

}  // namespace veldra
