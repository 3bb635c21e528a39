#pragma once
// The step vocabulary the weapon kinds' reactions are written in, and the
// programs: a reaction is a list of steps run in order in the collision step
// in which a weapon touches its partner. A step after the weapon or the
// target was destroyed still runs and uses that instance's last position.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/particles.hpp"

namespace veldra {

enum class Op : uint8_t {
  DestroyWeapon,
  DestroyTarget,
  DestroyEvery,  // every instance of `type` and of the types derived from it
  Create,        // `type` at `at`, its creation handler run at once
  ChangeTarget,  // the target becomes `type` in place
  LiftTarget,    // motion straight up at 28
  AddScore,      // `amount`
  PlaySound,     // `sound`, once
  Burst,         // a particle burst at `at`
};

enum class At : uint8_t { Weapon, Target, Origin };  // Origin: the room's (0, 0)

struct BurstLook {
  BurstKind kind = BurstKind::Smoke;
  BurstSize size = BurstSize::Medium;
  int colour = 0;
  bool above = true;
};

struct Step {
  Op op;
  At at = At::Target;
  int type = 0;
  int amount = 0;
  double speed = 0, direction = 0;  // Create: a motion when speed is nonzero
  std::string_view sound{};
  BurstLook burst{};
};

// Three-contact gate: each run adds 1 to the weapon's contact counter and
// the steps run only in the run that makes it exactly 3.
enum class Gate : uint8_t { None, ThirdContact };

struct Program {
  std::string_view name;
  std::span<const Step> steps;
  Gate gate = Gate::None;
};

inline constexpr double kLiftSpeed = 28;
inline constexpr int kGateContacts = 3;

// Short spellings for the tables.
namespace steps {
constexpr Step destroy_weapon() { return {Op::DestroyWeapon}; }
constexpr Step destroy_target() { return {Op::DestroyTarget}; }
constexpr Step destroy_every(int type) { return {Op::DestroyEvery, At::Target, type}; }
constexpr Step create(int type, At at) { return {Op::Create, at, type}; }
constexpr Step create_moving(int type, double speed, double direction) {
  return {Op::Create, At::Weapon, type, 0, speed, direction};
}
constexpr Step change_target(int type) { return {Op::ChangeTarget, At::Target, type}; }
constexpr Step lift_target() { return {Op::LiftTarget}; }
constexpr Step add_score(int n) { return {Op::AddScore, At::Target, 0, n}; }
constexpr Step play(std::string_view sound) { return {Op::PlaySound, At::Target, 0, 0, 0, 0, sound}; }
constexpr Step burst(At at, BurstLook look) { return {Op::Burst, at, 0, 0, 0, 0, {}, look}; }

// Steps written once and used in several programs, joined in their order.
template <size_t... N>
constexpr std::array<Step, (N + ...)> join(const std::array<Step, N>&... parts) {
  std::array<Step, (N + ...)> all{};
  size_t i = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  return all;
}
}  // namespace steps

}  // namespace veldra
