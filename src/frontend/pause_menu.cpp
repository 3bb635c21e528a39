/*
 * Turns a held pause button into a menu instance that runs the whole pause by itself. Its create
 * event stops the rest of the room, its step reads the buttons, and its destroy event wakes the
 * room again. The state it keeps is two armed flags in its own variables, and both the text and
 * the backdrop are placed from the corner of view 0.
 */
#include "frontend/pause_menu.hpp"

#include "frontend/objects.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"

namespace veldra {

namespace {

constexpr int kA = 1, kB = 2, kX = 3, kPauseJoyButton = 8;
constexpr double kMenuDepth = -9500, kBackdropDepth = -9400;  // over everything, the words over the backdrop

bool held(const Input& in, int button) {
  return in.pad[0].button[button] || (in.joy.exists && in.joy.button[button]);
}
bool pause_held(const Input& in) { return in.pad[0].stick_click || (in.joy.exists && in.joy.button[kPauseJoyButton]); }

void openmenu_step(Ctx& c) {
  if (pause_held(c.w.input)) c.w.create(obj::GAMEMENU, 0, 0);
}

// A button is armed once it has been seen up since the menu opened.
int armed_key(int button) {
  // The keys are looked up once and kept. Anything other than kB maps to the X flag, so callers
  // may pass kB or kX and no other button.
  static const int b = var_key("armed_b"), x = var_key("armed_x");
  return button == kB ? b : x;
}
void arm_released(Ctx& c, int button) {
  if (!held(c.w.input, button)) c.self.set_var(armed_key(button), 1);
}
bool pressed_since_opening(Ctx& c, int button) {
  return c.self.var(armed_key(button)) == 1 && held(c.w.input, button);
}

void gamemenu_create(Ctx& c) {
  // Must come before the backdrop is created: an INTROBUTTBACK made earlier would be deactivated
  // with everything else.
  c.w.deactivate_all_but(&c.self);
  arm_released(c, kB);
  arm_released(c, kX);
  c.w.create(obj::INTROBUTTBACK, 0, 0);
}

void gamemenu_step(Ctx& c) {
  // With B held at the moment of pausing, armed_b is not set; the first step that sees B up sets
  // it, and the next press acts.
  arm_released(c, kB);
  arm_released(c, kX);
  // A is tested first, so A and B together resume.
  if (held(c.w.input, kA)) {
    c.w.for_each(obj::INTROBUTTBACK, [&](Instance& i) { c.w.destroy(i); });
    c.w.destroy(c.self);
  } else if (pressed_since_opening(c, kB)) {
    c.w.goto_scene("INTRO");
  } else if (pressed_since_opening(c, kX)) {
    c.w.end_game();
  }
}

void gamemenu_destroy(Ctx& c) {
  // Activation comes first because it would otherwise undo the deactivation of PLAYERDUMMY below.
  c.w.activate_all();
  if (c.w.exists(obj::TIMETODIE)) c.w.deactivate_type(obj::PLAYERDUMMY);
}

// View 0's top-left corner, or the room's when views are off.
struct Corner {
  double x, y;
};
Corner view_corner(const World& w) {
  const View& v = w.views[0];
  // An invisible view 0 also gives the room's corner.
  if (w.views_enabled && v.visible) return {v.x, v.y};
  return {0, 0};
}

void backdrop_draw(Ctx& c) {
  const Corner at = view_corner(c.w);
  c.w.draw.background(c.w.sprites().id("INTROBUTT"), at.x, at.y, false, false);
}

struct MenuLine {
  double y;
  int font;
  int color;
  const char* text;
};
constexpr int kTitleFont = 6, kCaptionFont = 3;
constexpr int kGold = bgr(232, 192, 64), kWhite = bgr(255, 255, 255);
constexpr MenuLine kMenuLines[] = {
    {168, kTitleFont, kGold, "PAUSED"},
    {238, kCaptionFont, kWhite, "A  RESUME"},
    {276, kCaptionFont, kWhite, "B  TITLE"},
    {314, kCaptionFont, kWhite, "X  QUIT GAME"},
};

void gamemenu_draw(Ctx& c) {
  const Corner at = view_corner(c.w);
  DrawList& d = c.w.draw;
  // Saved and put back so that whatever draws next does not inherit the menu's font, colour and
  // alignment.
  const DrawState before = d.state;
  for (const MenuLine& l : kMenuLines) {
    d.state = {l.color, 1, l.font, HAlign::Centre, VAlign::Middle};
    d.text(at.x + 320, at.y + l.y, l.text);
  }
  d.state = before;
}

}  // namespace

void install_pause_menu(Assets& assets) {
  assets.types.define(obj::OPENMENU, "OPENMENU").visible(false).on(Ev::Step, openmenu_step);
  assets.types.define(obj::GAMEMENU, "GAMEMENU")
      .depth(kMenuDepth)
      .on(Ev::Create, gamemenu_create)
      .on(Ev::Step, gamemenu_step)
      .on(Ev::Destroy, gamemenu_destroy)
      .on(Ev::Draw, gamemenu_draw);
  assets.types.define(obj::INTROBUTTBACK, "INTROBUTTBACK").depth(kBackdropDepth).on(Ev::Draw, backdrop_draw);
}

}  // namespace veldra
