/*
 * Draws the heads-up display from the game state on each draw event, placing everything relative
 * to view 0 so it stays put on screen as the view scrolls. The lookups for icon, name and number
 * text keep no state.
 */
#include "player/hud.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "player/hits_objects.hpp"

namespace veldra {

namespace {

constexpr int kCaptionFont = 3;
constexpr int kWhite = bgr(255, 255, 255);
constexpr int kBarColour = bgr(64, 0, 128);
constexpr double kCoinIconSpeed = 0.5;  // frames of the coin icon per step

struct HealthMark {
  double at_least;
  int icon;
};
// Sorted from high to low because health_icon takes the first mark reached: 65 misses 80 and gives
// icon 1. Another order would hide the lower marks.
constexpr HealthMark kHealthMarks[] = {{80, 0}, {60, 1}, {40, 2}, {20, 3}};

// The short names by warrior index: mostly one name for a warrior's two costumes.
struct ShortName {
  // Both ends are inclusive, so a single index repeats itself, as in 36, 36.
  int first, last;
  std::string_view name;
};
constexpr ShortName kShortNames[] = {
    {0, 1, "Merciless"},  {2, 3, "Urek"},      {4, 5, "Argus"},       {6, 7, "Bloodgore"},
    {8, 9, "Joshua"},     {10, 11, "Megalus"}, {12, 13, "Dynamo"},    {14, 15, "Urr"},
    {16, 17, "Raven"},    {18, 19, "Trogg"},   {20, 21, "Aquadane"},  {22, 23, "Sentry"},
    {24, 25, "Lord M"},   {26, 27, "Yeehaw"},  {28, 29, "Vinchi"},    {30, 31, "Areos"},
    {32, 33, "Ghastly"},  {34, 35, "Kynn"},    {36, 36, "Diadem"},    {37, 37, "Diadem Infernal"},
    {38, 39, "Darkstyr"}, {40, 41, "Magdelyn"}, {42, 43, "Charlie"},  {44, 44, "Dracula the Dragon"},
    {45, 45, "Merk of the Future"},
};

void hud_draw(Ctx& c) {
  if (c.g.healthviewer != 1) return;
  World& w = c.w;
  const double vx = w.views[0].x, vy = w.views[0].y;
  DrawList& d = w.draw;
  d.state.color = kBarColour;
  // The bar goes first so that the texts and the coin land on top of it.
  d.rect(vx + 66, vy + 36, vx + 574, vy + 60);

  d.state.font = kCaptionFont;
  d.state.halign = HAlign::Left;
  d.state.color = kWhite;
  d.text(vx + 280, vy + 40, "SCORE: " + std::to_string(w.score));
  SpriteId coin = w.sprites().id(kHudCoinSprite);
  // At least 1, so the fmod below never divides by 0.
  int frames = std::max(1, w.sprites()[coin].frames);
  // With 8 frames, step 20 gives 10, which wraps to frame 2.
  d.sprite(coin, std::fmod(static_cast<double>(w.frame) * kCoinIconSpeed, frames), vx + 380, vy + 40);
  d.text(vx + 420, vy + 40, number_text(c.g.coins));

  int icon = health_icon(c.g.healthpone);
  if (icon >= 0) d.sprite(w.sprites().id(kHudHealthSprite), icon, vx + 40, vy + 40);

  d.text(vx + 70, vy + 40, number_text(c.g.ponelives));
  d.text(vx + 100, vy + 40, std::string(warrior_short_name(c.g.pone)));
}

}  // namespace

int health_icon(double health) {
  for (const HealthMark& m : kHealthMarks)
    if (health >= m.at_least) return m.icon;
  // Below 20 no picture fits, and hud_draw skips the icon on a negative result.
  return -1;
}

std::string_view warrior_short_name(double pone) {
  for (const ShortName& n : kShortNames)
    if (pone >= n.first && pone <= n.last && pone == std::floor(pone)) return n.name;
  return "";
}

std::string number_text(double value) {
  // Infinity and NaN have no whole value to cast, so they are caught first.
  if (!std::isfinite(value)) return "0";
  char buf[48];
  // The bound keeps the cast within long long; larger values and fractions go through %g, which
  // keeps six significant digits.
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
  else
    std::snprintf(buf, sizeof buf, "%g", value);
  return buf;
}

void install_hud(Assets& assets) {
  // Drawn over the play field.
  assets.types.define(obj::HUDVIEWER, "HUDVIEWER").depth(-10000).on(Ev::Draw, hud_draw);
}

}  // namespace veldra
