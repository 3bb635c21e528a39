#include "bosses/boss_deaths.hpp"

#include <array>

#include "bosses/objects.hpp"
#include "player/hits_objects.hpp"

namespace veldra::boss {

// The controller goes to the world map when its wait is over. The fight is
// won: a player who dies during the wait still loses the life (the warrior
// took it), but the restart that would replay the fight is called off, so
// every death controller's count ends on the world map. A last life still
// ends the game, as the lives controller decides at once.
void call_off_restarts(World& w) {
  w.for_each(obj::TIMETODIE, [](Instance& restart) { restart.alarm[0] = -1; });
}

namespace {

void deadqueu_create(Ctx& c) {
  c.self.alarm[0] = kDeathWait;
  call_off_restarts(c.w);
}
void deadqueu_step(Ctx& c) { call_off_restarts(c.w); }
void deadqueu_alarm(Ctx& c) { c.w.goto_scene(kWorldMapScene); }

int roll_key() {
  static const int k = var_key("roll");
  return k;
}

// One roll of four: 1, 2 and 3 each play a sound, 0 is silent. The growl is
// gone once it has played, so a fight of many stomps leaves none behind.
constexpr std::array<const char*, 4> kGrowls = {nullptr, "ZOMBIEONE", "ZOMBIETWO", "EVILLAUGH"};

void growl_create(Ctx& c) {
  const int roll = c.w.rng.range(0, 3);
  c.self.set_var(roll_key(), roll);
  if (const char* sound = kGrowls[static_cast<size_t>(roll)]) c.w.sound.play(sound);
  c.self.alarm[0] = 1;
}

}  // namespace

void install_boss_deaths(Assets& assets) {
  assets.types.define(obj::BOSSDEADQUEU, "BOSSDEADQUEU")
      .visible(false)
      .on(Ev::Create, deadqueu_create)
      .on(Ev::Step, deadqueu_step)
      .alarm(0, deadqueu_alarm);
  assets.types.define(obj::RANDOMGROWL, "RANDOMGROWL").visible(false).on(Ev::Create, growl_create).alarm(0, destroy_self);
}

}  // namespace veldra::boss
