// The chargers: one set of handlers bound to each member's row. They walk on
// the patrol template and, when the player comes into a band, run, dash,
// hop, fly at the player, lay eggs or fade.
#include <utility>

#include "enemies/charger_rows.hpp"
#include "enemies/chargers.hpp"
#include "enemies/enemy_template.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

using charger::kRows;
using charger::Row;

constexpr double kPumpkinGravity = 0.5, kPumpkinFastestFall = 20;

// The pumpkin's own gravity: it stands only on a solid main floor.
void pumpkin_gravity(World& w, Instance& self) {
  const bool on_solid = w.place_meeting(self, self.x, self.y + 1, obj::MAINFLOORSOLID);
  self.gravity = on_solid ? 0 : kPumpkinGravity;
  self.gravity_direction = 270;
  if (self.vspeed() > kPumpkinFastestFall) self.set_vspeed(kPumpkinFastestFall);
}

bool on_ground(World& w, const Instance& self) {
  return w.place_meeting(self, self.x, self.y + 1, obj::MAINFLOOR) ||
         w.place_meeting(self, self.x, self.y + 1, obj::MAINFLOORSOLID);
}

// What the reaction adds to the row's pose, once it has fired.
void after_reaction(Ctx& c, const Row& r, bool was_on_ground, double vspeed_before) {
  Instance& s = c.self;
  switch (r.extra) {
    case charger::Extra::Nothing: break;
    case charger::Extra::FastAnimation: s.image_speed = charger::kRunAnimation; break;
    case charger::Extra::Hop:
      // The level run of the reaction, lifted off the ground once; in the
      // air the run keeps the fall it had.
      s.set_vspeed(was_on_ground ? -charger::kHopSpeed : vspeed_before);
      s.gravity = charger::kJumpGravity;
      s.gravity_direction = 270;
      break;
    case charger::Extra::FlyAtPlayer:
      if (s.direction() == enemy::kLeft) c.w.set_sprite(s, "vampierewingsL");
      if (const Instance* p = c.w.first(obj::PLAYERDUMMY)) c.w.move_towards_point(s, p->x, p->y, charger::kFlySpeed);
      break;
    case charger::Extra::Fade:
      s.image_blend = 0xFFFFFF;
      s.image_alpha = charger::kFadeAlpha;
      break;
  }
}

template <size_t I>
void member_create(Ctx& c) {
  constexpr const Row& r = kRows[I];
  enemy::set_walk(c.self, r.start_direction, r.start_speed);
  reaction::make_ready(c.self, r.reaction);
}

template <size_t I>
void member_step(Ctx& c) {
  constexpr const Row& r = kRows[I];
  if (r.floor == charger::Floor::OwnGravity) pumpkin_gravity(c.w, c.self);
  else enemy::floor_follow(c.w, c.self);
  const bool was_on_ground = r.extra == charger::Extra::Hop && on_ground(c.w, c.self);
  const double vspeed_before = c.self.vspeed();
  if (reaction::react(c, r.reaction).fired != enemy::Side::None) after_reaction(c, r, was_on_ground, vspeed_before);
}

template <size_t I>
void member_timer(Ctx& c) {
  constexpr const Row& r = kRows[I];
  Instance& s = c.self;
  switch (r.expiry) {
    case charger::Expiry::Kinds:
    case charger::Expiry::Inert: break;
    case charger::Expiry::WalkLeft: enemy::set_walk(s, enemy::kLeft, charger::kReturnSpeed); break;
    case charger::Expiry::ReadyAgain: reaction::ready_again(s, r.reaction); break;
    case charger::Expiry::SpeedUpAndReady:
      s.set_speed(charger::kRuneSpeed);
      reaction::ready_again(s, r.reaction);
      break;
    case charger::Expiry::Unfade:
      s.image_blend = 0xFFFFFF;
      s.image_alpha = 1;
      reaction::ready_again(s, r.reaction);
      break;
  }
}

template <size_t I, int Direction>
void member_turns(Ctx& c) {
  constexpr const Row& r = kRows[I];
  const char* sprite = charger::marker_sprite(r, Direction);
  if (r.marker_sprite == charger::MarkerSprite::BeforeMotion) c.w.set_sprite(c.self, sprite);
  enemy::set_walk(c.self, Direction, r.marker_speed);
  if (r.marker_sprite == charger::MarkerSprite::AfterMotion) c.w.set_sprite(c.self, sprite);
}

// Wholly outside the scene: the riders that leave are gone; the others stay,
// except one below the scene, which has fallen through and would fall on
// forever.
template <size_t I>
void member_left_scene(Ctx& c) {
  if (kRows[I].leaving == charger::Leaving::Destroyed || c.w.box_of(c.self).top >= c.w.scene_height())
    c.w.destroy(c.self);
}

template <size_t I>
void define_row(Registry& reg) {
  constexpr const Row& r = kRows[I];
  TypeBuilder b = reg.define(r.number, r.name)
                      .parent(r.kind)
                      .sprite(charger::start_sprite(r))
                      .on(Ev::Create, member_create<I>)
                      .on(Ev::Step, member_step<I>)
                      .on(Ev::OutsideScene, member_left_scene<I>)
                      .collide(obj::MAINFLOORSOLID, enemy::land_on_solid)
                      .collide(obj::TURNRIGHTMARK, member_turns<I, 0>)
                      .collide(obj::TURNLEFTMARK, member_turns<I, 180>);
  if (r.expiry != charger::Expiry::Kinds) b.alarm(0, member_timer<I>);
  if (r.wall_reverses) b.collide(obj::ENEMYWALL, enemy::reverse_at_wall);
}

template <size_t... I>
void define_rows(Registry& reg, std::index_sequence<I...>) {
  (define_row<I>(reg), ...);
}

}  // namespace

void install_chargers(Assets& assets) { define_rows(assets.types, std::make_index_sequence<charger::kRowCount>{}); }

}  // namespace veldra
