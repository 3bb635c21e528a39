#include "frontend/splash_objects.hpp"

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

// The sounds numbered 61 and 34 it would stop at the game's start are
// stopped only when it stands in the first scene, which it never does: the
// first scene is the state's reset, and the splash follows it.
void logo_create(Ctx& c) {
  c.w.sound.loop("THUNDERANDRAIN");
  c.self.image_speed = 0.15;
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
