/*
 * Turns a press of A over the map's boxes into a save or the open chooser. The cursor's handlers
 * see the box as `other` and mark it through fresh_press, while the box's own step sees it as
 * `self` and clears the mark once A is up. The placeholder picks its box type by slot at creation.
 */
#include "world/save_boxes.hpp"

#include "frontend/file_select.hpp"
#include "frontend/objects.hpp"
#include "platform/save_files.hpp"
#include "world/objects.hpp"
#include "world/save_chooser.hpp"

namespace veldra {

namespace {

constexpr std::string_view kSecondFiles[] = {"gamesaveONE.sav", "gamesaveTWO.sav", "gamesaveTHREE.sav"};
constexpr int kSaveBoxes[] = {obj::SAVEBOXONE, obj::SAVEBOXTWO, obj::SAVEBOXTHREE};

bool a_held(const Input& in) { return in.pad[0].button[1] || (in.joy.exists && in.joy.button[1]); }

// Set on a box once it has acted on the press now held; cleared when A is up.
int acted_key() {
  static const int key = var_key("acted");
  return key;
}

// True once per press of A held over the box (`other` in the cursor's handler).
bool fresh_press(Ctx& c) {
  // The mark belongs to the box, not to the button: A held while the cursor moves to a second box
  // acts there too.
  if (!a_held(c.w.input) || c.other->var(acted_key()) == 1) return false;
  c.other->set_var(acted_key(), 1);
  return true;
}

void box_step(Ctx& c) {
  if (!a_held(c.w.input)) c.self.set_var(acted_key(), 0);
}

void placeholder_create(Ctx& c) {
  const int slot = static_cast<int>(c.g.slot);
  // The slot is stored as a real. 2 gives kSaveBoxes[1], while 2.5 is cut to 2, no longer matches
  // and leaves the placeholder as it is.
  if (slot < 1 || slot > 3 || slot != c.g.slot) return;
  c.w.change(c.self, kSaveBoxes[slot - 1], true);
  c.self.visible = true;
}

int slot_of_box(int type) {
  for (int i = 0; i < 3; ++i)
    if (kSaveBoxes[i] == type) return i + 1;
  return 0;
}

}  // namespace

std::string_view second_save_file(int slot) {
  return slot >= 1 && slot <= 3 ? kSecondFiles[slot - 1] : std::string_view{};
}

void on_save_box(Ctx& c) {
  // The latch is tested first, so a press made while it is shut is not used up.
  if (c.g.boxpress != 1 || !fresh_press(c)) return;
  c.other->image_blend = kSaveBoxUsedTint;
  c.other->image_alpha = 1;
  save_game(c.w, slot_file(slot_of_box(c.other->type)));
}

void on_save_game_box(Ctx& c) {
  if (!fresh_press(c)) return;
  const int slot = static_cast<int>(c.g.slot);
  if (slot == c.g.slot && !second_save_file(slot).empty()) save_game(c.w, second_save_file(slot));
}

void on_load_game_box(Ctx& c) {
  if (fresh_press(c)) open_save_chooser(c.w);
}

void load_box_press_used(World& w) {
  // Marks the load boxes as if they had acted, so fresh_press refuses until A is let go. With A up
  // there is nothing to mark.
  if (a_held(w.input)) w.for_each(obj::LOADGAMEBOX, [](Instance& box) { box.set_var(acted_key(), 1); });
}

void install_save_boxes(Assets& assets) {
  assets.types.define(obj::FILECHOOSEUNOSAV, "FILECHOOSEUNOSAV").sprite("savebox").visible(false).on(Ev::Create, placeholder_create);
  const char* names[] = {"SAVEBOXONE", "SAVEBOXTWO", "SAVEBOXTHREE"};
  for (int i = 0; i < 3; ++i) assets.types.define(kSaveBoxes[i], names[i]).sprite("savebox").on(Ev::Step, box_step);
  assets.types.define(obj::SAVEGAMEBOX, "SAVEGAMEBOX").sprite("savegamebox").on(Ev::Step, box_step);
  assets.types.define(obj::LOADGAMEBOX, "LOADGAMEBOX").sprite("loadgamebox").on(Ev::Step, box_step);
  install_save_chooser(assets);
}

}  // namespace veldra
