#include "enemies/enemy_kinds.hpp"

#include <array>

#include "enemies/large_kind.hpp"
#include "enemies/objects.hpp"
#include "player/objects.hpp"

namespace veldra {

namespace {

// The touch-sound gate: `soundgo` is one global for every kind. While it is
// open, a member touching the player plays its kind's sound by chance and
// shuts the gate for 100 steps on its kind's sound timer.
struct TouchSound {
  int kind;
  int odds;
  std::array<const char*, 3> sounds;  // played together; nullptr ends the list
  int timer;
};

constexpr int kGateShutSteps = 100;
constexpr int kGateFirstOpen = 10;

constexpr std::array<TouchSound, 3> kTouchSounds = {{
    {obj::ENEMYDUMMYGHOST, 4, {"GHASTLYLAUGH", nullptr, nullptr}, kKindSoundTimer},
    {obj::ENEMYDUMMYSM, 5, {"DEADLILONE", nullptr, nullptr}, kKindSoundTimer},
    {obj::ENEMYDUMMYLG, 6, {"ZOMBIECHEW", "ZOMBIEONE", "ZOMBIETWO"}, kLargeSoundTimer},
}};

template <size_t K>
void touch_player(Ctx& c) {
  const TouchSound& t = kTouchSounds[K];
  if (c.g.soundgo != 1) return;
  if (c.w.rng.chance(t.odds))
    for (const char* s : t.sounds)
      if (s) c.w.sound.play(s);
  c.g.soundgo = 0;
  c.self.alarm[static_cast<size_t>(t.timer)] = kGateShutSteps;
}

void open_gate(Ctx& c) { c.g.soundgo = 1; }

void small_create(Ctx& c) {
  c.g.soundgo = 0;
  c.self.alarm[kKindSoundTimer] = kGateFirstOpen;
}

// The large enemies share one hit counter, which no destroy handler clears
// when a scene ends: the first large enemy of a scene (or one made when no
// other is left) starts it from 0.
void large_create(Ctx& c) {
  c.g.soundgo = 0;
  c.g.enemygothit = 0;
  if (c.w.count(obj::ENEMYDUMMYLG) == 1) c.g.hurtbigenemy = 0;
}

void clear_large_count(Ctx& c) { c.g.hurtbigenemy = 0; }
void count_a_hit(Ctx& c) { c.g.hurtbigenemy += 1; }

}  // namespace

void install_enemy_kinds(Assets& assets) {
  Registry& r = assets.types;
  // The hurting kind has no handlers of its own: touching a member hurts the
  // player from the body's side. Hazards that hurt on touch (falling spikes,
  // most fire) are members of it too.
  r.define(obj::ENEMYDUMMYHURT, "ENEMYDUMMYHURT");
  r.define(obj::ENEMYDUMMYGHOST, "ENEMYDUMMYGHOST")
      .on(Ev::Create, small_create)
      .alarm(kKindSoundTimer, open_gate)
      .collide(obj::PLAYERDUMMY, touch_player<0>);
  r.define(obj::ENEMYDUMMYSM, "ENEMYDUMMYSM")
      .on(Ev::Create, small_create)
      .alarm(kKindSoundTimer, open_gate)
      .collide(obj::PLAYERDUMMY, touch_player<1>);
  TypeBuilder large = r.define(obj::ENEMYDUMMYLG, "ENEMYDUMMYLG")
                          .on(Ev::Create, large_create)
                          .on(Ev::Destroy, clear_large_count)
                          .on(Ev::OutsideScene, destroy_self)
                          .alarm(0, destroy_self)
                          .alarm(kLargeCountTimer, count_a_hit)
                          .alarm(kLargeSoundTimer, open_gate)
                          .alarm(kLargeDeathTimer, destroy_self)
                          .collide(obj::PLAYERDUMMY, touch_player<2>);
  add_large_weapon_reactions(large);
  // The frost boss's stomp target: the body's stomp does all there is. Its
  // block of rune ice is drawn with the frost boss's art. The stomps' -3 mark
  // counts a hit on the large enemies' shared counter, which no large enemy
  // of this scene takes away: it is cleared as the scene ends, so that it
  // does not carry into the next.
  r.define(obj::FROSTSTOMPTARGET, "FROSTSTOMPTARGET").sprite("froststomptarget").on(Ev::SceneEnd, clear_large_count);
}

}  // namespace veldra
