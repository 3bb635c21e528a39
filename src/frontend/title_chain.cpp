/*
 * Builds the title as a chain of short-lived objects, each creating the next or changing into it.
 * The press-start leads through the controller to MAINSTART, while the alternate chain gets to
 * MAINSTARTALT by a timer and an animation. Both logos share one create handler and one draw
 * handler, and their alarm 0 decides which menu appears. The steps are linked by alarms and type
 * changes, so a type's handlers matter as much as its creation.
 */
#include "frontend/title_chain.hpp"

#include <array>
#include <span>

#include "frontend/captions.hpp"
#include "frontend/objects.hpp"

namespace veldra {

namespace {

// --- the press-start and its controller ---
void press_start_end_step(Ctx& c) {
  // A held is enough, with no release needed first. Destroying itself afterwards keeps a button
  // that stays down from making a second controller.
  if (!title_a_held(c.w.input)) return;
  c.w.create(obj::MAINSTARTCONTROLLER, kLogoX, kLogoY);
  c.w.destroy(c.self);
}

void controller_create(Ctx& c) {
  c.w.create(obj::BYRVGAMES, 0, 0);
  c.w.create(obj::WAITFORSCENE, 0, 0);
  // The same instance lives on as MAINSTART, which is why the controller was created at the logo's
  // position. The alarm set in logo_create then brings the menu.
  c.w.change(c.self, obj::MAINSTART, true);
}

// --- the maker's two-line caption, which brings the Escape watch ---
constexpr int kCaptionFont = 3;
constexpr int kCaptionColour = bgr(128, 0, 255);
constexpr std::array<const char*, 2> kMakerLines = {"A GAME BY RAVENFELL", "ESCAPE ENDS THE GAME"};

// Both chains create this caption, so both get the Escape watch along with it.
void maker_caption_create(Ctx& c) { c.w.create(obj::ESCAPEE, 0, 0); }
void maker_caption_draw(Ctx& c) {
  centred_text(c.w.draw, 320, 14, kMakerLines[0], kCaptionColour, kCaptionFont);
  centred_text(c.w.draw, 320, 30, kMakerLines[1], kCaptionColour, kCaptionFont);
}

void escape_step(Ctx& c) {
  if (c.w.input.keys.is_held(Key::Escape)) c.w.end_game();
}

// --- the idle timer ---
void idle_create(Ctx& c) { c.self.alarm[0] = kIdleUntilPrologue; }
// The alarm is set once, and no handler here restarts it, so using the menu does not put the
// prologue off. At 30 steps a second, 1300 frames are about 43 seconds.
void idle_alarm(Ctx& c) {
  c.g.epiclogue = 1;
  c.w.goto_scene("PROLOGUEONE");
}

// --- the logos and their menus ---
constexpr std::array kFourItems = {obj::GAMESTARTNOW, obj::SOUNDTESTSELECT, obj::CHEATSSELECT, obj::EXITGAMEZ};
// The array order is the order on screen, top to bottom.
constexpr std::array kSixItems = {obj::GAMESTARTNOW,    obj::GAMESTARTNOWTWO, obj::MERCILESSMENU,
                                  obj::SOUNDTESTSELECT, obj::CHEATSSELECT,    obj::EXITGAMEZ};

// The cursor on the first item, the items 30 px apart below it; a menu
// shown means a new game will start from the stage's beginning.
void show_menu(World& w, std::span<const int> items) {
  w.create(obj::MAINSELECT, kMenuX, kMenuTop);
  // Item i stands at 284 + 30 * i, so four items end at y 374 and six at 434. Item 0 shares the
  // cursor's starting point.
  for (size_t i = 0; i < items.size(); ++i) w.create(items[i], kMenuX, kMenuTop + kMenuGap * static_cast<double>(i));
  w.g.checkpoint = 0;
}

// Runs for MAINSTART and MAINSTARTALT alike, so both wait the same 100 frames before their menu.
void logo_create(Ctx& c) { c.self.alarm[0] = kMenuAfterPress; }
void logo_four_items(Ctx& c) { show_menu(c.w, kFourItems); }
void logo_six_items(Ctx& c) { show_menu(c.w, kSixItems); }

// The logo's emblem with the game's name across it.
constexpr int kTitleFont = 6;
constexpr const char* kGameName = "THE LANDS OF VELDRA";
void logo_draw(Ctx& c) {
  const Instance& i = c.self;
  c.w.draw.sprite(i.sprite, i.image_index, i.x, i.y, i.image_xscale, i.image_yscale, 0, i.image_blend, i.image_alpha);
  // The dark copy goes first, 2 px right and down, so that the gold one covers it and it reads as
  // a shadow. Both take the instance's alpha and fade with the emblem.
  centred_text(c.w.draw, i.x + 2, i.y + 2, kGameName, bgr(40, 0, 0), kTitleFont, i.image_alpha);
  centred_text(c.w.draw, i.x, i.y, kGameName, bgr(236, 200, 120), kTitleFont, i.image_alpha);
}

// --- the alternate chain ---
void alt_create(Ctx& c) { c.self.alarm[0] = kAltTitleAfter; }
void alt_alarm(Ctx& c) {
  // This also destroys the instance whose alarm is running, so the new logo is placed from
  // constants and not from c.self.
  c.w.for_each(obj::MAININITIATEALT, [&](Instance& a) { c.w.destroy(a); });
  c.w.create(obj::MAINLOGOALTAPPEAR, kLogoX, kLogoY);
}
void alt_logo_create(Ctx& c) { c.w.create(obj::BYRVGAMES, 0, 0); }
// The menu's 100 frames start only here, when the appearing animation has ended, and so come on
// top of the 40 frames before it.
void alt_logo_appeared(Ctx& c) { c.w.change(c.self, obj::MAINSTARTALT, true); }

}  // namespace

// The joystick's button counts only while a joystick exists.
bool title_a_held(const Input& in) { return in.pad[0].button[1] || (in.joy.exists && in.joy.button[1]); }

void install_title_chain(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::MAININITIALIZE, "MAININITIALIZE").visible(false).on(Ev::EndStep, press_start_end_step);
  r.define(obj::MAINSTARTCONTROLLER, "MAINSTARTCONTROLLER").visible(false).on(Ev::Create, controller_create);
  r.define(obj::BYRVGAMES, "BYRVGAMES").on(Ev::Create, maker_caption_create).on(Ev::Draw, maker_caption_draw);
  r.define(obj::ESCAPEE, "ESCAPEE").visible(false).on(Ev::Step, escape_step);
  r.define(obj::WAITFORSCENE, "WAITFORSCENE").visible(false).on(Ev::Create, idle_create).alarm(0, idle_alarm);
  r.define(obj::MAINSTART, "MAINSTART")
      .sprite("mainstart")
      .on(Ev::Create, logo_create)
      .alarm(0, logo_four_items)
      .on(Ev::Draw, logo_draw);
  r.define(obj::MAININITIATEALT, "MAININITIATEALT").visible(false).on(Ev::Create, alt_create).alarm(0, alt_alarm);
  r.define(obj::MAINLOGOALTAPPEAR, "MAINLOGOALTAPPEAR")
      .sprite("mainlogoaltappear")
      .on(Ev::Create, alt_logo_create)
      .on(Ev::AnimationEnd, alt_logo_appeared);
  // Differs from MAINSTART only in its alarm, which shows six items instead of four.
  r.define(obj::MAINSTARTALT, "MAINSTARTALT")
      .sprite("mainstart")
      .on(Ev::Create, logo_create)
      .alarm(0, logo_six_items)
      .on(Ev::Draw, logo_draw);
  r.define(obj::LOADER, "LOADER").sprite("loader");
}

}  // namespace veldra
