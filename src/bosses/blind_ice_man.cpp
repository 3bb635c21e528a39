#include "bosses/blind_ice_man.hpp"

#include <utility>

#include "bosses/band_shot.hpp"
#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/objects.hpp"
#include "enemies/shot_objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"

namespace veldra::boss {

namespace {

void ice_man_create(Ctx& c) {
  c.w.timeline_start(c.self, kBallsThrowsName, true, 0);
  c.self.set_motion(0, kIceManWalk);
}

// The facing sprite alone: no floor-follow, no charge.
void ice_man_step(Ctx& c) { face(c.w, c.self, "wiseicemanL", "wiseicemanR"); }

// Landing on a jump-through ledge from above: on its top, no more fall. The
// boss has no fall of its own; this acts only on one given a downward speed.
void ice_man_on_ledge(Ctx& c) {
  if (c.self.vspeed() <= 0 || c.self.yprevious > c.other->y + 1) return;
  c.self.set_vspeed(0);
  c.self.y = c.other->y;
}

template <size_t I>
void drop_ball(Ctx& c) {
  const BallDrop& d = kBallDrops[I];
  c.w.create_moving(obj::ICEBALLL, c.self.x + d.dx, c.self.y + d.dy, kBallDropSpeed, 270);
}

template <size_t... I>
void add_drops(Assets& assets, std::index_sequence<I...>) {
  (assets.timelines.add_moment(kBallsThrowsTimeline, kBallDrops[I].time, drop_ball<I>), ...);
}

// --- the spare death controller ---

// The death controller's own creation (its wait, and a won fight's restarts
// called off, which its parent keeps doing every step), then the longer
// wait, and the end of any screen shake where its last step left the port.
void spare_controller_create(Ctx& c) {
  if (Handler parent = c.w.types()[obj::BOSSDEADQUEU].handler(Ev::Create)) parent(c);
  c.w.for_each(stage::CONTROLQUAKE, [&](Instance& quake) { c.w.destroy(quake); });
  c.self.alarm[0] = kIceManControllerWait;
}

}  // namespace

void install_blind_ice_man_controller(Assets& assets) {
  assets.types.define(obj::BLINDICEMANDEADQUEU, "BLINDICEMANDEADQUEU")
      .parent(obj::BOSSDEADQUEU)
      .visible(false)
      .on(Ev::Create, spare_controller_create);
}

void install_blind_ice_man(Assets& assets) {
  assets.timelines.define(kBallsThrowsTimeline, kBallsThrowsName);
  add_drops(assets, std::make_index_sequence<kBallDrops.size()>{});
  register_boss(assets, rows::kBlindIceMan, BossHooks{.create = ice_man_create, .step = ice_man_step})
      .collide(obj::LEDGEFLOOR, ice_man_on_ledge);
  install_blind_ice_man_controller(assets);
}

}  // namespace veldra::boss
