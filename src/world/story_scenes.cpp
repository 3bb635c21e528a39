/*
 * Plays the story scenes through alarms, touches and per-frame steps. A controller sets its alarms
 * at creation, and their handlers swap backgrounds, create the next object or change the scene. In
 * the gods scene control passes along a chain: the walker touches the marker, pauses, and creates
 * the words, whose second alarm leaves for the map. Unlock flags are set at different points of
 * the scenes, which decides whether leaving early still earns them.
 */
#include "world/story_cutscenes.hpp"

#include "enemies/flier_objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "world/cutscene_rows.hpp"

namespace veldra {

namespace {

namespace bp = body_partner;
using story::kShamanPanels;

// ---- the warhammer shaman scene ----

void shaman_create(Ctx& c) {
  // Set at the start, so the stage is open even if the scene is left before its last panel.
  c.g.towarhammertwo = 1;
  // Alarm i carries the frame of panel i and must be bound to shaman_panel<i>. The installer binds
  // 0 to 3, so a further panel needs its own line there.
  for (size_t i = 0; i < kShamanPanels.size(); ++i) c.self.alarm[i] = kShamanPanels[i].frame;
}

template <size_t I>
void shaman_panel(Ctx& c) {
  const story::PanelStep& p = kShamanPanels[I];
  for (int layer = 0; layer < kBackgroundLayers; ++layer) {
    // Bit n stands for background n: a show value of 5 turns on layers 0 and 2. Hide comes second
    // and wins where both name a layer.
    if (p.show >> layer & 1u) c.w.backgrounds[static_cast<size_t>(layer)].visible = true;
    if (p.hide >> layer & 1u) c.w.backgrounds[static_cast<size_t>(layer)].visible = false;
  }
  if (I + 1 == kShamanPanels.size()) c.w.goto_scene("LANDSOFVELDRA");
}

// A banner keeps to its place in the view and holds its last picture once
// it has played in.
template <int DY>
void banner_follows_view(Ctx& c) {
  c.self.x = c.w.views[0].x;
  c.self.y = c.w.views[0].y + DY;
}
template <int LastFrame>
void banner_holds(Ctx& c) {
  c.self.image_index = LastFrame;
  c.self.image_speed = 0;
}

// ---- the future city ----

void city_words_create(Ctx& c) {
  c.w.sound.play("ROBO");
  c.self.alarm[0] = kFutureWordsFrames;
}
void city_words_end(Ctx& c) { c.w.create(bp::SENTRYSABRE, kSabreDropX, kSabreDropY); }

void speaker_follows_view(Ctx& c) {
  // Anchored to the view's right edge: a view at x 100 and 640 wide puts it at 740.
  c.self.x = c.w.views[0].x + c.w.views[0].w;
  c.self.y = c.w.views[0].y + 360;
}

// ---- the gods scene ----

int stopped_key() {
  static const int key = var_key("stopped");
  return key;
}

void gods_walker_start(Ctx& c) { c.self.set_motion(0, kGodsWalk); }
// The marker is no solid, so the stopped walker stays on it: only the first
// touch starts the pause, or the words would never come.
void gods_walker_stops(Ctx& c) {
  if (c.self.var(stopped_key()) != 0) return;
  c.self.set_var(stopped_key(), 1);
  c.self.set_speed(0);
  c.self.image_index = 0;  // it stands still before the god
  c.self.image_speed = 0;
  c.self.alarm[0] = kGodsPause;
}
void gods_walker_paused(Ctx& c) { c.w.create(obj::WORDSCUTGODS, kGodsWordsX, kGodsWordsY); }

void gods_words_create(Ctx& c) {
  // Earned when the words are created, so leaving before the walker's pause ends does not set it.
  c.g.todarkwaterstwo = 1;
  c.self.alarm[0] = kGodsWordsShow;
  // Both alarms count from creation, so the words show from frame 100 and the scene ends at 800,
  // 700 frames later.
  c.self.alarm[1] = kGodsWordsEnd;
}
void gods_words_show(Ctx& c) {
  // The picture number is read before the sprite change and put back after it, so the change
  // cannot move the animation's place.
  const double from = c.self.image_index;
  c.w.set_sprite(c.self, "wordsgods");
  c.self.image_index = from;
  c.self.image_speed = 1;
  c.self.visible = true;
}
void gods_words_played(Ctx& c) {
  // Zero speed means the last picture is already held, and nothing is written again.
  if (c.self.image_speed != 0) banner_holds<story::kWordsGodsLastFrame>(c);
}
void gods_words_end(Ctx& c) { c.w.goto_scene("LANDSOFVELDRA"); }

// Without the god figure the doves fly about the releaser's own height.
void doves_create(Ctx& c) {
  const Instance* god = c.w.first(obj::CUTMERCGOD);
  const int y = static_cast<int>(god ? god->y : c.self.y);
  for (int i = 0; i < kDoves; ++i) {
    const int dx = c.w.rng.range(0, kDoveSpan);
    // The range leans upward, as y grows downward: a god at y 300 gives doves from 100 to 320.
    const int dy = c.w.rng.range(y - kDoveAbove, y + kDoveBelow);
    c.w.create_moving(obj::DOVEFLY, dx, dy, kDoveSpeed, 180);
  }
}
// The doves fly on out of the scene for good: the releaser takes away those
// wholly past its left edge.
void doves_step(Ctx& c) {
  c.w.for_each(obj::DOVEFLY, [&](Instance& d) {
    if (c.w.box_of(d).right < 0) c.w.destroy(d);
  });
}

// Entering the scene unlocks the gods' warrior, however it is left.
void gods_scene_start(World& w, const SceneDef&) { w.g.alamerk = 1; }

// ---- the darkness scroll ----

void darkness_create(Ctx& c) {
  // Direction 90 is up. At 3.4 a frame for 800 frames the controller climbs about 2720 pixels.
  c.self.set_motion(90, kDarknessRise);
  // Must come before the loop starts, or it would silence the storm as well.
  c.w.sound.stop_all();
  c.w.sound.loop("ancientstorms");
  c.self.alarm[0] = kDarknessFrames;
}
void darkness_end(Ctx& c) {
  c.self.set_speed(0);
  // Set only when the alarm runs out, unlike the shaman's flag: a scene left early does not set it
  // here.
  c.g.todarkone = 1;
  c.w.goto_scene("LANDSOFVELDRA");
}
// The storm is a loop with no end of its own, so the scene's end stops it.
void stop_sounds(Ctx& c) { c.w.sound.stop_all(); }

void cliffs_create(Ctx& c) {
  c.self.set_motion(90, kCliffsRise);
  // The single cliffs rise at the same pace as the large piece, which keeps them in line. Only
  // those already in the scene are reached.
  c.w.for_each(obj::CUTSCNKINCLIFF, [](Instance& i) { i.set_motion(90, kCliffsRise); });
}
// The large piece alone meets the marker, so it has to stop the others too.
void cliffs_stop(Ctx& c) {
  c.self.set_speed(0);
  c.w.for_each(obj::CUTSCNKINCLIFF, [](Instance& i) { i.set_speed(0); });
}

}  // namespace

void install_story_scenes(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::SHAMANCUTCONTROL, "SHAMANCUTCONTROL")
      .visible(false)
      .on(Ev::Create, shaman_create)
      .alarm(0, shaman_panel<0>)
      .alarm(1, shaman_panel<1>)
      .alarm(2, shaman_panel<2>)
      .alarm(3, shaman_panel<3>);
  r.define(obj::WARHAMMERWORDS, "WARHAMMERWORDS")
      .sprite("wordsohammer")
      .depth(-100)
      .on(Ev::Step, banner_follows_view<180>)
      .on(Ev::AnimationEnd, banner_holds<story::kWordsHammerLastFrame>);
  r.define(obj::CITYFUTUREWORDS, "CITYFUTUREWORDS")
      .sprite("wordsofuture")
      .depth(-100)
      .on(Ev::Create, city_words_create)
      .on(Ev::Step, banner_follows_view<360>)
      .on(Ev::AnimationEnd, banner_holds<story::kWordsFutureLastFrame>)
      .alarm(0, city_words_end);
  r.define(obj::SPEAKERSENTRY, "SPEAKERSENTRY").sprite("speakersentry").depth(-100).on(Ev::Step, speaker_follows_view);

