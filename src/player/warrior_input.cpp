/*
 * Merges the gamepad in slot 0 and the joystick into one WarriorControls; where a control reads
 * both, either is enough. The battle reading starts from the stage reading and replaces only left,
 * right and the centred flag.
 */
#include "player/warrior_input.hpp"

namespace veldra {

WarriorControls read_controls(const Input& in) {
  const PadState& pad = in.pad[0];
  const JoyState& joy = in.joy;
  const int d = joy.exists ? joy.direction : kJoyCentre;
  // Element 0 is a filler, so the indexes match the joystick's button numbers.
  const bool joy_button[4] = {false, joy.exists && joy.button[1], joy.exists && joy.button[2],
                              joy.exists && joy.button[3]};
  WarriorControls c;
  c.a = pad.button[1] || joy_button[1];
  c.b = pad.button[2] || joy_button[2];
  c.x = pad.button[3] || joy_button[3];
  c.left = pad.left || d == kJoyLeft || d == kJoyDownLeft || d == kJoyUpLeft;
  c.right = pad.right || d == kJoyRight || d == kJoyDownRight || d == kJoyUpRight;
  c.up = pad.up || d == kJoyUp;
  c.climb_up = c.up || d == kJoyUpLeft || d == kJoyUpRight;
  c.down = pad.down || d == kJoyDown || d == kJoyDownLeft || d == kJoyDownRight;
  c.pad_connected = pad.connected;
  c.other_pad_connected = in.pad[1].connected;
  // Unlike `a`, this counts the pad's button only while the pad is connected.
  c.drop = (pad.connected && pad.button[1]) || joy_button[1];
  c.pad_direction = pad.up || pad.down || pad.left || pad.right;
  c.pad_left = pad.left;
  c.pad_right = pad.right;
  c.joy_centred = joy.exists && joy.direction == kJoyCentre;
  return c;
}

WarriorControls read_battle_controls(const Input& in) {
  WarriorControls c = read_controls(in);
  const PadState& pad = in.pad[0];
  const JoyState& joy = in.joy;
  const int d = joy.exists ? joy.direction : kJoyCentre;
  const double hat = joy.exists ? joy.pov : -1;
  // Assigned afresh rather than or-ed, which drops the stage reading's down-left: with the
  // joystick there, the hat at -1 and no pad direction held, read_controls gives left true and
  // this gives false.
  c.left = pad.left || d == kJoyLeft || d == kJoyUpLeft || hat == 270 || hat == 315;
  c.right = pad.right || d == kJoyRight || d == kJoyUpRight || hat == 90 || hat == 45;
  c.joy_centred = c.joy_centred && hat == -1;
  return c;
}

}  // namespace veldra
