#include "bosses/chief_mole.hpp"

#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "stage/objects.hpp"

namespace veldra::boss {

namespace {

const BossRow& kMole = rows::kChiefMole;

int sunk_key() {
  static const int k = var_key("sunk");
  return k;
}

void mole_create(Ctx& c) {
  show(c.w, c.self, "molerpoint");
  c.self.set_var(sunk_key(), 0);
  c.w.timeline_start(c.self, kMoleFireName, true, 0);
}

template <size_t N>
void mole_fire_moment(Ctx& c) {
  c.w.create_moving(obj::BOMBFUSER, c.self.x, c.self.y, kMoleBombSpeed, kMoleFireDirections[N]);
}

// Every step of the spike's touch sets the same sinking again.
void mole_struck(Ctx& c) {
  c.self.set_motion(270, kMoleSinkSpeed);
  show(c.w, c.self, "molespin");
}

// Every step in the water: the flag, a splash and the bombs paused (the
// sequence keeps its place). The first step alone creates the controller,
// so the world map comes 300 steps after the first touch, however deep the
// water. No remains, no growl, no score: the mole sinks on.
void mole_in_water(Ctx& c) {
  for (Global flag : kMole.rewards)
    if (flag) c.g.*flag = 1;
  c.w.create(stage::WATERSPLASH, c.self.x, c.self.y);
  c.self.timeline.running = false;
  if (c.self.var(sunk_key()) != 0) return;
  c.self.set_var(sunk_key(), 1);
  c.w.create(kMole.controller, 0, 0);
}

void floor_break_struck(Ctx& c) { c.self.set_motion(270, kFloorBreakSpeed); }
void floor_break_meets_shatter(Ctx& c) { c.other->set_motion(270, kShatterFallSpeed); }

}  // namespace

void install_chief_mole(Assets& assets) {
  assets.timelines.define(kMoleFireTimeline, std::string(kMoleFireName));
  const Handler moments[] = {mole_fire_moment<0>, mole_fire_moment<1>, mole_fire_moment<2>, mole_fire_moment<3>};
  for (size_t i = 0; i < kMoleFireMoments.size(); ++i)
    assets.timelines.add_moment(kMoleFireTimeline, kMoleFireMoments[i], moments[i]);

  register_boss(assets, kMole, BossHooks{.create = mole_create})
      .collide(stage::ICESPIKEFALL, mole_struck)
      .collide(obj::WATERICEE, mole_in_water);

  // The cracked ice the mole stands on: no floor of the player's, so the
  // falling spike passes through it.
  assets.types.define(obj::COLDFLOORBREAK, "COLDFLOORBREAK")
      .sprite("coldfloorbreak")
      .collide(stage::ICESPIKEFALL, floor_break_struck)
      .collide(obj::SHATTERFLOOR, floor_break_meets_shatter);
}

}  // namespace veldra::boss
