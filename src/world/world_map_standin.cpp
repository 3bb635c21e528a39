#include "world/world_map_standin.hpp"

#include <algorithm>
#include <functional>

#include "world/objects.hpp"

namespace veldra {

namespace {

constexpr int kTitleFont = 6;
constexpr int kCream = bgr(231, 227, 203);

int ready_key() {
  static const int key = var_key("map_ready");
  return key;
}

// Any button of the player's controller or the joystick, any key, the mouse;
// the directions do not count.
bool button_held(const Input& in) {
  const PadState& pad = in.pad[0];
  return std::ranges::any_of(pad.button, std::identity{}) || pad.stick_click ||
         std::ranges::any_of(in.joy.button, std::identity{}) || in.keys.any_held || in.mouse.left;
}

// A stand-in screen: its caption, and where any button goes on to.
struct Screen {
  const char* caption;
  const char* next;
};
constexpr Screen kMap{kWorldMapTitle, "PRESENTS"};
constexpr Screen kFuture{kFutureCityCaption, "LANDSOFVELDRA"};

// The throw or jump that won the fight may still be held as the screen
// opens: it waits for every button to be let go before a press counts.
template <const Screen& S>
void screen_step(Ctx& c) {
  const bool held = button_held(c.w.input);
  if (c.self.var(ready_key()) == 0) {
    if (!held) c.self.set_var(ready_key(), 1);
  } else if (held) {
    c.w.goto_scene(S.next);
  }
}

template <const Screen& S>
void screen_draw(Ctx& c) {
  DrawList& d = c.w.draw;
  d.state.font = kTitleFont;
  d.state.color = kCream;
  d.state.alpha = 1;
  d.state.halign = HAlign::Centre;
  d.state.valign = VAlign::Middle;
  d.text(320, 240, S.caption);
  d.state.halign = HAlign::Left;
  d.state.valign = VAlign::Top;
}

}  // namespace

void install_world_map_standin(Assets& assets) {
  assets.types.define(obj::WORLDMAPSTANDIN, "WORLDMAPSTANDIN").on(Ev::Step, screen_step<kMap>).on(Ev::Draw, screen_draw<kMap>);
  assets.types.define(obj::FUTURECITYSTANDIN, "FUTURECITYSTANDIN")
      .on(Ev::Step, screen_step<kFuture>)
      .on(Ev::Draw, screen_draw<kFuture>);
}

}  // namespace veldra
