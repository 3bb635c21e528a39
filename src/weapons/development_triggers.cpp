#include "weapons/development_triggers.hpp"

#include "player/objects.hpp"

namespace veldra {

namespace {

int speed_key() {
  static const int key = var_key("trigger_speed");
  return key;
}
int direction_key() {
  static const int key = var_key("trigger_direction");
  return key;
}

const DevelopmentTrigger& row_of(const Instance& trigger) {
  return kDevelopmentTriggers[static_cast<size_t>(trigger.type - obj::kFirstDevelopmentTrigger)];
}

// The scene's motion is the made type's: the trigger keeps it and stands still.
void trigger_holds_motion(Ctx& c) {
  c.self.set_var(speed_key(), c.self.speed());
  c.self.set_var(direction_key(), c.self.direction());
  c.self.set_speed(0);
}

// After the step's motion, where the player stands now; a frozen or absent
// player body sets nothing off.
void trigger_end_step(Ctx& c) {
  const Instance* player = c.w.first(obj::PLAYERDUMMY);
  if (!player) return;
  const DevelopmentTrigger& row = row_of(c.self);
  if (c.w.box_of(*player).right + row.reach <= c.w.box_of(c.self).left) return;
  const double x = c.self.x, y = c.self.y, speed = c.self.var(speed_key()), direction = c.self.var(direction_key());
  c.w.destroy(c.self);
  if (speed != 0)
    c.w.create_moving(row.makes, x, y, speed, direction);
  else
    c.w.create(row.makes, x, y);
}

}  // namespace

void install_development_triggers(Assets& assets) {
  for (size_t i = 0; i < kDevelopmentTriggers.size(); ++i)
    assets.types.define(obj::kFirstDevelopmentTrigger + static_cast<int>(i), kDevelopmentTriggers[i].name)
        .sprite("developmenttrigger")
        .visible(false)
        .on(Ev::SceneStart, trigger_holds_motion)
        .on(Ev::EndStep, trigger_end_step);
}

}  // namespace veldra
