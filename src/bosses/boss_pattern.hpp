#pragma once
// The fight pattern every boss is built on: one routine registers a boss
// object from its row and its hooks, with the shared creation, weapon and
// contact handlers, restore alarms, death step, turn markers, landings and
// floor-follow. A later boss adds hooks, never a second pattern.
#include <array>
#include <cstdint>
#include <string_view>

#include "bosses/boss_row.hpp"
#include "engine/world.hpp"

namespace veldra::boss {

// What ran the death step: a weapon touch or a touch of the player body.
enum class Blow : uint8_t { Weapon, Body };

struct BossHooks {
  Handler create = nullptr;  // after the counter and hitme are set
  Handler step = nullptr;    // after the floor-follow physics
  // The boss's own alarms. On a restore alarm the hook runs after the restore.
  std::array<Handler, kAlarmCount> alarms{};
  // Sets the reward flags and creates the controller in place of the row's
  // (the bosses that choose them by `global.igotgods`).
  void (*death)(Ctx& c, Blow blow) = nullptr;
  Handler contact = nullptr;  // the whole contact handler of a Contact::Own row
  // Extras after the marker rule has run.
  Handler marker_right = nullptr;
  Handler marker_left = nullptr;
};

// Defines the boss object of `row` with the pattern's handlers and the hooks;
// the builder takes any further handlers of the boss's own.
TypeBuilder register_boss(Assets& assets, const BossRow& row, const BossHooks& hooks = {});

// The row a boss instance was registered with (its type or an ancestor's), or nullptr.
const BossRow* registered_row(const World& w, int type);

// --- the shared handlers, for hooks that run them on other partners ---

// The weapon handler on `c.other` (standard or inverted, by the row).
void weapon_hit(Ctx& c);
// The contact handler with the player body `c.other`.
void body_touch(Ctx& c);
// The landing handler on a solid floor kind (the bosses' and any walker's
// that lands like them).
void land(Ctx& c);
// The death step: rewards and controller (or the death hook), body pieces,
// growl, and the boss removed or left inactive.
void death_step(Ctx& c, const BossRow& row, Blow blow);

// --- the instance values of the pattern ---
int hitme(const Instance& boss);
void set_hitme(Instance& boss, int value);
int shootok(const Instance& boss);
void set_shootok(Instance& boss, int value);
// The MAINFLOOR under the foot point after the last floor-follow, or nullptr.
Instance* platform(World& w, const Instance& boss);

// --- helpers the bosses share ---

// Changes the sprite, keeping the frame, at animation speed 1.
void show(World& w, Instance& boss, std::string_view sprite);
// The player body overlaps the boss's mask moved `dx` px sideways.
bool player_in_band(World& w, const Instance& boss, double dx);
// Starts a looping timeline at a whole-number position drawn from 0 to
// `latest` on the logic stream, never past the timeline's last moment.
void start_at_random_moment(World& w, Instance& inst, std::string_view timeline, int latest);

// The riders' path: started at 8 px a step, reversing at each end, from
// where each rider stands, on every HORDEBOSS in the scene (each rider's
// creation and the Ogre's).
inline constexpr std::string_view kRiderPath = "path0";
inline constexpr double kRiderPathSpeed = 8;
void start_rider_paths(World& w);

// The steps the restore alarms wait.
inline constexpr int kRestoreSteps = 12;
// What a counted hit or stomp scores.
inline constexpr int kHitScore = 1000;

}  // namespace veldra::boss
