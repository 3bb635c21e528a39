#include "world/future_city_standin.hpp"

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

// The throw or jump that won the fight may still be held as the screen
// opens: it waits for every button to be let go before a press counts.
void screen_step(Ctx& c) {
  const bool held = button_held(c.w.input);
  if (c.self.var(ready_key()) == 0) {
    if (!held) c.self.set_var(ready_key(), 1);
  } else if (held) {
    c.w.goto_scene("LANDSOFVELDRA");
  }
}

void screen_draw(Ctx& c) {
  DrawList& d = c.w.draw;
  d.state.font = kTitleFont;
  d.state.color = kCream;
  d.state.alpha = 1;
  d.state.halign = HAlign::Centre;
  d.state.valign = VAlign::Middle;
  d.text(320, 240, kFutureCityCaption);
  d.state.halign = HAlign::Left;
  d.state.valign = VAlign::Top;
}

}  // namespace

void install_future_city_standin(Assets& assets) {
  assets.types.define(obj::FUTURECITYSTANDIN, "FUTURECITYSTANDIN").on(Ev::Step, screen_step).on(Ev::Draw, screen_draw);
}

}  // namespace veldra
