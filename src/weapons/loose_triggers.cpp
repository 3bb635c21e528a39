/*
 * Swaps an unseen trigger for its weapon once the player is near. Scene start must come before the
 * step that fires, because it moves the trigger's speed and direction into instance variables that
 * the step reads back.
 */
#include "weapons/loose_triggers.hpp"

#include "player/objects.hpp"

namespace veldra {

namespace {

using loose_triggers::kReach;

int speed_key() {
  static const int key = var_key("trigger_speed");
  return key;
}
int direction_key() {
  static const int key = var_key("trigger_direction");
  return key;
}

// The scene's motion is the weapon's: the trigger keeps it and stands still.
void trigger_holds_motion(Ctx& c) {
  c.self.set_var(speed_key(), c.self.speed());
  c.self.set_var(direction_key(), c.self.direction());
  c.self.set_speed(0);
}

void trigger_step(Ctx& c) {
  const Instance* player = c.w.first(obj::PLAYERDUMMY);
  // Height plays no part: a trigger at x 1000 fires for a player at 760 or anywhere further right.
  if (!player || player->x < c.self.x - kReach) return;
  const int makes = kLooseTriggers[static_cast<size_t>(c.self.type - obj::kFirstLooseTrigger)].makes;
  // Read out before the destroy, so making the weapon needs nothing more from the trigger.
  const double x = c.self.x, y = c.self.y, speed = c.self.var(speed_key()), direction = c.self.var(direction_key());
  c.w.destroy(c.self);
  if (speed != 0)
    c.w.create_moving(makes, x, y, speed, direction);
  else
    c.w.create(makes, x, y);
}

}  // namespace

void install_loose_triggers(Assets& assets) {
  for (size_t i = 0; i < kLooseTriggers.size(); ++i)
    assets.types.define(obj::kFirstLooseTrigger + static_cast<int>(i), kLooseTriggers[i].name)
        .sprite("loosetrigger")
        .visible(false)
        .on(Ev::SceneStart, trigger_holds_motion)
        .on(Ev::Step, trigger_step);
}

}  // namespace veldra
