#include "world/story_cutscenes.hpp"

#include "player/objects.hpp"
#include "world/cutscene_rows.hpp"
#include "world/stage_exits.hpp"

namespace veldra {

namespace {

using story::kTimed;
using story::kTriggers;

template <class Rows>
const auto& row_of(const Rows& rows, int type) {
  for (const auto& r : rows)
    if (r.number == type) return r;
  return rows.front();  // every type installed here has a row
}

void timed_create(Ctx& c) { c.self.alarm[0] = row_of(kTimed, c.self.type).frames; }
void timed_end(Ctx& c) { c.w.goto_scene(row_of(kTimed, c.self.type).scene); }

// The first prologue room stops the title song, plays the tremor from the
// chosen music list and makes the player the first warrior's second costume.
void prologue_create(Ctx& c) {
  timed_create(c);
  c.w.sound.stop(kTitleSongNumber);
  if (c.g.listrvortessaro == 1) c.w.sound.play("tremor");
  if (c.g.listrvortessaro == 0) c.w.sound.play("tremorrv");
  c.g.pone = 1;
}

// On the title after the prologue: a key clears the attract flag; pad
// buttons do not.
void stancer_step(Ctx& c) {
  if (c.w.input.keys.any_pressed) c.g.epiclogue = 0;
}
void stancer_end(Ctx& c) {
  if (c.g.epiclogue == 1) timed_end(c);
}

void skip_step(Ctx& c) {
  if (c.w.input.keys.any_held || c.w.input.joy.button[1]) timed_end(c);
}

void words_appear(Ctx& c) { c.w.create(obj::WARHAMMERWORDS, 0, 0); }

void trigger_touched(Ctx& c) { c.w.goto_scene(row_of(kTriggers, c.self.type).scene); }

// Fires once: it takes every one of its kind with it.
void river_start_touched(Ctx& c) {
  c.w.sound.play("EVILLAUGH");
  c.w.create(obj::RIVERCTSCNCNTRL, 0, 0);
  c.w.for_each(obj::RIVERCNTRLSTART, [&](Instance& i) { c.w.destroy(i); });
}

void still_figure(Ctx& c, const char* picture) {
  c.w.set_sprite(c.self, picture);
  c.self.image_index = 0;
  c.self.image_speed = 0;
}
void steer_create(Ctx& c) { still_figure(c, "draconianwarriorsR"); }
void steer_b_create(Ctx& c) { still_figure(c, "dragonwarriorsblacR"); }

// The epilogue's runners take a new pace every frame; the first one out of
// the room ends the run.
void runner_step(Ctx& c) { c.self.set_hspeed(kRunnerSlowest + c.w.rng.real(kRunnerSpread)); }
void runner_out(Ctx& c) { c.w.goto_scene("DEATHROOM"); }

}  // namespace

void install_story_timers(Assets& assets) {
  Registry& r = assets.types;
  for (const story::TimedRow& row : kTimed) {
    TypeBuilder t = r.define(row.number, row.name).visible(false).on(Ev::Create, timed_create).alarm(0, timed_end);
    if (row.number == obj::CUTSCENEONECONTROL) t.on(Ev::Create, prologue_create);
    if (row.number == obj::INTROSTANCER) t.on(Ev::Step, stancer_step).alarm(0, stancer_end);
    if (row.number == obj::TIMER2NEXT) t.on(Ev::Step, skip_step);
    if (row.number == obj::WARHAMWORDSAPPEAR) t.alarm(0, words_appear);
    // The river's monster is seen while its timer runs.
    if (row.number == obj::BIGFREAKK) t.visible(true).sprite("bigfreakk");
  }
  for (const story::TriggerRow& row : kTriggers)
    r.define(row.number, row.name).sprite(kStageExitSprite).visible(false).collide(obj::PLAYERDUMMY, trigger_touched);
  r.define(obj::RIVERCNTRLSTART, "RIVERCNTRLSTART")
      .sprite(kStageExitSprite)
      .visible(false)
      .collide(obj::PLAYERDUMMY, river_start_touched);
  r.define(obj::PRLGSTEER, "PRLGSTEER").sprite("draconianwarriorsR").on(Ev::Create, steer_create);
  r.define(obj::PRLGSTEERB, "PRLGSTEERB").sprite("dragonwarriorsblacR").on(Ev::Create, steer_b_create);
  r.define(obj::MRKEPICLOGUE, "MRKEPICLOGUE")
      .sprite("merkwalkR")
      .on(Ev::Step, runner_step)
      .on(Ev::OutsideScene, runner_out);
  // The second runner has no way out of its own: it is simply gone.
  r.define(obj::BGOREEPICLOGUE, "BGOREEPICLOGUE")
      .sprite("bloodgorewalkR")
      .on(Ev::Step, runner_step)
      .on(Ev::OutsideScene, destroy_self);
}

}  // namespace veldra
