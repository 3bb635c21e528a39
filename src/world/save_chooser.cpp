#include "world/save_chooser.hpp"

#include <string>
#include <vector>

#include "frontend/objects.hpp"
#include "platform/save_files.hpp"
#include "world/map_panel.hpp"
#include "world/save_boxes.hpp"

namespace veldra {

namespace {

constexpr int kGold = bgr(232, 192, 64);
constexpr int kFont = 4;
constexpr int kRowsShown = 10;
constexpr double kRowHeight = 20;

int key(const char* name) { return var_key(name); }
int choice_key() {
  static const int k = key("choice");
  return k;
}
// The buttons held last frame, bit by bit, so that only fresh presses act.
int held_key() {
  static const int k = key("held");
  return k;
}

// The save folder's files, read once as the panel opens rather than every
// step and draw: the map waits while the panel is open, so nothing else
// writes the folder meanwhile.
std::vector<std::string>& listed_files() {
  static std::vector<std::string> files;
  return files;
}

void chooser_create(Ctx&) { listed_files() = list_save_files(save_folder()); }

enum Bit : int { kUp = 1, kDown = 2, kA = 4, kB = 8 };

int held_bits(const Input& in) {
  const PadState& p = in.pad[0];
  const bool joy = in.joy.exists;
  int bits = 0;
  if (p.up || (joy && in.joy.direction == kJoyUp)) bits |= kUp;
  if (p.down || (joy && in.joy.direction == kJoyDown)) bits |= kDown;
  if (p.button[1] || (joy && in.joy.button[1])) bits |= kA;
  if (p.button[2] || (joy && in.joy.button[2])) bits |= kB;
  return bits;
}

void chooser_step(Ctx& c) {
  const std::vector<std::string>& files = listed_files();
  const int held = held_bits(c.w.input);
  const int fresh = held & ~static_cast<int>(c.self.var(held_key()));
  c.self.set_var(held_key(), held);
  const int count = static_cast<int>(files.size());
  int choice = static_cast<int>(c.self.var(choice_key()));
  if (choice >= count) choice = count > 0 ? count - 1 : 0;
  if ((fresh & kUp) && choice > 0) --choice;
  if ((fresh & kDown) && choice + 1 < count) ++choice;
  c.self.set_var(choice_key(), choice);
  const bool cancel = (fresh & kB) || c.w.input.keys.was_pressed(Key::Escape);
  const bool pick = !cancel && (fresh & kA) && count > 0;
  if (pick) load_game(c.w, std::string(files[choice]));  // a bad file: the loader's message, the map unchanged
  if (cancel || pick) {
    load_box_press_used(c.w);
    c.w.destroy(c.self);
  }
}

void chooser_draw(Ctx& c) {
  const std::vector<std::string>& files = listed_files();
  const int choice = static_cast<int>(c.self.var(choice_key()));
  DrawList& d = c.w.draw;
  const DrawState before = d.state;
  panel::dim_the_map(d);
  panel::framed_box(d, 160, 100, 480, 380, panel::kFill, panel::kEdge);
  d.state.font = kFont;
  d.state.halign = HAlign::Centre;
  d.state.valign = VAlign::Middle;
  d.state.color = panel::kCream;
  d.text(320, 120, files.empty() ? "NO SAVED GAMES" : "LOAD WHICH GAME?");
  const int first = choice >= kRowsShown ? choice - kRowsShown + 1 : 0;
  for (int i = first; i < static_cast<int>(files.size()) && i < first + kRowsShown; ++i) {
    d.state.color = i == choice ? kGold : panel::kCream;
    d.text(320, 150 + (i - first) * kRowHeight, i == choice ? "> " + files[i] + " <" : files[i]);
  }
  d.state.color = panel::kCream;
  d.text(320, 362, "A LOAD   B BACK");
  d.state = before;
}

}  // namespace

bool save_chooser_open(World& w) { return w.exists(obj::SAVECHOOSER); }

void open_save_chooser(World& w) {
  if (save_chooser_open(w)) return;
  // The press that opened the panel does not pick a file.
  if (Instance* panel = w.create(obj::SAVECHOOSER, 0, 0)) panel->set_var(held_key(), held_bits(w.input));
}

void install_save_chooser(Assets& assets) {
  assets.types.define(obj::SAVECHOOSER, "SAVECHOOSER").depth(-1000000).on(Ev::Create, chooser_create).on(Ev::Step, chooser_step).on(Ev::Draw, chooser_draw);
}

}  // namespace veldra
