/*
 * Starts a countdown on creation, draws the centred lines of the notice while it runs, then goes
 * to the scene LANDSOFVELDRA.
 */
#include "select/two_player_notice.hpp"

#include <iterator>

#include "select/objects.hpp"

namespace veldra {

namespace {

constexpr int kNoticeFont = 3;
constexpr int kWhite = bgr(255, 255, 255);
constexpr double kLineStep = 24;

void notice_create(Ctx& c) { c.w.set_alarm(c.self, 0, kNoticeFrames); }
void notice_alarm(Ctx& c) { c.w.goto_scene("LANDSOFVELDRA"); }

void notice_draw(Ctx& c) {
  DrawList& d = c.w.draw;
  const DrawState before = d.state;
  d.state = {kWhite, 1, kNoticeFont, HAlign::Centre, VAlign::Middle};
  // The two lines sit at y 228 and 252, evenly about y 240.
  for (size_t i = 0; i < std::size(kNoticeLines); ++i) d.text(320, 228 + static_cast<double>(i) * kLineStep, kNoticeLines[i]);
  // Put back so that later drawing doesn't inherit this font and alignment.
  d.state = before;
}

}  // namespace

void install_two_player_notice(Assets& assets) {
  assets.types.define(obj::TWOPLAYERNOTICE, "TWOPLAYERNOTICE")
      .on(Ev::Create, notice_create)
      .on(alarm_event(0), notice_alarm)
      .on(Ev::Draw, notice_draw);
}

}  // namespace veldra
