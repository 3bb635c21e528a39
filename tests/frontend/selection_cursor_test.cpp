// The selection cursor: 8 px jumps from the d-pad, then from the joystick,
// each refused where the cursor would touch a wall piece.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/objects.hpp"
#include "frontend/selection_cursor.hpp"
#include "support/held_input.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

// Drives the cursor's step handler in a small room built by hand and checks where the cursor
// stands after a set number of frames. One table holds the cases: the input held, the frames to
// run, the walls to place and the expected offset from the start. For each row the loop builds a
// new world, starts the scene, steps it with that input held and compares the position, so neither
// place nor input carries over from one row to the next.
constexpr int kCursor = 27990;

// Left and top edge, then size: x 221 with w 8 spans 221 to 229.
struct Wall {
  double x, y, w, h;
};

// The same hold is passed to every step of the row, and an empty one means nothing held. The
// offsets are whole jumps, so they are multiples of 8, and 0 also stands for a refused jump.
struct CursorCase {
  const char* what;
  test::Hold hold;
  int frames;
  std::vector<Wall> walls;
  double dx, dy;  // where the cursor ends, from its start at (200, 200)
};

// Writes all four directions, so the ones passed as 0 are let go as well.
void pad(Input& i, bool up, bool down, bool left, bool right) {
  i.pad[0].up = up, i.pad[0].down = down, i.pad[0].left = left, i.pad[0].right = right;
}
// Marks the joystick as present along with its code. The row about a joystick that is not there
// therefore sets the direction by itself.
void joy(Input& i, int code) { i.joy.exists = true, i.joy.direction = code; }

TEST(SelectionCursor, MovesByTheDpadOrderThenTheJoystickAndNeverOntoAWall) {
  // The cursor's mask is 16 x 16 from its position; walls are boxes of the room.
  const Wall up_left{190, 190, 4, 4};  // touches only the box moved up and left
  // A jump right would put the cursor's edge at 224, past 221. It is refused whole, not cut down
  // to the 5 px that are free.
  const Wall right_gap{221, 190, 8, 40};  // 5 px right of the cursor's edge at 216
  // With up_left, which spans 190 to 194 both ways, the diagonal jump lands at (192, 192) and
  // overlaps it, while left alone lands at (192, 200), below it. In the row with the second jump
  // refused, the d-pad brings the right edge to 224, and the joystick's jump would bring it to
  // 232, past the wall at 229.
  const CursorCase cases[] = {
      {"nothing held", {}, 3, {}, 0, 0},
      {"right for 5 frames", [](Input& i) { pad(i, 0, 0, 0, 1); }, 5, {}, 40, 0},
      {"down for 3 frames", [](Input& i) { pad(i, 0, 1, 0, 0); }, 3, {}, 0, 24},
      {"up and left", [](Input& i) { pad(i, 1, 0, 1, 0); }, 1, {}, -8, -8},
      {"up and right", [](Input& i) { pad(i, 1, 0, 0, 1); }, 1, {}, 8, -8},
      {"down and left", [](Input& i) { pad(i, 0, 1, 1, 0); }, 1, {}, -8, 8},
      {"down and right", [](Input& i) { pad(i, 0, 1, 0, 1); }, 2, {}, 16, 16},
      {"left and right: left", [](Input& i) { pad(i, 0, 0, 1, 1); }, 1, {}, -8, 0},
      {"up and down: up", [](Input& i) { pad(i, 1, 1, 0, 0); }, 1, {}, 0, -8},
      {"up, down and right: up-right", [](Input& i) { pad(i, 1, 1, 0, 1); }, 1, {}, 8, -8},
      {"up, left and right: up-left", [](Input& i) { pad(i, 1, 0, 1, 1); }, 1, {}, -8, -8},
      {"down, left and right: down-left", [](Input& i) { pad(i, 0, 1, 1, 1); }, 1, {}, -8, 8},
      {"all four: up-left", [](Input& i) { pad(i, 1, 1, 1, 1); }, 1, {}, -8, -8},
      {"refused diagonal beside a free left", [](Input& i) { pad(i, 1, 0, 1, 0); }, 3, {up_left}, 0, 0},
      {"left alone beside that wall", [](Input& i) { pad(i, 0, 0, 1, 0); }, 1, {up_left}, -8, 0},
      {"stops short of a wall: the 5 px gap stays", [](Input& i) { pad(i, 0, 0, 0, 1); }, 4, {right_gap}, 0, 0},
      {"d-pad left, joystick right: in place", [](Input& i) { pad(i, 0, 0, 1, 0), joy(i, kJoyRight); }, 2, {}, 0, 0},
      {"both right: 16 px a frame", [](Input& i) { pad(i, 0, 0, 0, 1), joy(i, kJoyRight); }, 2, {}, 32, 0},
      {"both right, the second jump refused", [](Input& i) { pad(i, 0, 0, 0, 1), joy(i, kJoyRight); }, 1,
       {{229, 190, 8, 40}}, 8, 0},
      {"joystick up-left", [](Input& i) { joy(i, kJoyUpLeft); }, 1, {}, -8, -8},
      {"joystick left", [](Input& i) { joy(i, kJoyLeft); }, 1, {}, -8, 0},
      {"joystick up-right", [](Input& i) { joy(i, kJoyUpRight); }, 1, {}, 8, -8},
      {"joystick up", [](Input& i) { joy(i, kJoyUp); }, 1, {}, 0, -8},
      {"joystick down", [](Input& i) { joy(i, kJoyDown); }, 1, {}, 0, 8},
      {"joystick down-left", [](Input& i) { joy(i, kJoyDownLeft); }, 1, {}, -8, 8},
      {"joystick down-right", [](Input& i) { joy(i, kJoyDownRight); }, 1, {}, 8, 8},
      {"joystick centred (101)", [](Input& i) { joy(i, kJoyCentre); }, 2, {}, 0, 0},
      {"an unknown joystick code", [](Input& i) { joy(i, 106); }, 2, {}, 0, 0},
      {"another unknown code", [](Input& i) { joy(i, 0); }, 2, {}, 0, 0},
      {"a direction from a joystick that is not there", [](Input& i) { i.joy.direction = kJoyRight; }, 1, {}, 0, 0},
  };
  for (const CursorCase& k : cases) {
    test::TestWorld t;
    t.sprite("cursor", 16, 16);
    // One pixel in size, so that a wall's w and h serve as its width and height in pixels.
    t.sprite("wall", 1, 1);
    t.type(kCursor, "CURSOR").sprite("cursor").on(Ev::Step, selection_cursor_step);
    t.type(obj::SOLIDPLYBLK, "SOLIDPLYBLK").sprite("wall");
    SceneDef scene;
    scene.name = "CURSORROOM";
    scene.instances = {test::placed("CURSOR", 200, 200)};
    for (const Wall& wall : k.walls) scene.instances.push_back(test::placed("SOLIDPLYBLK", wall.x, wall.y, wall.w, wall.h));
    t.start(scene);
    for (int f = 0; f < k.frames; ++f) test::step_holding(t.w(), k.hold);
    const Instance* c = t.w().first(kCursor);
    // Ends the whole test on failure, since the lines below read through the pointer.
    ASSERT_NE(c, nullptr) << k.what;
    EXPECT_EQ(c->x, 200 + k.dx) << k.what;
    EXPECT_EQ(c->y, 200 + k.dy) << k.what;
  }
}

}  // namespace
}  // namespace veldra
