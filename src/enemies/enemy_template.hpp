#pragma once
// The rules every patrolling enemy shares: standing on and riding the main
// floors, landing on solid floors, turning at markers and enemy walls,
// showing the sprite of its facing, and watching for the player through a
// band beside it, behind a facing gate and a cooldown. The member types (the
// walkers, shooters, chargers, the frozen player, the egg shots) call these
// from their own handlers with their own parameters.
#include "engine/world.hpp"

namespace veldra::enemy {

// Instance values of the template.
int platformm_key();  // the MAINFLOOR under the foot point (its id), or kNone
int jump_key();       // 0 once the instance stands on a floor
int shootok_key();    // 1 while a reaction may run
inline constexpr double kNone = -4;

// The step rule of everything that walks on the main floors: gravity 0.1
// while nothing holds the foot point, a fall above 6 halved onto a MAINFLOOR,
// standing 2 px into it and carried by its motion; `platformm` and `jump`
// kept as it goes. Call it first in the member's step.
void floor_follow(World& w, Instance& self);

// Collision with MAINFLOORSOLID: the engine has already put the instance
// back; a falling one moves down to contact. The vertical speed is dropped in
// every case, so a solid floor met from the side stops the walker unturned.
void land_on_solid(Ctx& c);

// Turn markers: the set-direction rule at the member's marker speed, or the
// reverse rule. They fire every step of overlap, so the setting holds.
void set_walk(Instance& self, double direction, double speed);
void reverse_walk(Instance& self);
template <int Speed>
void turn_right_at_mark(Ctx& c) { set_walk(c.self, 0, Speed); }
template <int Speed>
void turn_left_at_mark(Ctx& c) { set_walk(c.self, 180, Speed); }
// The reverse rule of the markers, and the enemy wall (ENEMYWALL) for every member with a wall rule.
void reverse_at_mark(Ctx& c);
void reverse_at_wall(Ctx& c);

// Facing directions the template ever sets.
inline constexpr double kRight = 0, kLeft = 180;

// Direction 180 shows the left sprite, direction 0 the right one, each at
// its current frame at animation speed 1; any other direction (falling)
// keeps the sprite.
void face_by_direction(Instance& self, SpriteId left, SpriteId right);

// The band: the enemy's own box moved by an offset, meeting the player. Not
// a range: a player nearer than the offset is outside the window.
struct Band {
  double left_dx = -200, left_dy = 0, right_dx = 200, right_dy = 0;
};
enum class Side : uint8_t { None, Left, Right };
bool player_at(World& w, const Instance& self, double dx, double dy);
// The left offset first; the right one only when the left test fails.
Side detect_player(World& w, const Instance& self, const Band& band);

// The facing gate: the reaction sits in the otherwise-branch of the second
// facing test, so it runs only while the enemy does not face that way. A gate
// behind both tests never opens, since the template sets only 0 and 180.
enum class FacingGate : uint8_t { None, NotFacingLeft, NotFacingRight, Never };
bool gate_open(const Instance& self, FacingGate gate);

// The cooldown: a ready flag and a member timer.
void make_ready(Instance& self);            // creation: shootok = 1
bool ready(const Instance& self);
void start_cooldown(Instance& self, int timer, int steps);  // shootok = 0, timer started
void cooldown_over(Ctx& c);                 // the timer's handler: shootok = 1

// The growl of a member touching the player: its sound once, then not again
// until `growl` is back at 1, 100 steps later on timer 1.
int growl_key();
inline constexpr int kGrowlTimer = 1;
inline constexpr int kGrowlRest = 100;
void growl_once(Ctx& c, const char* sound);
void growl_rested(Ctx& c);  // timer 1's handler

// Gate, cooldown and band in the members' order: the side the player was
// seen on, with the cooldown started, or None when the enemy may not react.
Side watch(World& w, Instance& self, const Band& band, FacingGate gate, int timer, int steps);

}  // namespace veldra::enemy
