#pragma once
// How an enemy reacts to the player beside it, as one row read by one step:
// the facing tests and the gate they make, the bands and which is tried
// first, the ready flag and its sense, the cooldown, and for each side what
// the reaction does (a pose, a motion, launched objects, or a change of
// type), with the sounds and the burst around it. The shooters, the
// attack-and-rest enemies, the later ground enemies and the chargers each
// keep a table of these rows beside their own member rows.
#include <array>
#include <cstdint>

#include "engine/types.hpp"
#include "engine/world.hpp"
#include "enemies/enemy_template.hpp"
#include "enemies/shot_rows.hpp"

namespace veldra::reaction {

// The facing tests that run before the reaction, and the gate their shape
// makes. The reaction sits in the otherwise-branch of the second test, so it
// is shut while the member faces that test's way; chained tests leave it only
// the steps in which the member faces neither way (it falls).
enum class Gate : uint8_t {
  Open,            // the facing sprites, if the row has them; the reaction every step
  LeftTestFirst,   // left sprite at 180, then right sprite at 0 or else the reaction
  RightTestFirst,  // right sprite at 0, then left sprite at 180 or else the reaction
  Chained,         // right sprite at 0, else left sprite at 180, else the reaction
};

// The bands tried, in order. The first one the player meets reacts, except
// for BothRightThenLeft, which tries the right band and then, in any case,
// the left one.
enum class Order : uint8_t { LeftFirst, RightFirst, LeftOnly, RightOnly, BothRightThenLeft };

// The ready flag: none (the reaction runs whenever the player is seen),
// `shootok` (1 = ready), `shoot` (0 = ready) or the egg layers' `layegg`
// (1 = ready).
enum class Ready : uint8_t { Always, ShootOk, Shoot, LayEgg };

// Whether the side's sprite and motion wait for the ready flag or follow the
// player while the cooldown runs as well.
enum class Pose : uint8_t { WhenReacting, WhenSeen };

// How a launched object flies: with the offset's motion, or (a thrown skull
// or star) at the player, re-aiming every instance of its type in the scene.
enum class Flight : uint8_t { AsLaunched, AllAtPlayer };

struct Launch {
  int object = kNoType;  // kNoType: nothing launched
  double dx = 0, dy = 0;  // from the member's position at the moment of launch
  double speed = 0, direction = 0;  // speed 0: made without motion
  Flight flight = Flight::AsLaunched;
};

struct SideReaction {
  const char* sprite = nullptr;  // shown on reacting (or on sight), at animation speed 1
  double walk_speed = 0;         // > 0: the member walks toward this side at it
  std::array<Launch, 2> launches{};
  int change_into = kNoType;     // the member changes in place into this type, its creation running
};

struct Cooldown {
  int timer = 0;
  int steps = 0;  // 0: no timer; with Ready::Always the timer is set again at each reaction
};

inline constexpr int kNoBurst = -1;
using Sounds = std::array<const char*, 2>;  // played in order; nullptr ends the list

struct Row {
  Gate gate = Gate::Open;
  const char* left = nullptr;   // facing sprites of the gate's tests
  const char* right = nullptr;
  Order order = Order::LeftFirst;
  enemy::Band band{};
  Ready ready = Ready::ShootOk;
  Pose pose = Pose::WhenReacting;
  Cooldown cooldown{};
  Sounds before{};  // before the launch
  shots::Puff burst{};  // at the member's position, before the launch
  Sounds after{};   // after the launch
  SideReaction on_left{}, on_right{};
};

// The burst most shooters make: a medium rising smoke above the instances.
constexpr shots::Puff rising_smoke(int color) { return {true, BurstKind::RisingSmoke, BurstSize::Medium, color, true}; }

int shoot_key();  // the `shoot` flag (0 = ready)
int layegg_key();  // the `layegg` flag (1 = ready)

// Creation: the row's ready flag set to ready (nothing for Ready::Always).
void make_ready(Instance& self, const Row& row);
bool is_ready(const Instance& self, const Row& row);
// The cooldown timer's handler: ready again.
void ready_again(Instance& self, const Row& row);

// The facing tests of the row's gate: the sprites they set, and whether the
// reaction may run in this step.
bool face_and_gate(World& w, Instance& self, const Row& row);

// What a step saw and did: the first side the player was seen on, and the
// side that reacted (None for none).
struct Outcome {
  enemy::Side seen = enemy::Side::None;
  enemy::Side fired = enemy::Side::None;
};

// One side: whether the player is in its band; if so the pose and, when
// ready, the reaction, noted in `out`.
bool try_side(Ctx& c, const Row& row, enemy::Side side, Outcome& out);

// The one step: the facing tests and the gate, then the bands in the row's
// order. After a change of type `c.self` is the new type's instance, and
// nothing more is tried.
Outcome react(Ctx& c, const Row& row);

// Creates `type` at the thrower and sets every instance of `type` in the
// scene moving toward the player at `speed`: each new throw bends the path
// of those already in flight. With no player they keep their motion.
void throw_at_player(World& w, const Instance& thrower, int type, double speed, double dx = 0, double dy = 0);

}  // namespace veldra::reaction
