/*
 * Turns a held button over a box into loading, starting or deleting a saved game. The cursor type
 * owns the timing: its create handler shuts the latch boxpress and its alarm opens it, and the box
 * handlers act only while it is 1. A delete shuts the latch again and restarts the same alarm.
 * Loading and starting both record the chosen slot in the globals first.
 */
#include "frontend/file_select.hpp"

#include "frontend/objects.hpp"
#include "frontend/selection_cursor.hpp"
#include "platform/save_files.hpp"
#include "state/game_state.hpp"

namespace veldra {

namespace {

constexpr std::string_view kSlotFiles[] = {"kaldorsaveone.sav", "kaldorsavetwo.sav", "kaldorsavethree.sav"};

bool held(const Input& in, int button) {
  return in.pad[0].button[button] || (in.joy.exists && in.joy.button[button]);
}
constexpr int kA = 1, kB = 2, kX = 3;

void cursor_create(Ctx& c) {
  c.g.boxpress = 0;
  c.self.alarm[0] = kFileSelectOpensAfter;
}
void cursor_alarm(Ctx& c) { c.g.boxpress = 1; }

// The slot is a template argument, so each row of kBoxRows can hold a plain function already tied
// to its number.
template <int Slot>
void on_slot_box(Ctx& c) {
  if (c.g.boxpress != 1) return;
  const Input& in = c.w.input;
  // A is tested first, so holding A and B together loads and starts no new game.
  if (held(in, kA)) {
    c.g.slot = Slot;
    // A missing or damaged file leaves the screen as it was (the screen names no error).
    load_game(c.w, slot_file(Slot), false);
  } else if (held(in, kB)) {
    c.g.slot = Slot;
    start_new_game(c.w);
    c.w.goto_scene("WARRIORSELECT");
  }
}

template <int Slot>
void on_delete_box(Ctx& c) {
  if (c.g.boxpress != 1 || !held(c.w.input, kX)) return;
  delete_game(c.w, slot_file(Slot), false);
  c.w.sound.play("SQUISH");
  // With the latch shut, an X that stays held cannot delete again on the next frame.
  c.g.boxpress = 0;
  c.self.alarm[0] = kFileSelectClosedAfterDelete;
}

constexpr CursorBox kBoxRows[] = {
    {obj::SLOTBOXONE, "SLOTBOXONE", "slotboxone", on_slot_box<1>},
    {obj::SLOTBOXTWO, "SLOTBOXTWO", "slotboxtwo", on_slot_box<2>},
    {obj::SLOTBOXTHREE, "SLOTBOXTHREE", "slotboxthree", on_slot_box<3>},
    {obj::DELETEBOXONE, "DELETEBOXONE", "deletebox", on_delete_box<1>},
    {obj::DELETEBOXTWO, "DELETEBOXTWO", "deletebox", on_delete_box<2>},
    {obj::DELETEBOXTHREE, "DELETEBOXTHREE", "deletebox", on_delete_box<3>},
};

bool is_progress(std::string_view name) {
  // Must come before the prefix test, which would otherwise match this name too.
  if (name == "towarhammerone") return false;
  return name.starts_with("to") || name.ends_with("kill") || name == "coins" || name == "unocontinue" ||
         name == "checkpoint" || name == "igotdstaff";
}

}  // namespace

void start_new_game(World& w) {
  for (const GlobalField& f : global_fields()) {
    double& value = w.g.*f.member;
    // Lives of 0 go back to the start value, while lives of 2 stay 2.
    if (is_progress(f.name) || (f.name == "ponelives" && value <= 0)) value = f.start;
  }
  w.score = 0;
}

// Slot 1 reads index 0 and slot 3 index 2; the range test keeps 0 or 4 from reading outside the
// array.
std::string_view slot_file(int slot) { return slot >= 1 && slot <= 3 ? kSlotFiles[slot - 1] : std::string_view{}; }

void install_file_select(Assets& assets) {
  TypeBuilder cursor = assets.types.define(obj::THEFILESEL, "THEFILESEL")
                           .sprite("landsel")
                           .depth(-1000)
                           .on(Ev::Create, cursor_create)
                           .alarm(0, cursor_alarm)
                           .on(Ev::Step, selection_cursor_step);
  define_cursor_boxes(assets, cursor, kBoxRows);
}

}  // namespace veldra
