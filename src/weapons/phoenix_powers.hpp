#pragma once
// The phoenix powers: screen-wide attacks that act at their creation and end
// 60 steps later. Eight powers (four and their player-two copies) are rows of
// one table read by one creation and one alarm handler; the eleven shots they
// make are rows of another.
#include <array>
#include <cstdint>

#include "engine/world.hpp"
#include "weapons/objects.hpp"

namespace veldra {

// What a power does at its creation, one action at a time, in order.
enum class PowerAct : uint8_t {
  End,               // no more actions
  Shake,             // one CONTROLQUAKE at the scene's (0, 0)
  Sound,             // the step's sound
  ExplosionAtPlayer, // an EXPLODETOENEMY at every player body
  FanAtPlayer,       // the blast's eight phoenixes at every player body
  BeamsForPlayer,    // for every player body, seven beams along the view's top
  Risers,            // seven rising phoenixes along the view's bottom
  GreatPhoenix,      // one great phoenix at the top centre of the view
};

struct PowerStep {
  PowerAct act;
  const char* sound = nullptr;
};

// What its alarm 0 does.
enum PowerEnd : uint8_t {
  kEndsShakes = 1,      // every CONTROLQUAKE in the scene goes
  kPortBack = 2,        // view 0's port goes back to its rest position
  kRemovesItself = 4,
};

struct PowerRow {
  int number;
  const char* name;
  std::array<PowerStep, 7> at_creation;
  uint8_t at_alarm;
};

extern const std::array<PowerRow, 8> kPowers;

struct PowerShotRow {
  int number;
  const char* name;
  const char* sprite;
  double direction;
  double speed;         // 0: it stands where it is made
  bool yellow;          // light-yellow blend at alpha 0.6
  const char* sound;    // at creation, or nullptr
  int life;             // alarm 0 in steps, 0 for none
  bool ends_with_animation;
  bool ends_outside;    // no end of its own: gone once wholly outside the scene
};

extern const std::array<PowerShotRow, 11> kPowerShots;

inline constexpr int kPowerSteps = 60;
inline constexpr double kPowerShotSpeed = 20;
// The phoenixes hit through the kind their row of the kind table gives. The
// beams and the great phoenix have no row and hit nothing: they reach far from
// their own position, where no explosion a weapon kind sets off at them would
// reach what they touch.

void install_phoenix_powers(Assets& assets);

}  // namespace veldra
