/*
 * Drives a menu whose cursor jumps from item to item and whose choices come from a table. The step
 * handler moves the cursor under the latch mainokpress, which each jump shuts and alarm 0 opens
 * again. The end step looks up the item under the cursor in kMenuChoices and passes its row to
 * take, which changes the other items and then leaves the room or ends the game. Items share one
 * draw handler that shows any tint take has set.
 */
#include "frontend/main_menu_cursor.hpp"

#include "frontend/captions.hpp"
#include "frontend/objects.hpp"
#include "frontend/title_chain.hpp"

namespace veldra {

namespace {

void cursor_create(Ctx& c) {
  c.g.mainokpress = 0;
  c.self.alarm[0] = kMenuRearm;
}
void cursor_rearm(Ctx& c) { c.g.mainokpress = 1; }

// A jump of dy unless the cursor's mask would meet a wall piece there.
bool try_jump(Ctx& c, double dy) {
  // Tests the target before changing anything: from y 200 an upward jump tests 170. A refusal
  // leaves the latch open, so cursor_step can still try the joystick in the same frame.
  if (c.w.place_meeting(c.self, c.self.x, c.self.y + dy, obj::SOLIDPLYBLK)) return false;
  c.w.sound.play("CPULOW");
  c.self.y += dy;
  c.w.sync(c.self);
  c.g.mainokpress = 0;
  c.self.alarm[0] = kMenuRearm;
  return true;
}

void cursor_step(Ctx& c) {
  if (c.g.mainokpress != 1) return;
  const PadState& pad = c.w.input.pad[0];
  // Up wins over down, and an up held against the wall leaves down untried.
  if (pad.up) {
    if (try_jump(c, -kMenuJump)) return;
  } else if (pad.down) {
    if (try_jump(c, +kMenuJump)) return;
  }
  if (!c.w.input.joy.exists) return;
  const int direction = c.w.input.joy.direction;
  if (direction == kJoyUp)
    try_jump(c, -kMenuJump);
  else if (direction == kJoyDown)
    try_jump(c, +kMenuJump);
}

void take(World& w, const MenuChoice& m) {
  if (m.players > 0) {
    w.g.towarhammerone = 1;
    w.sound.play("MAGICDOWN");
    // Stores 0 for one player and 1 for two.
    w.g.twoplayer = m.players - 1;
  }
  // Zeros are skipped rather than ending the loop, so unused places in the list do no harm.
  for (int type : m.removes)
    if (type != 0) w.for_each(type, [&](Instance& i) { w.destroy(i); });
  if (m.tinted != 0)
    w.for_each(m.tinted, [](Instance& i) {
      i.image_blend = bgr(255, 0, 0);
      i.image_alpha = 0.5;
    });
  if (m.room)
    w.goto_scene(m.room);
  else
    w.end_game();
}

void cursor_end_step(Ctx& c) {
  // The latch is not consulted here, so A can take an item even while the cursor waits for its
  // next jump.
  if (!title_a_held(c.w.input)) return;
  for (const MenuChoice& m : kMenuChoices)
    if (c.w.instance_position(c.self.x, c.self.y, m.item)) {
      take(c.w, m);
      return;
    }
}

// --- the items: plates with their words ---
struct ItemRow {
  int number;
  const char* name;
  const char* words;
};
// A row here gives an item its type, plate and words; A acts on it only if kMenuChoices has a row
// for it too.
constexpr std::array<ItemRow, 6> kItems = {{
    {obj::GAMESTARTNOW, "GAMESTARTNOW", "START GAME"},
    {obj::GAMESTARTNOWTWO, "GAMESTARTNOWTWO", "TWO PLAYERS"},
    {obj::MERCILESSMENU, "MERCILESSMENU", "MERCILESS"},
    {obj::SOUNDTESTSELECT, "SOUNDTESTSELECT", "SOUND TEST"},
    {obj::CHEATSSELECT, "CHEATSSELECT", "CHEATS"},
    {obj::EXITGAMEZ, "EXITGAMEZ", "EXIT GAME"},
}};

constexpr int kItemFont = 5;
constexpr int kItemColour = bgr(240, 224, 168);

// The plate, then its words, in their own colour until the item is tinted.
void item_draw(Ctx& c) {
  const Instance& i = c.self;
  c.w.draw.sprite(i.sprite, i.image_index, i.x, i.y, i.image_xscale, i.image_yscale, 0, i.image_blend, i.image_alpha);
  // A white blend counts as untinted; once take has turned an item red, its words are drawn red at
  // half opacity as well.
  const int colour = i.image_blend == bgr(255, 255, 255) ? kItemColour : i.image_blend;
  for (const ItemRow& r : kItems)
    if (r.number == i.type) centred_text(c.w.draw, i.x, i.y, r.words, colour, kItemFont, i.image_alpha);
}

}  // namespace

void install_main_menu(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::MAINSELECT, "MAINSELECT")
      .sprite("mainselect")
      .depth(-10)
      .on(Ev::Create, cursor_create)
      .alarm(0, cursor_rearm)
      .on(Ev::Step, cursor_step)
      .on(Ev::EndStep, cursor_end_step);
  for (const ItemRow& row : kItems) r.define(row.number, row.name).sprite("mainmenuitem").on(Ev::Draw, item_draw);
}

}  // namespace veldra
