#pragma once
// Player one's controls as the warriors read them: the gamepad and the
// joystick together, every read a hold.
#include "engine/input.hpp"

namespace veldra {

struct WarriorControls {
  bool a = false, b = false, x = false;  // jump, throw, slash
  // Letting go of a climb: the pad's A while the pad is connected, or the
  // joystick's button 1 while a joystick exists.
  bool drop = false;
  bool left = false, right = false, up = false, down = false;
  bool climb_up = false;       // up, or the joystick's up-left and up-right too
  bool pad_connected = false;
  // A second gamepad is plugged in (the engine's slot 1; the player's pad is slot 0).
  bool other_pad_connected = false;
  bool pad_direction = false;  // some direction-pad direction held
  bool pad_left = false, pad_right = false;
  // The joystick stands centred. Only a joystick that exists can stand
  // centred: without one this is false, so it never forces the standing pose.
  bool joy_centred = false;
};

WarriorControls read_controls(const Input& in);

// The battle avatars' reading: walking left only by the joystick's left and
// up-left or the hat at 270 or 315, right only by its right and up-right or
// the hat at 90 or 45 (and the pad's directions). The joystick stands centred
// only while its hat is centred too.
WarriorControls read_battle_controls(const Input& in);

}  // namespace veldra
