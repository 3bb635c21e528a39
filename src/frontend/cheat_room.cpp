/*
 * Runs the code-entry room as event handlers that share state through the instances and the game
 * globals. Wheels keep their symbol in `image_index`; the cursor reads them together through
 * `wheels_shown` when A is held on OK, and a match writes the entry's globals and makes its
 * caption. Held buttons are polled at each end step, so latches kept on the instances (`turnok`,
 * `move`, `sel`) and the alarms that reopen them space out the repeats.
 */
#include "frontend/cheat_room.hpp"

namespace veldra {

namespace {

using cheats::kEntries;

int turnok_key() {
  static const int key = var_key("turnok");
  return key;
}
int move_key() {
  static const int key = var_key("move");
  return key;
}
int sel_key() {
  static const int key = var_key("sel");
  return key;
}

// Player one's controls here: A, B, right and left, from the gamepad or the joystick.
bool a_held(const Input& in) { return in.pad[0].button[1] || (in.joy.exists && in.joy.button[1]); }
bool b_held(const Input& in) { return in.pad[0].button[2] || (in.joy.exists && in.joy.button[2]); }
bool right_held(const Input& in) { return in.pad[0].right || (in.joy.exists && in.joy.direction == kJoyRight); }
bool left_held(const Input& in) { return in.pad[0].left || (in.joy.exists && in.joy.direction == kJoyLeft); }

bool over(World& w, const Instance& self, int type) { return w.place_meeting(self, self.x, self.y, type); }

constexpr int kWhite = 16777215;
constexpr int kHintBar = 8388672;  // red 64, green 0, blue 128
constexpr int kHeadingFont = 2, kCaptionFont = 3;

// Changes colour, font and alignment and does not put them back; alpha stays as found.
void centred_text(World& w, int font, double x, double y, const char* text) {
  DrawList& d = w.draw;
  d.state.color = kWhite;
  d.state.font = font;
  d.state.halign = HAlign::Centre;
  d.state.valign = VAlign::Top;
  d.text(x, y, text);
}

// --- the wheels ---

void wheel_create(Ctx& c) {
  c.self.image_index = 0;
  c.self.image_speed = 0;
  c.self.set_var(turnok_key(), 1);
}

void turn(Ctx& c, int by) {
  if (c.self.var(turnok_key()) != 1 || !over(c.w, c.self, obj::SELBLOCKER)) return;
  // Adding kSymbols before the remainder keeps the result in 0 to 7, since C++ gives a negative
  // remainder for a negative number: back from 0 is (0 - 1 + 8) % 8 = 7, forward from 7 is (7 + 1
  // + 8) % 8 = 0.
  c.self.image_index = (static_cast<int>(c.self.image_index) + by + cheats::kSymbols) % cheats::kSymbols;
  c.w.sound.play("CPUSELECTHIGH");
  c.self.set_var(turnok_key(), 0);
  c.self.alarm[0] = kWheelTurnFrames;
}

// A turns forward and, while held, keeps B from turning back.
void wheel_end_step(Ctx& c) {
  const Input& in = c.w.input;
  if (a_held(in))
    turn(c, +1);
  else if (b_held(in))
    turn(c, -1);
}

void wheel_alarm(Ctx& c) { c.self.set_var(turnok_key(), 1); }

// --- the cursor ---

void cursor_create(Ctx& c) {
  c.self.set_var(move_key(), 1);
  c.self.set_var(sel_key(), 1);
}

// A step plays its sound and closes the latch also when the wall refuses it.
void step_by(Ctx& c, double dx) {
  c.w.sound.play("CPUSELECTDOWN");
  if (!c.w.place_meeting(c.self, c.self.x + dx, c.self.y, obj::SOLIDPLYBLK)) {
    c.self.x += dx;
    c.w.sync(c.self);
  }
  c.self.set_var(move_key(), 0);
  c.self.alarm[0] = kCursorStepFrames;
}

void accept(Ctx& c, int entry) {
  // The eraser goes first: its create handler destroys the captions present, so made after the new
  // one it would remove that too.
  c.w.create(obj::ERASELOGOS, 0, 0);
  for (const cheats::Setting& s : kEntries[entry].settings) c.g.*s.global = s.value;
  c.w.create(cheat_caption(entry), kCaptionX, kCaptionY);
  c.w.sound.play("PHOEX");
  // Closed only on a match; after a failed try the latch stays open, and the codes are tried again
  // next frame while A is held.
  c.self.set_var(sel_key(), 0);
  c.self.alarm[1] = kCheatCheckFrames;
}

void cursor_end_step(Ctx& c) {
  const Input& in = c.w.input;
  // The exit ignores the `sel` latch, and its return keeps steps and code tries out of a frame
  // that has asked for another scene.
  if (a_held(in) && over(c.w, c.self, obj::CHEATEXITBOX)) {
    c.w.sound.play("PHOEX");
    c.w.goto_scene("INTRO");
    return;
  }
  // With both directions held, right wins: its step closes `move`, so the left test fails in the
  // same frame.
  if (right_held(in) && c.self.var(move_key()) == 1) step_by(c, +kCursorStep);
  if (left_held(in) && c.self.var(move_key()) == 1) step_by(c, -kCursorStep);
  if (a_held(in) && c.self.var(sel_key()) == 1 && over(c.w, c.self, obj::CHEATOKBOX)) {
    const int entry = cheats::first_match(kEntries, wheels_shown(c.w));
    if (entry >= 0) accept(c, entry);  // no match: silence, and the caption shown stays
  }
}

void cursor_alarm_move(Ctx& c) { c.self.set_var(move_key(), 1); }
void cursor_alarm_sel(Ctx& c) { c.self.set_var(sel_key(), 1); }

// --- texts ---

void heading_draw(Ctx& c) { centred_text(c.w, kHeadingFont, 320, 60, "ENTER YOUR CHEAT"); }

void hint_scene_start(Ctx& c) { c.g.showcheat = c.w.rng.range(0, cheats::kHintCount - 1); }

void hint_draw(Ctx& c) {
  DrawList& d = c.w.draw;
  d.state.color = kHintBar;
  d.rect(0, 400, 640, 420);
  // `showcheat` is a double in the shared globals, so the index is checked before use; out of
  // range, the bar is drawn without words.
  const int hint = static_cast<int>(c.g.showcheat);
  if (hint >= 0 && hint < cheats::kHintCount)
    centred_text(c.w, kCaptionFont, c.self.x + 320, c.self.y + 400, cheats::kHints[hint]);
}

void caption_draw(Ctx& c) {
  // One handler serves all the captions: the type number less FIRSTCHEATCAPTION is the entry
  // index, the reverse of `cheat_caption`. Entry 2, for instance, prints 1000 LIVES LOCKED.
  centred_text(c.w, kCaptionFont, kCaptionX, kCaptionY, kEntries[c.self.type - obj::FIRSTCHEATCAPTION].text);
}

// Leaves at most the caption about to be made; goes with its work done.
void eraser_create(Ctx& c) {
  for (int i = 0; i < cheats::kEntryCount; ++i)
    c.w.for_each(cheat_caption(i), [&](Instance& shown) { c.w.destroy(shown); });
  c.w.destroy(c.self);
}

}  // namespace

// A missing wheel leaves its place at 0, which is Merciless, so it can still be part of a match.
cheats::Code wheels_shown(World& w) {
  cheats::Code shown{};
  for (int i = 0; i < cheats::kWheels; ++i)
    if (const Instance* wheel = w.first(kWheelRows[i].number))
      shown[static_cast<size_t>(i)] = static_cast<int>(wheel->image_index);
  return shown;
}

void install_cheat_room(Assets& assets) {
  for (const WheelRow& r : kWheelRows)
    assets.types.define(r.number, r.name)
        .sprite("ALLBLOCK")
        .on(Ev::Create, wheel_create)
        .on(Ev::EndStep, wheel_end_step)
        .alarm(0, wheel_alarm);
  assets.types.define(obj::SELBLOCKER, "SELBLOCKER")
      .sprite("selblocker")
      .depth(-1000)
      .on(Ev::Create, cursor_create)
      .on(Ev::EndStep, cursor_end_step)
      .alarm(0, cursor_alarm_move)
      .alarm(1, cursor_alarm_sel);
  assets.types.define(obj::CHEATOKBOX, "CHEATOKBOX").sprite("cheatokbox");
  assets.types.define(obj::CHEATEXITBOX, "CHEATEXITBOX").sprite("cheatexitbox");
  assets.types.define(obj::CHEATMENULOGO, "CHEATMENULOGO").on(Ev::Draw, heading_draw);
  assets.types.define(obj::CHEATSHOW, "CHEATSHOW").on(Ev::SceneStart, hint_scene_start).on(Ev::Draw, hint_draw);
  assets.types.define(obj::ERASELOGOS, "ERASELOGOS").visible(false).on(Ev::Create, eraser_create);
  // Caption types take consecutive numbers from FIRSTCHEATCAPTION, one per table entry, so a
  // longer table needs more free numbers there.
  for (int i = 0; i < cheats::kEntryCount; ++i)
    assets.types.define(cheat_caption(i), kEntries[i].caption).depth(-100).on(Ev::Draw, caption_draw);
}

}  // namespace veldra
