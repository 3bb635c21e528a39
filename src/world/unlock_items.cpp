#include "world/unlock_items.hpp"

#include <string>

#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "world/objects.hpp"

namespace veldra {

namespace {

namespace bp = body_partner;

constexpr double kRight = 0, kLeft = 180;
constexpr double kShroudSpeed = 8;
constexpr double kItemGravity = 0.2;
constexpr double kMoonSpeed = 8;
constexpr double kMoonDownRight = 340, kMoonDownLeft = 200;
constexpr double kStompLift = 8;
constexpr double kStompReach = 57;  // the body is above the Emerald King while its y is above the item's by less
constexpr int kStompEnd = 6;
constexpr int kLightGreen = bgr(128, 255, 0);
constexpr int kTitleFont = 6;
constexpr int kWhite = bgr(255, 255, 255);
constexpr double kMessageX = 320, kMessageY = 240;

// ---- the items ----

void shroud_create(Ctx& c) { c.self.set_motion(kRight, kShroudSpeed); }

// Whatever else acted on it, the shroud goes on at 8 the way it faces.
void shroud_step(Ctx& c) {
  const double d = c.self.direction();
  if (d == kRight || d == kLeft) c.self.set_motion(d, kShroudSpeed);
}

void reverse_horizontal(Ctx& c) { c.self.set_hspeed(-c.self.hspeed()); }

// The item runs before the body's touch, which takes it away at once, so the
// stomp shows and pays once.
void emerald_king_touched(Ctx& c) {
  Instance& body = *c.other;
  if (body.vspeed() <= 0 || body.y >= c.self.y + kStompReach) return;
  body.set_motion(90, kStompLift);
  c.w.burst(BurstKind::Firework, BurstSize::Large, kLightGreen, c.self.x, c.self.y, true);
  c.self.alarm[0] = kStompEnd;
  c.w.score += kEmeraldKingStompBonus;
}

void fall(Ctx& c) { c.self.gravity = kItemGravity; }

// The floor is solid: the staff is already back outside it.
void staff_bounces(Ctx& c) { c.w.move_bounce_solid(c.self); }

// The sabre rests on the boss floor; the next step's gravity pulls it in
// again, and the solid floor holds it back again.
void sabre_rests(Ctx& c) {
  c.self.set_speed(0);
  c.self.gravity = 0;
}

// Something that falls past every floor is gone: the staff spot can then
// drop another.
void gone_below(Ctx& c) {
  if (c.self.y > c.w.scene_height()) c.w.destroy(c.self);
}

void moon_create(Ctx& c) { c.self.set_motion(kRight, kMoonSpeed); }
void moon_down_right(Ctx& c) { c.self.set_motion(kMoonDownRight, kMoonSpeed); }
void moon_down_left(Ctx& c) { c.self.set_motion(kMoonDownLeft, kMoonSpeed); }

// A bounce off the surface, whatever it is, and not to the pixel: back to
// where the moon was, each part of its motion that would run into the
// surface turned round (both when only the whole step would).
void moon_bounces(Ctx& c) {
  Instance& s = c.self;
  const Box surface = c.w.box_of(*c.other);
  s.x = s.xprevious;
  s.y = s.yprevious;
  double h = s.hspeed(), v = s.vspeed();
  const bool across = c.w.box_at(s, s.x + h, s.y).overlaps(surface);
  const bool along = c.w.box_at(s, s.x, s.y + v).overlaps(surface);
  if (across || !along) h = -h;
  if (along || !across) v = -v;
  s.set_components(h, v);
}

struct UnlockItem {
  int number;
  const char* name;
  const char* sprite;
};

constexpr UnlockItem kUnlockItems[] = {
    {bp::STAFFSPOT, "STAFFSPOT", "unlockspot"},
    {bp::SABRESPOT, "SABRESPOT", "unlockspot"},
    {bp::CRONINSHROUD, "CRONINSHROUD", "cronishroud"},
    {bp::RAVENFELLITEM, "RAVENFELLITEM", "unlockitem"},
    {bp::GETEMERALDKING, "GETEMERALDKING", "emeraldkingitem"},
    {bp::UREKALTITEM, "UREKALTITEM", "unlockitem"},
    {bp::STAFFOUREK, "STAFFOUREK", "unlockstaff"},
    {bp::SENTRYSABRE, "SENTRYSABRE", "unlocksabre"},
    {bp::CMOON, "CMOON", "unlockmoon"},
};

// ---- the messages ----

struct Message {
  int number;
  const char* name;
  const char* text;
};

constexpr Message kMessages[] = {
    {obj::CRONINSHROUDWORD, "CRONINSHROUDWORD", "You Have Obtained Cronin The Ancient Warrior"},
    {obj::JAISWORDWORD, "JAISWORDWORD", "You Have Unlocked Ravenfell The Ninja Warrior"},
    {obj::EMERALDKINGWORD, "EMERALDKINGWORD", "You Have Unlocked The Emerald King"},
    {obj::UREKWORD, "UREKWORD", "You Have Unlocked Urek The King Warrior"},
    {obj::UREKWORDTWO, "UREKWORDTWO", "You Have Unlocked The Spirit of the King Urek"},
    {obj::SACREDGODSWORDSS, "SACREDGODSWORDSS", "You Have Unlocked The Sacred Gods"},
};

// The title font draws about 28 letters across the view: a longer message
// breaks at the space nearest its middle into two lines, both centred.
constexpr size_t kLineLetters = 28;

std::string fitted(std::string text) {
  if (text.size() <= kLineLetters) return text;
  const size_t middle = text.size() / 2;
  const size_t before = text.rfind(' ', middle), after = text.find(' ', middle);
  size_t at = before;
  if (at == std::string::npos || (after != std::string::npos && after - middle < middle - before)) at = after;
  if (at != std::string::npos) text[at] = '\n';
  return text;
}

void message_draw(Ctx& c) {
  const char* text = "";
  for (const Message& m : kMessages)
    if (m.number == c.self.type) text = m.text;
  const View& v = c.w.views[0];
  DrawList& d = c.w.draw;
  d.state.font = kTitleFont;
  d.state.color = kWhite;
  d.state.alpha = 1;
  d.state.halign = HAlign::Centre;
  d.state.valign = VAlign::Middle;
  d.text(v.x + kMessageX, v.y + kMessageY, fitted(text));
  d.state.halign = HAlign::Left;
  d.state.valign = VAlign::Top;
}

}  // namespace

void install_unlock_items(Assets& assets) {
  auto& t = assets.types;
  // Each row defined as it is dressed: a builder holds on to its type only
  // until the next definition.
  auto item = [&](int number) {
    const UnlockItem* row = &kUnlockItems[0];
    for (const UnlockItem& u : kUnlockItems)
      if (u.number == number) row = &u;
    return t.define(row->number, row->name).sprite(row->sprite);
  };
  for (int spot : {bp::STAFFSPOT, bp::SABRESPOT, bp::RAVENFELLITEM, bp::UREKALTITEM}) item(spot);
  item(bp::CRONINSHROUD)
      .on(Ev::Create, shroud_create)
      .on(Ev::Step, shroud_step)
      .collide(obj::TURNLEFTMARK, reverse_horizontal)
      .collide(obj::TURNRIGHTMARK, reverse_horizontal);
  item(bp::GETEMERALDKING).acts_first().collide(obj::PLAYERDUMMY, emerald_king_touched).alarm(0, destroy_self);
  item(bp::STAFFOUREK).on(Ev::Step, fall).on(Ev::OutsideScene, gone_below).collide(obj::MAINFLOORSOLID, staff_bounces);
  item(bp::SENTRYSABRE).on(Ev::Step, fall).on(Ev::OutsideScene, gone_below).collide(obj::BOSSFLOOR, sabre_rests);
  item(bp::CMOON)
      .on(Ev::Create, moon_create)
      .on(Ev::Step, fall)
      .on(Ev::OutsideScene, gone_below)
      .collide(obj::TURNRIGHTMARK, moon_down_right)
      .collide(obj::TURNLEFTMARK, moon_down_left)
      .collide(obj::BOUNCESURFACE, moon_bounces);
  for (const Message& m : kMessages) t.define(m.number, m.name).on(Ev::Draw, message_draw);
}

}  // namespace veldra
