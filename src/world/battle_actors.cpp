#include "enemies/objects.hpp"
#include "stage/objects.hpp"
#include "world/battle_actor_rows.hpp"
#include "world/story_cutscenes.hpp"

namespace veldra {

namespace {

using story::kActors;

const story::ActorRow& actor_of(int type) {
  for (const story::ActorRow& a : kActors)
    if (a.number == type) return a;
  return kActors.front();
}

void actor_create(Ctx& c) {
  const story::ActorRow& a = actor_of(c.self.type);
  if (a.base != story::kKeepsPlacedMotion) c.self.set_motion(a.direction, a.base);
  if (c.w.rng.chance(2))
    c.self.set_motion(a.direction, a.first);
  else if (c.w.rng.chance(2))
    c.self.set_motion(a.direction, a.second);
}

// A kill leaves the enemy's remains where it stood; a destroyed enemy takes
// part in no further touch, so each dies at most once.
void cut_down(Ctx& c, int chance, int remains) {
  if (chance == story::kNeverKills || !c.w.rng.chance(chance)) return;
  c.w.create(remains, c.other->x, c.other->y);
  c.w.destroy(*c.other);
}
void meets_large(Ctx& c) { cut_down(c, actor_of(c.self.type).large_chance, stage::BODYXLPARTS); }
void meets_ghost(Ctx& c) { cut_down(c, actor_of(c.self.type).ghost_chance, stage::BODYPARTS); }

}  // namespace

void install_battle_actors(Assets& assets) {
  for (const story::ActorRow& a : kActors) {
    TypeBuilder t = assets.types.define(a.number, a.name).sprite(a.sprite).on(Ev::Create, actor_create);
    if (a.large_chance != story::kNeverKills) t.collide(obj::ENEMYDUMMYLG, meets_large);
    if (a.ghost_chance != story::kNeverKills) t.collide(obj::ENEMYDUMMYGHOST, meets_ghost);
    // Past the battle's edge it is gone for good.
    t.on(Ev::OutsideScene, destroy_self);
  }
}

}  // namespace veldra
