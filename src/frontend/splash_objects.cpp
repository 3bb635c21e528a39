#include "frontend/splash_objects.hpp"

#include <array>

#include "frontend/captions.hpp"
#include "frontend/objects.hpp"

namespace veldra {

namespace {

constexpr const char* kMakerName = "RAVENFELL";
constexpr const char* kMakerLine = "a game by Ravenfell";
constexpr int kSplashFont = 0, kCaptionFont = 3;

void name_create(Ctx& c) { c.self.alarm[0] = kSplashFrames; }
void name_alarm(Ctx& c) { c.w.next_scene(); }
void name_draw(Ctx& c) { centred_text(c.w.draw, 320, 300, kMakerName, bgr(255, 255, 255), kSplashFont); }

void hand_create(Ctx& c) {
  c.w.sound.stop_all();
  c.self.set_motion(90, 1);
}

void line_draw(Ctx& c) { centred_text(c.w.draw, 390, 200, kMakerLine, bgr(128, 0, 0), kCaptionFont); }

// The game's start happens in the first scene only, before the first frame:
// a logo standing there then stops the sounds numbered 61 and 34, the two
// title songs. The splash follows the state's reset, so only a run begun in
// the splash itself sees it.
constexpr std::array<const char*, 2> kStoppedAtTheStart = {"theharpandtrumpetofkaldor", "yearofthephoenix"};

void logo_create(Ctx& c) {
  c.w.sound.loop("THUNDERANDRAIN");
  c.self.image_speed = 0.15;
  if (c.w.frame == 0)
    for (const char* song : kStoppedAtTheStart) c.w.sound.stop(song);
}

}  // namespace

void install_splash(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::BLOODLOGO, "BLOODLOGO").on(Ev::Create, name_create).alarm(0, name_alarm).on(Ev::Draw, name_draw);
  r.define(obj::HANDBLOODY, "HANDBLOODY").sprite("handbloody").on(Ev::Create, hand_create);
  r.define(obj::BYRAVENFELL, "BYRAVENFELL").on(Ev::Draw, line_draw);
  r.define(obj::LOGORV, "LOGORV").sprite("logorv").on(Ev::Create, logo_create);
}

}  // namespace veldra
