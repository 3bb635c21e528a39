#pragma once
// The free cursor of the selection screens (world map, file select, continue,
// sound test, warrior select): 8 px jumps in eight directions, one from the
// d-pad and one from the joystick each frame, each refused where the cursor's
// mask would touch a wall piece (SOLIDPLYBLK). A screen's actions are the
// cursor type's own collision handlers; the cursor keeps nothing but its place.
#include <span>

#include "engine/world.hpp"

namespace veldra {

inline constexpr double kCursorJump = 8;

struct CursorJump {
  int dx = 0, dy = 0;  // in jumps of kCursorJump
};

// The d-pad's jump this frame: the first row of its order whose buttons are
// all held (up-left, up-right, down-left, down-right, left, right, up, down).
CursorJump dpad_jump(const PadState& pad);
// The joystick's jump for its direction code; none when centred or unknown.
CursorJump joystick_jump(int code);

// One frame of movement: the d-pad pass, then the joystick pass from where
// the first left the cursor. A refused jump leaves the cursor where it is.
void move_selection_cursor(World& w, Instance& cursor);

// The cursor's step handler, for the cursor types that do nothing else.
void selection_cursor_step(Ctx& c);

// A screen's box: its type, drawn with `sprite`, and what the cursor does
// while it overlaps one.
struct CursorBox {
  int number;
  const char* name;
  const char* sprite;
  Handler action;
};
// Defines each box type and gives the cursor its handler for it.
void define_cursor_boxes(Assets& assets, TypeBuilder& cursor, std::span<const CursorBox> boxes);

void install_selection_cursor(Assets& assets);

}  // namespace veldra