  r.define(obj::GODSSCENEFOLLOW, "GODSSCENEFOLLOW")
      .sprite("godswalkerR")
      .on(Ev::SceneStart, gods_walker_start)
      .collide(obj::STOPMARKER, gods_walker_stops)
      .alarm(0, gods_walker_paused);
  r.define(obj::WORDSCUTGODS, "WORDSCUTGODS")
      .visible(false)
      .depth(-100)
      .on(Ev::Create, gods_words_create)
      .on(Ev::AnimationEnd, gods_words_played)
      .alarm(0, gods_words_show)
      .alarm(1, gods_words_end);
  r.define(obj::GODDOVES, "GODDOVES").visible(false).on(Ev::Create, doves_create).on(Ev::Step, doves_step);
  r.define(obj::CUTMERCGOD, "CUTMERCGOD").sprite("cutmercgod");
  // Bound by scene name, which must match the one the TOGODSCUT exit goes to.
  assets.scenes.set_start_code("CUTSCENEGODS", gods_scene_start);

  r.define(obj::CUTSCENECNTRL, "CUTSCENECNTRL")
      .visible(false)
      .on(Ev::Create, darkness_create)
      .on(Ev::SceneEnd, stop_sounds)
      .alarm(0, darkness_end);
  r.define(obj::CUTSCNKINGCLIFFS, "CUTSCNKINGCLIFFS")
      .sprite("cutscnkingcliffs")
      .on(Ev::Create, cliffs_create)
      .collide(obj::CLIFFSTOP, cliffs_stop);
  r.define(obj::CUTSCNKINCLIFF, "CUTSCNKINCLIFF").sprite("cutscnkincliff");
  r.define(obj::CLIFFSTOP, "CLIFFSTOP").sprite("turnmark").visible(false);
}

}  // namespace veldra
