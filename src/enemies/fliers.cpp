// The fliers and their spawners: one set of handlers for each group, bound
// to a member's row at compile time.
#include "enemies/fliers.hpp"

#include <utility>

#include "enemies/enemy_template.hpp"
#include "enemies/flier_rows.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

using flier::kDrifters;
using flier::kPathFliers;
using flier::kSpawners;
using flier::kSwoopers;

void define_kind(TypeBuilder& b, int kind) {
  if (kind != kNoType) b.parent(kind);
}

// --- swoopers ---

// Through the first band that holds the player, the swooper steers at the
// player; out of every band it flies on as it was.
template <size_t I>
void swoop(Ctx& c) {
  constexpr const flier::Swooper& r = kSwoopers[I];
  for (int n = 0; n < r.band_count; ++n) {
    const flier::Band& band = r.bands[static_cast<size_t>(n)];
    if (!enemy::player_at(c.w, c.self, band.dx, band.dy)) continue;
    const Instance* player = c.w.first(obj::PLAYERDUMMY);
    if (!player) return;
    c.w.move_towards_point(c.self, player->x, player->y, flier::kSwoopSpeed);
    if (band.sprite) c.w.set_sprite(c.self, band.sprite);
    return;
  }
}

template <size_t I>
void perch_by_chance(Ctx& c) {
  if constexpr (kSwoopers[I].perched_sprite != nullptr)
    if (c.w.rng.chance(2)) c.w.set_sprite(c.self, kSwoopers[I].perched_sprite);
}

template <size_t I>
void define_swooper(Registry& reg) {
  constexpr const flier::Swooper& r = kSwoopers[I];
  TypeBuilder b = reg.define(r.number, r.name);
  b.sprite(r.sprite).on(r.phase, swoop<I>);
  define_kind(b, flier::kKind);
  if (r.lands_on_solid) b.collide(obj::MAINFLOORSOLID, enemy::land_on_solid);
  if (r.perched_sprite) b.on(Ev::SceneStart, perch_by_chance<I>);
}

// --- path fliers ---

template <size_t I>
void start_on_path(Ctx& c) {
  c.w.path_start(c.self, flier::kPathName, flier::kPathSpeed, PathEnd::Reverse, true);
  c.self.image_blend = kPathFliers[I].tint;
  c.self.image_alpha = 1;
}

template <size_t I>
void define_path_flier(Registry& reg) {
  constexpr const flier::PathFlier& r = kPathFliers[I];
  TypeBuilder b = reg.define(r.number, r.name);
  b.sprite("eyebatz").on(Ev::Create, start_on_path<I>);
  define_kind(b, flier::kKind);
}

// --- drifters and released fliers ---

template <size_t I>
void drift_left(Ctx& c) { c.self.set_motion(180, kDrifters[I].leftward); }

template <size_t I>
void call_in_band(Ctx& c) {
  if (enemy::player_at(c.w, c.self, flier::kCallDx, flier::kCallDy)) c.w.sound.play(kDrifters[I].call);
}

// Wholly off one side, it comes back in at the other.
void wrap_across(Ctx& c) {
  const Box b = c.w.box_of(c.self);
  if (b.right <= 0) c.self.x += c.w.scene_width();
  else if (b.left >= c.w.scene_width()) c.self.x -= c.w.scene_width();
  c.w.sync(c.self);
}

template <size_t I>
void define_drifter(Registry& reg) {
  constexpr const flier::Drifter& r = kDrifters[I];
  TypeBuilder b = reg.define(r.number, r.name);
  b.sprite(r.sprite);
  define_kind(b, r.kind);
  if (r.leftward > 0) b.on(Ev::Create, drift_left<I>);
  if (r.call) b.on(Ev::EndStep, call_in_band<I>);
  if (r.leaving == flier::Leaving::WrapsAcross) b.on(Ev::OutsideScene, wrap_across);
  if (r.leaving == flier::Leaving::Destroyed) b.on(Ev::OutsideScene, destroy_self);
}

// --- spawners ---

// Each release at a position of its own, sent left once its own creation has
// run. The heights go by the player's, so with no player (none in the scene,
// or one placed after the spawner) there is nothing to release around.
template <size_t I>
void release_all(Ctx& c) {
  constexpr const flier::Spawner& r = kSpawners[I];
  for (const flier::Release& release : r.releases)
    for (int n = 0; n < release.count; ++n) {
      const Instance* player = c.w.first(obj::PLAYERDUMMY);
      if (!player) return;
      const int x_to = r.x_to == flier::kSceneWidth ? static_cast<int>(c.w.scene_width()) : r.x_to;
      const double x = c.w.rng.range(0, x_to);
      const double y = player->y + c.w.rng.range(r.y_from, r.y_to);
      c.w.create_moving(release.type, x, y, flier::kReleaseSpeed, flier::kReleaseDirection);
    }
}

void push_left(Ctx& c) { c.other->set_motion(flier::kPushDirection, flier::kPushSpeed); }

template <size_t I>
void define_spawner(Registry& reg) {
  constexpr const flier::Spawner& r = kSpawners[I];
  TypeBuilder b = reg.define(r.number, r.name);
  b.sprite(r.sprite).on(Ev::Create, release_all<I>);
  if (r.pushes) b.collide(obj::PLAYERDUMMY, push_left);
  else b.visible(false);
}

template <size_t... S, size_t... P, size_t... D, size_t... N>
void define_all(Registry& reg, std::index_sequence<S...>, std::index_sequence<P...>, std::index_sequence<D...>,
                std::index_sequence<N...>) {
  (define_swooper<S>(reg), ...);
  (define_path_flier<P>(reg), ...);
  (define_drifter<D>(reg), ...);
  (define_spawner<N>(reg), ...);
}

}  // namespace

void install_fliers(Assets& assets) {
  define_all(assets.types, std::make_index_sequence<kSwoopers.size()>{}, std::make_index_sequence<kPathFliers.size()>{},
             std::make_index_sequence<kDrifters.size()>{}, std::make_index_sequence<kSpawners.size()>{});
}

}  // namespace veldra
