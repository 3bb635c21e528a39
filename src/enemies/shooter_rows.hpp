#pragma once
// The shooters, the trail layer and the throwers as rows: how each stands or
// walks, the kind it belongs to, its growl, and its reaction row. One set of
// handlers (shooters.cpp) reads them; the members that do more have a few
// hand-written handlers beside it.
#include <array>
#include <cstdint>

#include "engine/draw.hpp"
#include "enemies/objects.hpp"
#include "enemies/reaction_row.hpp"
#include "stage/objects.hpp"

namespace veldra::shooter {

// How a member stands: walking on the patrol template (floor-follow, solid
// landing, the walk at creation and at the markers, reversed at the enemy
// wall); standing on the floors and deaf to markers and walls; standing
// until a marker starts its walk; or hanging where it was placed.
enum class Stance : uint8_t { Patrols, Stands, StandsUntilMarked, Hangs };
// When the reaction runs.
enum class Acts : uint8_t { InStep, InEndStep };

struct Row {
  int number;
  const char* name;
  Stance stance;
  double walk;         // at creation and at the markers
  const char* sprite;  // at creation
  int kind;            // the enemy kind, or kNoType for none
  const char* growl;   // played on touching the player, or nullptr
  Acts acts;
  reaction::Row reaction;
};

namespace detail {
using namespace obj;
using reaction::Flight;
using reaction::Gate;
using reaction::Launch;
using reaction::Order;
using reaction::Pose;
using reaction::Ready;
inline constexpr int kGhost = ENEMYDUMMYGHOST, kSmall = ENEMYDUMMYSM;
// VOLOTO's stomp is its own: under a stompable kind the body would stomp it
// too, counted in the chain, and under the hurting kind the body's hurt could
// run in the same step as the stomp. It belongs to no kind.
inline constexpr int kOwnStomp = kNoType;
inline constexpr int kBrown = bgr(118, 99, 41), kViolet = bgr(128, 0, 255), kRed = bgr(255, 0, 0);
inline constexpr int kNoColour = reaction::kNoBurst;

// A patrolling shooter of the common rule: behind its gate, left band first,
// `shootok` ready, one object each way, a cooldown of 100 on timer 0.
constexpr reaction::Row table(Gate gate, const char* left, const char* right, Launch to_left, Launch to_right,
                              const char* sound, int colour) {
  reaction::Row r;
  r.gate = gate;
  r.left = left;
  r.right = right;
  r.cooldown = {0, 100};
  r.before = {sound, nullptr};
  if (colour != kNoColour) r.burst = reaction::rising_smoke(colour);
  r.on_left.launches = {to_left, {}};
  r.on_right.launches = {to_right, {}};
  return r;
}
constexpr Launch shot(int object, double dy, double speed, double direction, double dx = 0) {
  return {object, dx, dy, speed, direction};
}

// A thrower in one band: its throw sprite, one object, a cooldown.
constexpr reaction::Row thrower(Order order, enemy::Band band, Pose pose, const char* sprite, Launch throw_, int cooldown,
                                const char* after) {
  reaction::Row r;
  r.order = order;
  r.band = band;
  r.pose = pose;
  r.cooldown = {0, cooldown};
  r.after = {after, nullptr};
  reaction::SideReaction& side = order == Order::RightOnly ? r.on_right : r.on_left;
  side.sprite = sprite;
  side.launches = {throw_, {}};
  return r;
}

constexpr reaction::Row possesor() {
  reaction::Row r = table(Gate::RightTestFirst, "possesorL", "possesorR", {}, {}, nullptr, kNoColour);
  r.on_left.launches = {shot(stage::BLSKULLS, 40, 12, 90, -100), shot(stage::BLSKULLS, 40, 12, 90, -200)};
  r.on_right.launches = {shot(stage::BLSKULLS, 40, 12, 90, 100), shot(stage::BLSKULLS, 40, 12, 90, 200)};
  return r;
}

// BOLA: an orb at itself in every step the player is near, no cooldown; the
// timer only measures the time since the last orb.
constexpr reaction::Row bola() {
  reaction::Row r = table(Gate::LeftTestFirst, "BolaWalkL", "BolaWalkR", shot(GOOIEORBOBJ, 0, 0, 0),
                          shot(GOOIEORBOBJ, 0, 0, 0), nullptr, kNoColour);
  r.ready = Ready::Always;
  return r;
}

// WORSHIPPERL: a star in every step the player is below to the left, all of
// them sent at the player.
constexpr reaction::Row worshipper() {
  reaction::Row r;
  r.order = Order::LeftOnly;
  r.band = {-200, 200, 0, 0};
  r.ready = Ready::Always;
  r.on_left.launches = {Launch{EnemyStarL, 0, 0, 10, 0, Flight::AllAtPlayer}, {}};
  return r;
}

// DEADONE: both bands, right first, each showing its fight sprite; a white
// skull of that side thrown while `shoot` is 0, then 12 steps of rest.
constexpr reaction::Row deadone() {
  reaction::Row r;
  r.order = Order::BothRightThenLeft;
  r.ready = Ready::Shoot;
  r.pose = Pose::WhenSeen;
  r.cooldown = {0, 12};
  r.on_right = {.sprite = "deadonefightR", .launches = {{{WHITESKULLR, 0, 0, 12, 0, Flight::AllAtPlayer}}}};
  r.on_left = {.sprite = "deadonefightL", .launches = {{{WHITESKULLL, 0, 0, 12, 0, Flight::AllAtPlayer}}}};
  return r;
}
}  // namespace detail

inline constexpr auto kRows = [] {
  using namespace detail;
  using enum Stance;
  using enum Acts;
  constexpr Gate kNotRight = Gate::LeftTestFirst, kNotLeft = Gate::RightTestFirst, kFalling = Gate::Chained;
  constexpr const char* kBang = "EXPLOSIVES";
  std::array rows{
      Row{YELLOWCOBRA, "YELLOWCOBRA", Patrols, 6, "yellowcobraR", kSmall, nullptr, InStep,
          table(kNotLeft, "yellowcobraL", "yellowcobraR", shot(SHOT1034, 0, 14, 135), shot(SHOT1033, 0, 14, 45),
                nullptr, kNoColour)},
      Row{VOLOTO, "VOLOTO", Patrols, 6, "volotoR", kOwnStomp, nullptr, InStep,
          table(kNotRight, "volotosL", "volotoR", shot(SHOT1035, 0, 12, 188), shot(SHOT1035, 0, 12, 355), kBang,
                kBrown)},
      Row{FIERYGUARD, "FIERYGUARD", Patrols, 6, "fieryguardR", kGhost, nullptr, InStep,
          table(kFalling, "fieryguardL", "fieryguardR", shot(SHOT1035, 0, 12, 185), shot(SHOT1035, 0, 12, 355), kBang,
                kViolet)},
      Row{ZET, "ZET", Patrols, 4, "oldsoldierR", kGhost, "ZOMBIEONE", InStep,
          table(kFalling, "oldsoldierL", "oldsoldierR", shot(SHOT1035, -57, 12, 185), shot(SHOT1035, -57, 12, 355),
                kBang, kViolet)},
      Row{KHAOZ, "KHAOZ", Patrols, 6, "chaosninjaR", kGhost, nullptr, InStep,
          table(kFalling, "chaosninjaL", "chaosninjaR", shot(SHOT1035, -57, 12, 185), shot(SHOT1035, -57, 12, 355),
                kBang, kViolet)},
      Row{FIERYDEMON, "FIERYDEMON", Patrols, 4, "fierydemonR", kGhost, "DEADLILONE", InStep,
          table(kNotRight, "fierydemonL", "fierydemonR", shot(SHOT1035, 0, 12, 180), shot(SHOT1035, 0, 12, 0), kBang,
                kRed)},
      Row{WANDERER, "WANDERER", Patrols, 6, "wandererR", kGhost, nullptr, InStep,
          table(kNotRight, "wandererL", "wandererR", shot(SHOT735, 30, 12, 180), shot(SHOT735, 30, 12, 0), kBang,
                kBrown)},
      Row{MASKOFUR, "MASKOFUR", Patrols, 6, "maskofurR", kGhost, nullptr, InStep,
          table(kNotRight, "maskofurL", "maskofurR", shot(SHOT1034, 30, 12, 170), shot(SHOT1034, 30, 12, 10), kBang,
                kBrown)},
      Row{DEMONIO, "DEMONIO", Patrols, 6, "demonioR", kSmall, nullptr, InStep,
          table(kNotRight, "demonioL", "demonioR", shot(SHOT1023, 30, 12, 225), shot(SHOT1023, 30, 12, 315), kBang,
                kBrown)},
      Row{DRGRIMfire, "DRGRIMfire", Patrols, 6, "drgrimduR", kGhost, nullptr, InStep,
          table(kNotRight, "drgrimduL", "drgrimduR", shot(SHOT1032, -57, 12, 225), shot(SHOT1031, -57, 12, 315), kBang,
                kBrown)},
      Row{ARTICVAMPIREfire, "ARTICVAMPIREfire", Patrols, 4, "articvampireR", kGhost, "BLAH", InStep,
          table(kNotRight, "articvampireL", "articvampireR", shot(SHOT1035, -57, 12, 225),
                shot(SHOT1035, -57, 12, 315), kBang, kViolet)},
      Row{POSSESOR, "POSSESOR", Patrols, 6, "possesorR", kGhost, nullptr, InStep, possesor()},
      Row{BOLA, "BOLA", Patrols, 6, "BolaWalkR", kSmall, nullptr, InStep, bola()},
      Row{BONEATTACKLEFT, "BONEATTACKLEFT", Stands, 0, "boneyL", kGhost, nullptr, InStep,
          thrower(Order::LeftOnly, {-200, 0, 0, 0}, Pose::WhenReacting, "bonethrowL",
                  shot(BONEKILLWEAPONL, -57, 14, 180), 20, nullptr)},
      Row{GIBBSL, "GIBBSL", Hangs, 0, "gibbsl", kSmall, nullptr, InStep,
          thrower(Order::LeftOnly, {-200, 240, 0, 0}, Pose::WhenSeen, "chimpthrowL", shot(COCOZ, 46, 14, 135, 15), 40,
                  "SQUISH")},
      Row{GIBBSR, "GIBBSR", Hangs, 0, "gibbsr", kSmall, nullptr, InStep,
          thrower(Order::RightOnly, {0, 0, 200, 240}, Pose::WhenSeen, "chimpthrowR", shot(COCOZ, 46, 14, 45, 16), 40,
                  "SQUISH")},
      Row{WORSHIPPERL, "WORSHIPPERL", StandsUntilMarked, 6, "worshipperl", kGhost, nullptr, InEndStep, worshipper()},
      Row{DEADONE, "DEADONE", Stands, 0, "deadoneR", kGhost, nullptr, InEndStep, deadone()},
  };
  return rows;
}();

inline constexpr size_t kRowCount = kRows.size();

// The row of a member, by its number; nullptr for any other type.
constexpr const Row* row_of(int number) {
  for (const Row& r : kRows)
    if (r.number == number) return &r;
  return nullptr;
}

}  // namespace veldra::shooter
