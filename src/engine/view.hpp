#pragma once
// A view shows a region of the scene in a port on the 640 x 480 screen.
namespace veldra {

inline constexpr double kScreenWidth = 640, kScreenHeight = 480;

struct View {
  bool visible = false;
  double x = 0, y = 0, w = kScreenWidth, h = kScreenHeight;                 // region in the scene
  double port_x = 0, port_y = 0, port_w = kScreenWidth, port_h = kScreenHeight;  // port on screen
  int follow = -1;  // object type followed, -1 none
  double hborder = 320, vborder = 240;
  double hspeed = -1, vspeed = -1;  // follow speed limit, -1 = instant
};

}  // namespace veldra
