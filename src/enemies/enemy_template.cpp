/*
 * Keeps the state of a patrolling enemy in instance variables, reached through keys that are
 * looked up once and then cached, and in its alarms. The floor and landing rules act on its
 * motion; watch joins the facing gate, the ready flag and the band into one answer for the caller.
 * A sighting clears the flag and starts an alarm, and the handler of that alarm has to set the
 * flag again.
 */
#include "enemies/enemy_template.hpp"

#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/gibs.hpp"

namespace veldra::enemy {

int platformm_key() {
  static const int key = var_key("platformm");
  return key;
}
int jump_key() {
  static const int key = var_key("jump");
  return key;
}
int shootok_key() {
  static const int key = var_key("shootok");
  return key;
}

// The stage's pieces and props stand on the floors by the same rule; the
// template adds the values its members read.
void floor_follow(World& w, Instance& self) {
  Instance* floor = stage::floor_follow(w, self);
  self.set_var(platformm_key(), floor ? floor->id : kNone);
  // Upward speed is negative, so an enemy that has just jumped at -5 keeps its `jump` value though
  // the floor is still under its foot point.
  if (floor && self.vspeed() >= 0) self.set_var(jump_key(), 0);
}

void land_on_solid(Ctx& c) {
  Instance& s = c.self;
  // 270 points down. At a speed of 8 with 3 px of room the full step is blocked, so it moves the 3
  // px to contact.
  if (s.vspeed() > 0 && !c.w.place_free(s, s.x, s.y + s.vspeed())) c.w.move_contact_solid(s, 270, s.vspeed());
  s.set_vspeed(0);
}

// Replaces the whole motion, vertical speed included, whereas reverse_walk flips only the
// horizontal part.
void set_walk(Instance& self, double direction, double speed) { self.set_motion(direction, speed); }
void reverse_walk(Instance& self) { self.set_hspeed(-self.hspeed()); }
void reverse_at_mark(Ctx& c) { reverse_walk(c.self); }
void reverse_at_wall(Ctx& c) { reverse_walk(c.self); }

void face_by_direction(Instance& self, SpriteId left, SpriteId right) {
  const double d = self.direction();
  if (d != kLeft && d != kRight) return;
  self.sprite = d == kLeft ? left : right;
  self.image_speed = 1;
}

bool player_at(World& w, const Instance& self, double dx, double dy) {
  return w.place_meeting(self, self.x + dx, self.y + dy, obj::PLAYERDUMMY);
}

Side detect_player(World& w, const Instance& self, const Band& band) {
  if (player_at(w, self, band.left_dx, band.left_dy)) return Side::Left;
  if (player_at(w, self, band.right_dx, band.right_dy)) return Side::Right;
  return Side::None;
}

bool gate_open(const Instance& self, FacingGate gate) {
  switch (gate) {
    case FacingGate::None: return true;
    case FacingGate::NotFacingLeft: return self.direction() != kLeft;
    case FacingGate::NotFacingRight: return self.direction() != kRight;
    case FacingGate::Never: return false;
  }
  return false;
}

void make_ready(Instance& self) { self.set_var(shootok_key(), 1); }
bool ready(const Instance& self) { return self.var(shootok_key()) == 1; }
void start_cooldown(Instance& self, int timer, int steps) {
  self.set_var(shootok_key(), 0);
  // A member that also growls needs a timer other than kGrowlTimer, or the two counts overwrite
  // each other.
  self.alarm[static_cast<size_t>(timer)] = steps;
}
void cooldown_over(Ctx& c) { make_ready(c.self); }

int growl_key() {
  static const int key = var_key("growl");
  return key;
}

void growl_once(Ctx& c, const char* sound) {
  if (c.self.var(growl_key()) != 1) return;
  c.w.sound.play(sound);
  c.self.set_var(growl_key(), 0);
  c.self.alarm[kGrowlTimer] = kGrowlRest;
}
void growl_rested(Ctx& c) { c.self.set_var(growl_key(), 1); }

Side watch(World& w, Instance& self, const Band& band, FacingGate gate, int timer, int steps) {
  // Gate and flag come before the band, and only a sighting starts the cooldown, so steps without
  // a player use nothing up.
  if (!gate_open(self, gate) || !ready(self)) return Side::None;
  const Side side = detect_player(w, self, band);
  if (side != Side::None) start_cooldown(self, timer, steps);
  return side;
}

}  // namespace veldra::enemy
