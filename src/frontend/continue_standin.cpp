#include "frontend/continue_standin.hpp"

#include <algorithm>
#include <functional>

#include "frontend/objects.hpp"

namespace veldra {

namespace {

constexpr int kTitleFont = 6;
constexpr int kWhite = bgr(255, 255, 255);

int armed_key() {
  static const int key = var_key("continue_armed");
  return key;
}

// Buttons of the player's controller and of the joystick, any key, the mouse; not the directions.
bool any_button(const Input& in) {
  const PadState& pad = in.pad[0];
  return std::ranges::any_of(pad.button, std::identity{}) || pad.stick_click ||
         std::ranges::any_of(in.joy.button, std::identity{}) || in.keys.any_held || in.mouse.left;
}

// A button still held from the last moments of play (the jump of the fatal
// fall) does not count: the screen waits for everything to be let go first.
void standin_step(Ctx& c) {
  const bool pressed = any_button(c.w.input);
  if (c.self.var(armed_key()) == 0) {
    if (!pressed) c.self.set_var(armed_key(), 1);
    return;
  }
  if (pressed) c.w.goto_scene("PRESENTS");
}

void standin_draw(Ctx& c) {
  DrawList& d = c.w.draw;
  const View& v = c.w.views[0];
  const bool viewed = c.w.views_enabled && v.visible;
  d.state.font = kTitleFont;
  d.state.color = kWhite;
  d.state.alpha = 1;
  d.state.halign = HAlign::Centre;
  d.state.valign = VAlign::Middle;
  d.text((viewed ? v.x : 0) + 320, (viewed ? v.y : 0) + 240, "CONTINUE?");
  d.state.halign = HAlign::Left;
  d.state.valign = VAlign::Top;
}

}  // namespace

void install_continue_standin(Assets& assets) {
  assets.types.define(obj::CONTINUESTANDIN, "CONTINUESTANDIN").on(Ev::Step, standin_step).on(Ev::Draw, standin_draw);
}

}  // namespace veldra
