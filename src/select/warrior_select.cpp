/*
 * Registers the types of the warrior select and runs the screen through their event handlers. The
 * starter's alarm creates the cursor; the cursor's collision with a portrait then swaps the
 * caption and, with A held, stores the pick and changes the scene. The handlers for tiles and
 * captions keep no state of their own: they look up a table row by type number.
 */
#include "select/warrior_select.hpp"

#include <string>

#include "frontend/selection_cursor.hpp"
#include "select/caption_rows.hpp"
#include "select/tile_rows.hpp"

namespace veldra {

namespace {

using namespace pick;

constexpr int kWhite = bgr(255, 255, 255);
constexpr double kCaptionDepth = -10;   // over the tiles
constexpr double kCursorDepth = -1000;  // over everything

bool a_held(const Input& in) { return in.pad[0].button[1] || (in.joy.exists && in.joy.button[1]); }

// Handlers use the result without a null check. This holds because they are registered only for
// types defined from the same table, and the same goes for the two lookups below.
const PortraitRow* portrait_row(int type) {
  for (const PortraitRow& r : kPortraitRows)
    if (r.number == type) return &r;
  return nullptr;
}
const CaptionRow* caption_row(int type) {
  for (const CaptionRow& r : kCaptionRows)
    if (r.number == type) return &r;
  return nullptr;
}
const HiddenRow* hidden_row(int type) {
  for (const HiddenRow& r : kHiddenRows)
    if (r.number == type) return &r;
  return nullptr;
}

void starter_create(Ctx& c) { c.w.set_alarm(c.self, 0, kCursorDelay); }
void starter_alarm(Ctx& c) { c.w.create(obj::ONESELECTOR, kCursorStartX, kCursorStartY); }

void hidden_room_start(Ctx& c) {
  const HiddenRow& row = *hidden_row(c.self.type);
  if (c.g.*row.flag == 1) c.w.change(c.self, row.becomes, false);
}

// Runs every frame the cursor overlaps the tile: the caption is cleared and
// made again, so one stays on screen; A is read as held, with no latch.
// Handlers run in tile order and a pick destroys the cursor, so of two
// overlapped tiles the lower-numbered one is picked.
void on_portrait(Ctx& c) {
  const PortraitRow& row = *portrait_row(c.other->type);
  // The clearer has to come first; after the caption it would remove the one just made.
  c.w.create(obj::NAMESDELETE, 0, 0);
  c.w.create(row.caption, 0, 0);
  if (!a_held(c.w.input)) return;
  c.g.pone = row.index;
  c.w.destroy(c.self);
  // Any twoplayer value other than 1 goes straight to the map.
  c.w.goto_scene(c.g.twoplayer == 1 ? "WARRIORSELECTTWO" : "LANDSOFVELDRA");
}

void caption_draw(Ctx& c) {
  const CaptionRow& row = *caption_row(c.self.type);
  DrawList& d = c.w.draw;
  const DrawState before = d.state;
  d.state = {kWhite, 1, kCaptionFont, HAlign::Centre, VAlign::Top};
  const char* lines[] = {row.weapon, row.warrior, row.title};
  for (int i = 0; i < 3; ++i) d.text(kCaptionCentreX, kCaptionY[i], lines[i]);
  d.state = before;
}

void clearer_create(Ctx& c) {
  for (const CaptionRow& row : kCaptionRows) c.w.for_each(row.number, [&](Instance& i) { c.w.destroy(i); });
  // Without this a clearer would be left behind on each frame of overlap.
  c.w.destroy(c.self);
}

}  // namespace

void install_warrior_select(Assets& assets) {
  assets.types.define(obj::ONEMERCILESSSEL, "ONEMERCILESSSEL")
      .visible(false)
      .on(Ev::Create, starter_create)
      .on(alarm_event(0), starter_alarm);
  // Kept in a variable so that the portrait loop can add one collision per tile.
  TypeBuilder cursor =
      assets.types.define(obj::ONESELECTOR, "ONESELECTOR").sprite("landsel").depth(kCursorDepth).on(Ev::Step, selection_cursor_step);
  for (const PortraitRow& r : kPortraitRows) {
    assets.types.define(r.number, r.name).sprite("portrait" + std::to_string(r.number));
    cursor.collide(r.number, on_portrait);
  }
  // No cursor collision is added here, so a locked tile shows no caption and can't be picked.
  for (const HiddenRow& r : kHiddenRows)
    assets.types.define(r.number, r.name).sprite("portraitlocked").on(Ev::SceneStart, hidden_room_start);
  for (const CaptionRow& r : kCaptionRows)
    assets.types.define(r.number, r.name).depth(kCaptionDepth).on(Ev::Draw, caption_draw);
  assets.types.define(obj::NAMESDELETE, "NAMESDELETE").on(Ev::Create, clearer_create);
}

}  // namespace veldra
