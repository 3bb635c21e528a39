/*
 * Runs the stomp combo's display and its banking, both working on the shared chain count
 * enemygothit and the pending bonus newcomboscore. Drawing turns the count into the bonus; a
 * landing or the display's own alarm adds it to the score.
 */
#include "player/combo.hpp"

#include <string>

#include "player/hits_objects.hpp"
#include "player/hud.hpp"

namespace veldra {

namespace {

constexpr int kTitleFont = 6;
constexpr int kWhite = bgr(255, 255, 255);

void combo_create(Ctx& c) {
  c.w.sound.play("AMAZING");
  c.self.alarm[0] = kComboDisplaySteps;
}

// The pending bonus is refreshed here, as it is drawn.
void combo_draw(Ctx& c) {
  const View& v = c.w.views[0];
  DrawList& d = c.w.draw;
  d.state.font = kTitleFont;
  d.state.halign = HAlign::Left;
  d.state.color = kWhite;
  d.text(v.x + 20, v.y + 160, number_text(c.g.enemygothit));
  d.text(v.x + 60, v.y + 160, "x COMBO");
  // A chain of 3 gives 600. bank_combo adds this stored value, so it pays the chain as last drawn.
  c.g.newcomboscore = kComboBonusPerStomp * c.g.enemygothit;
  d.text(v.x + 20, v.y + 180, number_text(c.g.newcomboscore));
}

void combo_alarm(Ctx& c) {
  bank_combo(c.w);
  remove_combo_displays(c.w);
}

}  // namespace

void bank_combo(World& w) {
  w.score += static_cast<long long>(w.g.newcomboscore);
  // Must follow the addition, since it clears the bonus; banking again before another draw adds 0.
  break_combo(w);
}

void break_combo(World& w) {
  w.g.enemygothit = 0;
  w.g.newcomboscore = 0;
}

void remove_combo_displays(World& w) {
  w.for_each(obj::DRAWCOMBOSYSTEM, [&](Instance& i) { w.destroy(i); });
}

bool combo_display_exists(World& w) { return w.exists(obj::DRAWCOMBOSYSTEM); }

void land_and_bank(Ctx& c) {
  bank_combo(c.w);
  c.self.alarm[3] = kComboTimerSteps;
}

void install_combo(Assets& assets) {
  assets.types.define(obj::DRAWCOMBOSYSTEM, "DRAWCOMBOSYSTEM")
      .depth(-10000)
      .on(Ev::Create, combo_create)
      .on(Ev::Draw, combo_draw)
      .alarm(0, combo_alarm);
}

}  // namespace veldra
