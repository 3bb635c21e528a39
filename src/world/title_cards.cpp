/*
 * Defines one object type for each card row and draws them all through one handler, which finds
 * its row again from the instance's type number. The numbering and the table's order must
 * therefore agree. The remover starts an alarm at its creation, and when that runs out it destroys
 * every card whose row is marked as removed.
 */
#include "world/title_cards.hpp"

#include "world/objects.hpp"

namespace veldra {

namespace {

using cards::Row;

// A view card stays at the middle of view 0 while it scrolls; a room card
// stands at the foot of the screen of a one-screen scene.
constexpr double kViewCardX = 320, kViewCardY = 240;
constexpr double kRoomCardX = 320, kRoomCardY = 440;
constexpr double kCopyDx = -2, kCopyDy = 2;

void card_draw(Ctx& c) {
  const Row& row = title_card_row(c.self.type);
  double x = kRoomCardX, y = kRoomCardY;
  if (row.place == cards::View) {
    const View& v = c.w.views[0];
    x = v.x + kViewCardX;
    y = v.y + kViewCardY;
  }
  DrawList& d = c.w.draw;
  d.state.font = row.font;
  d.state.halign = HAlign::Centre;
  d.state.valign = VAlign::Top;
  if (row.copy != cards::None) {
    const bool offset = row.copy == cards::Offset;
    d.state.color = row.copy_colour;
    // With view 0 at (100, 50) the text stands at (420, 290) and an offset copy at (418, 292).
    d.text(x + (offset ? kCopyDx : 0), y + (offset ? kCopyDy : 0), row.copy_text ? row.copy_text : row.text);
  }
  d.state.color = row.text_colour;
  d.text(x, y, row.text);
}

void remover_create(Ctx& c) { c.self.alarm[0] = kCardsShown; }

void remover_alarm(Ctx& c) {
  for (size_t i = 0; i < cards::kRows.size(); ++i)
    if (cards::kRows[i].removed) c.w.for_each(title_card_number(i), [&](Instance& card) { c.w.destroy(card); });
}

void empty_purse(Ctx& c) { c.g.coins = 0; }

}  // namespace

// The number must be that of a card, from FIRSTTITLECARD to 74 above it, as the index is used
// unchecked.
const cards::Row& title_card_row(int number) {
  return cards::kRows[static_cast<size_t>(number - obj::FIRSTTITLECARD)];
}

void install_title_cards(Assets& assets) {
  for (size_t i = 0; i < cards::kRows.size(); ++i)
    assets.types.define(title_card_number(i), cards::kRows[i].name).depth(kCardDepth).on(Ev::Draw, card_draw);
  assets.types.define(obj::LOGODESTROY, "LOGODESTROY").visible(false).on(Ev::Create, remover_create).alarm(0, remover_alarm);
  assets.types.define(obj::STARTCOINSZERO, "STARTCOINSZERO").visible(false).on(Ev::Create, empty_purse);
}

}  // namespace veldra
