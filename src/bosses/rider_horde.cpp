#include "bosses/rider_horde.hpp"

#include "bosses/band_shot.hpp"
#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "player/objects.hpp"

namespace veldra::boss {

namespace {

constexpr BandShot kStepThrow{obj::BOMBFUSER, "hordefireL", "hordefireR"};

// Every rider's creation starts every rider's path and bomb sequence anew,
// so the last one placed decides for all, from where each stands.
void rider_create(Ctx& c) {
  set_shootok(c.self, 1);
  start_rider_paths(c.w);
  c.w.for_each(obj::HORDEBOSS,
               [&](Instance& rider) { start_at_random_moment(c.w, rider, kBombThrowName, kLatestBombStart); });
}

// The path sets the rider's direction (its heading), so a rider faces and
// throws the way it rides. Nothing sets `shootok` back: one step throw each.
void rider_step(Ctx& c) {
  face(c.w, c.self, "HordeWalkL", "HordeWalkR");
  band_shot(c.w, c.self, kStepThrow);
}

// One moment of a rider's sequence: every rider throws a bomb to the side
// that the running rider faces. With no player body (dead, frozen, away)
// nobody throws.
void bomb_moment(Ctx& c) {
  if (!c.w.exists(obj::PLAYERDUMMY)) return;
  const double d = c.self.direction();
  const BombThrow* bombs = d == 0 ? &kBombsRight : d == 180 ? &kBombsLeft : nullptr;
  if (!bombs) return;
  c.w.for_each(obj::HORDEBOSS, [&](Instance& rider) {
    c.w.create_moving(obj::BOMBFUSER, rider.x, rider.y, bombs->speed, bombs->direction);
  });
}

}  // namespace

void install_rider_horde(Assets& assets) {
  assets.timelines.define(kBombThrowTimeline, std::string(kBombThrowName));
  for (double t : kBombMoments) assets.timelines.add_moment(kBombThrowTimeline, t, bomb_moment);
  register_boss(assets, rows::kHorde, BossHooks{.create = rider_create, .step = rider_step});
}

}  // namespace veldra::boss
