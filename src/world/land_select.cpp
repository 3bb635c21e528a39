/*
 * The cursor's collision handlers do most of the work here, and two variables on the cursor gate
 * them: one is set once A and B are both up, the other once a handler has asked to leave. Tiles
 * find their room and description through the stage table, while boxes have their handlers in
 * kBoxRows. Both lists are registered on the cursor type at install time, tiles first.
 */
#include "world/land_select.hpp"

#include <algorithm>

#include "frontend/selection_cursor.hpp"
#include "world/exit_question.hpp"
#include "world/objects.hpp"
#include "world/save_boxes.hpp"
#include "world/save_chooser.hpp"
#include "world/stage_table.hpp"

namespace veldra {

namespace {

int armed_key() {
  static const int key = var_key("armed");
  return key;
}
int leaving_key() {
  static const int key = var_key("leaving");
  return key;
}

bool a_held(const Input& in) { return in.pad[0].button[1] || (in.joy.exists && in.joy.button[1]); }
bool b_held(const Input& in) { return in.pad[0].button[2] || (in.joy.exists && in.joy.button[2]); }

// The leaving mark makes may_act refuse the partners still to be handled, so a second overlap
// can't replace the chosen room.
void leave_for(Ctx& c, const char* room) {
  c.w.goto_scene(room);
  c.self.set_var(leaving_key(), 1);
}

// Removes the line on screen and shows the tile's own, if it has one.
void show_description(Ctx& c, const map::TileRow& row) {
  // The order matters: the remover takes away every description as it is created, so coming second
  // it would take the new line too.
  c.w.create(obj::DESCRIPTIONSDELETE, 0, 0);
  if (row.description != map::kNoDescription) c.w.create(row.description, 0, 0);
}

// Partner actions wait for the latch, for the question's answer, and end once
// the room is being left.
bool may_act(Ctx& c) {
  return c.self.var(armed_key()) == 1 && c.self.var(leaving_key()) == 0 && !question_open(c.w) &&
         !save_chooser_open(c.w);
}

// Puts the save boxes' handlers behind the same gate. The action is a template argument, so the
// result is still a plain Handler that fits BoxRow.
template <Handler Action>
void when_may_act(Ctx& c) {
  if (may_act(c)) Action(c);
}

void on_tile(Ctx& c) {
  if (!may_act(c)) return;
  const map::TileRow* row = map::tile_row(c.other->type);
  if (!row) return;
  // Without igotgods at 1 such a tile ignores both buttons, so not even its line is shown.
  if (row->rule == map::TileRule::Gods && c.g.igotgods != 1) return;
  const bool b = b_held(c.w.input);
  if (b) show_description(c, *row);
  // With A and B both held, an ordinary tile only shows its line, while a Final tile shows it and
  // is entered too.
  if (a_held(c.w.input) && (!b || row->rule == map::TileRule::Final)) leave_for(c, row->room);
}

template <const char* Room>
void on_box_leading_to(Ctx& c) {
  if (may_act(c) && a_held(c.w.input)) leave_for(c, Room);
}
// Named arrays, because a string literal can't be a template argument.
constexpr char kTitle[] = "INTRO";
constexpr char kWarriorSelect[] = "WARRIORSELECT";
constexpr char kWarriorSelectTwo[] = "WARRIORSELECTTWO";

void on_level_opening(Ctx& c) {
  if (!may_act(c) || !a_held(c.w.input)) return;
  // The flags are set before the restart, so the map starts again with the stages already open.
  open_the_stages(c.g);
  c.w.sound.play("PHOEX");
  c.w.restart_scene();
  c.self.set_var(leaving_key(), 1);
}

struct BoxRow {
  int partner;
  Handler action;
};
constexpr BoxRow kBoxRows[] = {
    {obj::EXITER, on_box_leading_to<kTitle>},
    {obj::LEVELOPENCNTRL, on_level_opening},
    {obj::WARRIORSBOX, on_box_leading_to<kWarriorSelect>},
    {obj::WARRIORSTWOBOX, on_box_leading_to<kWarriorSelectTwo>},
    {obj::SAVEBOXONE, when_may_act<on_save_box>},
    {obj::SAVEBOXTWO, when_may_act<on_save_box>},
    {obj::SAVEBOXTHREE, when_may_act<on_save_box>},
    {obj::SAVEGAMEBOX, when_may_act<on_save_game_box>},
    {obj::LOADGAMEBOX, when_may_act<on_load_game_box>},
};

void landsel_step(Ctx& c) {
  const Input& in = c.w.input;
  // Both buttons must be up in the same step; releasing A while B is still held doesn't arm the
  // cursor.
  if (c.self.var(armed_key()) == 0 && !a_held(in) && !b_held(in)) c.self.set_var(armed_key(), 1);
  // Movement doesn't wait for arming, only for the question and the save chooser to be closed.
  if (!question_open(c.w) && !save_chooser_open(c.w)) move_selection_cursor(c.w, c.self);
}

// The mouse asks the question once per press of its button over the box.
void exiter_step(Ctx& c) {
  // Only the mouse asks first: A with the cursor on this box goes straight to the title through
  // kBoxRows.
  const MouseState& m = c.w.input.mouse;
  if (m.left_pressed && c.w.box_of(c.self).contains(m.x, m.y)) ask_exit_question(c.w);
}

// At the end of every frame the box goes unless the all-levels cheat is on.
void level_opening_end_step(Ctx& c) {
  if (c.g.alllev == 0) c.w.destroy(c.self);
}

void checkpozero_create(Ctx& c) { c.g.checkpoint = 0; }

constexpr int kCaptionFont = 3;
constexpr int kCaptionColour = bgr(240, 224, 168);

struct Caption {
  int box;
  const char* text;
};
constexpr Caption kCaptions[] = {
    {obj::EXITER, "EXIT"},
    {obj::LEVELOPENCNTRL, "OPEN ALL"},
    {obj::WARRIORSBOX, "WARRIORS"},
    {obj::WARRIORSTWOBOX, "TWO PLAYERS"},
};

// A box is its plate with its caption in the middle.
void box_draw(Ctx& c) {
  const Instance& i = c.self;
  DrawList& d = c.w.draw;
  d.sprite(i.sprite, i.image_index, i.x, i.y, i.image_xscale, i.image_yscale, 0, i.image_blend, i.image_alpha);
  const Box b = c.w.box_of(i);
  const DrawState before = d.state;
  d.state = {kCaptionColour, 1, kCaptionFont, HAlign::Centre, VAlign::Middle};
  // The caption is centred on the instance's box; a type without a row in kCaptions would show its
  // plate alone.
  for (const Caption& k : kCaptions)
    if (k.box == i.type) d.text((b.left + b.right) / 2, (b.top + b.bottom) / 2, k.text);
  d.state = before;
}

}  // namespace

// Flags are compared as pointers to members, so a kept flag is skipped whichever cover names it,
// and its value stays as it was, 0 or 1.
void open_the_stages(GameState& g) {
  for (const map::CoverRow& r : map::kCoverRows)
    if (std::ranges::find(kFlagsKeptByLevelOpening, r.flag) == std::end(kFlagsKeptByLevelOpening)) g.*r.flag = 1;
}

void install_land_select(Assets& assets) {
  TypeBuilder cursor = assets.types.define(obj::LANDSEL, "LANDSEL").sprite("landsel").depth(-1000).on(Ev::Step, landsel_step);
  for (const map::TileRow& r : map::kTileRows) cursor.collide(r.number, on_tile);
  for (const BoxRow& r : kBoxRows) cursor.collide(r.partner, r.action);

  assets.types.define(obj::EXITER, "EXITER").sprite("exiter").on(Ev::Step, exiter_step).on(Ev::Draw, box_draw);
  assets.types.define(obj::LEVELOPENCNTRL, "LEVELOPENCNTRL")
      .sprite("levelopencntrl")
      .on(Ev::EndStep, level_opening_end_step)
      .on(Ev::Draw, box_draw);
  assets.types.define(obj::WARRIORSBOX, "WARRIORSBOX").sprite("warriorsbox").on(Ev::Draw, box_draw);
  assets.types.define(obj::WARRIORSTWOBOX, "WARRIORSTWOBOX").sprite("warriorstwobox").on(Ev::Draw, box_draw);
  assets.types.define(obj::CHECKPOZERO, "CHECKPOZERO").sprite("checkpozero").visible(false).on(Ev::Create, checkpozero_create);
  install_exit_question(assets);
}

}  // namespace veldra
