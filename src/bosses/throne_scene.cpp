#include "bosses/throne_scene.hpp"

#include <string>

#include "bosses/boss_pattern.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra::boss {

namespace {

int words_key() {
  static const int k = var_key("draconanwords");
  return k;
}

void throne_create(Ctx& c) {
  c.w.views[0].visible = true;
  c.self.set_var(words_key(), 0);
}

// Only the first touch starts the exchange; the trigger stays, closed.
void throne_touched(Ctx& c) {
  if (c.self.var(words_key()) != 0) return;
  c.w.views[1].visible = true;
  c.w.views[0].visible = false;
  c.self.set_var(words_key(), 1);
  c.w.create(obj::WORDSCONTROL, 0, 0);
}

void words_create(Ctx& c) { c.self.alarm[0] = kFirstWordsWait; }

// Each line goes in the step the next one comes, so two never show together.
// The next alarm is a higher one, which the engine counts down in this same
// pass: one step more keeps each wait its full length.
template <size_t N>
void words_alarm(Ctx& c) {
  const ExchangeLine& line = kExchange[N];
  if (line.hides) c.w.for_each(line.hides, [&](Instance& shown) { c.w.destroy(shown); });
  c.w.create(line.shows, kWordsX, kWordsY);
  c.self.alarm[N + 1] = line.next_wait + 1;
}

void words_end(Ctx& c) { c.w.goto_scene(kDraconanFightScene); }

void draconan_create(Ctx& c) { c.self.add_motion(0, kDraconanWalk); }

}  // namespace

void install_throne_scene(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::DRACONANTHRONEOBJ, "DRACONANTHRONEOBJ")
      .sprite("draconanthroneobj")
      .on(Ev::Create, throne_create)
      .collide(obj::PLAYERDUMMY, throne_touched);
  r.define(obj::WORDSCONTROL, "WORDSCONTROL")
      .visible(false)
      .on(Ev::Create, words_create)
      .alarm(0, words_alarm<0>)
      .alarm(1, words_alarm<1>)
      .alarm(2, words_alarm<2>)
      .alarm(3, words_end);
  // The three lines carry their words in their art.
  r.define(obj::DRACWORDONE, "DRACWORDONE").sprite("dracwordone").depth(-100);
  r.define(obj::MERCWORDONE, "MERCWORDONE").sprite("mercwordone").depth(-100);
  r.define(obj::DRACWORDTWO, "DRACWORDTWO").sprite("dracwordtwo").depth(-100);
  // Nothing makes it fall: it walks right on whatever it stands on.
  r.define(obj::DRACONANKILL, "DRACONANKILL")
      .sprite("draconankill")
      .on(Ev::Create, draconan_create)
      .collide(obj::THRONEFLOOR, land);
}

}  // namespace veldra::boss
