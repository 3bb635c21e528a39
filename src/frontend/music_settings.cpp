/*
 * Draws the captions of a settings screen and handles its two mouse buttons. Both buttons poll the
 * mouse in their step handlers through mouse_held_over, which tests the left button against the
 * instance's own box. Exit acts on any held frame, while load keeps last frame's answer in an
 * instance variable to tell a new press from a held one.
 */
#include "frontend/music_settings.hpp"

#include <string>

#include "frontend/objects.hpp"

namespace veldra {

namespace {

constexpr int kCaptionFont = 3;
constexpr int kPaleYellow = 8454143;
constexpr int kWhite = 0xFFFFFF;

void caption(World& w, double x, double y, int colour, const char* text) {
  DrawList& d = w.draw;
  d.state.font = kCaptionFont;
  d.state.color = colour;
  d.state.alpha = 1;
  d.state.halign = HAlign::Centre;
  d.state.valign = VAlign::Top;
  d.text(x, y, text);
  // Only the horizontal alignment goes back to left; font, colour and top alignment stay as set
  // here.
  d.state.halign = HAlign::Left;
}

void logo_draw(Ctx& c) { caption(c.w, c.self.x, c.self.y, kPaleYellow, "Music and Sound Settings"); }
void type_draw(Ctx& c) { caption(c.w, c.self.x, c.self.y, kPaleYellow, "Music Type"); }
void level_names_draw(Ctx& c) {
  caption(c.w, 202, 32, kWhite, "LEVEL 1 - Hometown");
  caption(c.w, 320, 448, kWhite, "LOAD YOUR MUSIC");
}

bool mouse_held_over(World& w, const Instance& self) {
  const MouseState& m = w.input.mouse;
  return m.left && w.box_of(self).contains(m.x, m.y);
}

void exit_step(Ctx& c) {
  if (!mouse_held_over(c.w, c.self)) return;
  c.w.sound.stop_all();
  c.w.goto_scene("INTRO");
}

int held_key() {
  static const int key = var_key("mouse_held_over");
  return key;
}

void load_step(Ctx& c) {
  const bool held = mouse_held_over(c.w, c.self);
  // Must read the stored value before the next line overwrites it. Held states of 0, 1, 1, 0, 1
  // make the second and fifth frames first frames.
  const bool first_frame = held && c.self.var(held_key()) == 0;
  c.self.set_var(held_key(), held ? 1 : 0);
  if (!held) return;
  c.self.image_blend = kLoadButtonTint;
  c.self.image_alpha = kLoadButtonAlpha;
  if (first_frame)
    for (std::string_view file : kMusicFiles) c.w.sound.replace("", std::string(file));
  // Stands outside the first-frame test, so it runs on every held frame.
  c.w.sound.play("CPUMEDOLEY");
}

}  // namespace

void install_music_settings(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::MUSICLOGOOBJ, "MUSICLOGOOBJ").on(Ev::Draw, logo_draw);
  r.define(obj::MUSICSELTYPE, "MUSICSELTYPE").on(Ev::Draw, type_draw);
  r.define(obj::DRAWLEVNAMES, "DRAWLEVNAMES").on(Ev::Draw, level_names_draw);
  r.define(obj::EXITMUSANDSOUNDOBJ, "EXITMUSANDSOUNDOBJ").sprite("exitmusandsoundobj").on(Ev::Step, exit_step);
  r.define(obj::RETROMUSUNLOAD, "RETROMUSUNLOAD").sprite("retromusunload").on(Ev::Step, load_step);
}

}  // namespace veldra
