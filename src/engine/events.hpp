#pragma once
// The engine events an object type can answer, and the handler signature.
#include <cstdint>

namespace veldra {

class World;
struct Instance;
struct GameState;

inline constexpr int kAlarmCount = 12;
inline constexpr int kViewCount = 8;
// Joystick buttons 1 to 8 have held-button events: the buttons the controls name.
inline constexpr int kJoyButtonEvents = 8;

enum class Ev : uint8_t {
  Create,
  Destroy,
  BeginStep,
  Step,
  EndStep,
  Draw,
  SceneStart,
  SceneEnd,
  AnimationEnd,
  OutsideScene,
  Boundary,
  PathEnd,
  Alarm0,
  AlarmLast = Alarm0 + kAlarmCount - 1,
  OutsideView0,
  OutsideViewLast = OutsideView0 + kViewCount - 1,
  JoyButton1,  // every step in which the joystick's button 1 is held; then 2 to 8
  JoyButtonLast = JoyButton1 + kJoyButtonEvents - 1,
  Count
};

inline constexpr int kEventCount = static_cast<int>(Ev::Count);
inline constexpr Ev alarm_event(int n) { return static_cast<Ev>(static_cast<int>(Ev::Alarm0) + n); }
inline constexpr Ev outside_view_event(int n) { return static_cast<Ev>(static_cast<int>(Ev::OutsideView0) + n); }
// Button n counted from 1, as players know the buttons.
inline constexpr Ev joy_button_event(int n) { return static_cast<Ev>(static_cast<int>(Ev::JoyButton1) + n - 1); }

// What a handler sees: the world, the acting instance and, in collisions,
// the partner instance.
struct Ctx {
  World& w;
  Instance& self;
  Instance* other;
  GameState& g;
};

using Handler = void (*)(Ctx&);

}  // namespace veldra
