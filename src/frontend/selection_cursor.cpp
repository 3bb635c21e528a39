#include "frontend/selection_cursor.hpp"

#include "frontend/objects.hpp"

namespace veldra {

namespace {

struct DpadRow {
  bool up, down, left, right;  // the buttons the row needs held
  CursorJump jump;
};

// Tried in this order; the first whose buttons are all held is the jump, so
// left wins over right and up over down.
constexpr DpadRow kDpadOrder[] = {
    {true, false, true, false, {-1, -1}},  // up and left
    {true, false, false, true, {+1, -1}},  // up and right
    {false, true, true, false, {-1, +1}},  // down and left
    {false, true, false, true, {+1, +1}},  // down and right
    {false, false, true, false, {-1, 0}},  // left
    {false, false, false, true, {+1, 0}},  // right
    {true, false, false, false, {0, -1}},  // up
    {false, true, false, false, {0, +1}},  // down
};

struct JoyRow {
  int code;
  CursorJump jump;
};

constexpr JoyRow kJoystickJumps[] = {
    {kJoyUpLeft, {-1, -1}}, {kJoyLeft, {-1, 0}},  {kJoyUpRight, {+1, -1}},  {kJoyRight, {+1, 0}},
    {kJoyUp, {0, -1}},      {kJoyDown, {0, +1}}, {kJoyDownLeft, {-1, +1}}, {kJoyDownRight, {+1, +1}},
};

bool held(bool needed, bool is_held) { return !needed || is_held; }

void try_jump(World& w, Instance& cursor, CursorJump j) {
  if (j.dx == 0 && j.dy == 0) return;
  const double x = cursor.x + j.dx * kCursorJump, y = cursor.y + j.dy * kCursorJump;
  if (w.place_meeting(cursor, x, y, obj::SOLIDPLYBLK)) return;  // no straight fallback
  cursor.x = x;
  cursor.y = y;
  w.sync(cursor);
}

}  // namespace

CursorJump dpad_jump(const PadState& pad) {
  for (const DpadRow& r : kDpadOrder)
    if (held(r.up, pad.up) && held(r.down, pad.down) && held(r.left, pad.left) && held(r.right, pad.right))
      return r.jump;
  return {};
}

CursorJump joystick_jump(int code) {
  for (const JoyRow& r : kJoystickJumps)
    if (r.code == code) return r.jump;
  return {};
}

void move_selection_cursor(World& w, Instance& cursor) {
  try_jump(w, cursor, dpad_jump(w.input.pad[0]));
  try_jump(w, cursor, joystick_jump(w.input.joy.exists ? w.input.joy.direction : kJoyCentre));
}

void selection_cursor_step(Ctx& c) { move_selection_cursor(c.w, c.self); }

void define_cursor_boxes(Assets& assets, TypeBuilder& cursor, std::span<const CursorBox> boxes) {
  for (const CursorBox& b : boxes) {
    cursor.collide(b.number, b.action);
    assets.types.define(b.number, b.name).sprite(b.sprite);
  }
}

void install_selection_cursor(Assets& assets) {
  // The wall piece: only tested against, never drawn in play.
  assets.types.define(obj::SOLIDPLYBLK, "SOLIDPLYBLK").sprite("solidplyblk").visible(false);
}

}  // namespace veldra
