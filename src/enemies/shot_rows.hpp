#pragma once
// Every enemy shot as one row: its parent (what a touch does to the player),
// its flight, how long it lives and how it ends, and the weapon kinds that
// change it. One set of handlers (shots.cpp) reads the rows; the few shots
// that do something no row can say have hand-written handlers beside it.
#include <array>
#include <cstdint>

#include "engine/draw.hpp"
#include "engine/particles.hpp"
#include "engine/types.hpp"
#include "enemies/shot_objects.hpp"
#include "stage/objects.hpp"
#include "weapons/objects.hpp"

namespace veldra::shots {

// A particle burst a shot makes (every step, or when it ends).
struct Puff {
  bool on = false;
  BurstKind kind = BurstKind::Smoke;
  BurstSize size = BurstSize::Small;
  int color = 0;
  bool above = true;
};

// How a shot picks its motion. A firer gives a launched shot its motion just
// after making it, so the aim is taken at the shot's first step, before it
// moves again; with the target absent the shot keeps the motion it has.
enum class Aim : uint8_t {
  None,
  Player,          // straight at the player at the row's speed
  PlayerOneInTwo,  // the same, with a chance of 1 in 2
  Kah,             // straight at KAH, while it exists
};

// How a shot meets the floors. A bounce is the engine's bounce off every
// solid in the way; what sets it off differs.
enum class Floor : uint8_t {
  Passes,
  Bounces,           // touching a solid main floor
  BouncesOffSolids,  // touching any solid instance
  EndsOnSolid,     // destroyed touching a solid floor
  ExplodesOnMain,  // EXPLODETOPLAYER touching a MAINFLOOR, then destroyed
  Follows,         // the walkers' floor-follow physics and solid landing
};

// Removal once wholly outside the scene: on any side, or only below or beside
// it (a falling shot thrown over the top may still come back).
enum class Leave : uint8_t { Stays, Destroyed, UnlessAbove };

enum class Then : uint8_t {
  Nothing,
  Destroy,
  DestroyIfStill,  // only a shot made without motion ends so
  Change,          // into `into` in place, its creation running (destroyed when `into` does not exist)
  Leave,           // creates `into` where it is, then is destroyed
  Dive,            // the bat's dive toward the player's side
};

struct End {
  Then then = Then::Nothing;
  int into = kNoType;
  Puff burst{};
};

// Which weapon kinds change a shot (the kind numbers are in weapons/objects.hpp).
enum class Reacts : uint8_t { None, Weapons, WeaponsAndPower };
inline constexpr std::array<int, 6> kChangingKinds = {obj::WM,          obj::WMBLUETHUNDER, obj::WMFIRE,
                                                      obj::WMBLOODGORE, obj::WMICE,         obj::WMKINISESNBURN};

// The solid kinds: the solid main floors (every other solid floor piece is
// one of them), the barrels' floor, the shatter floor, the boss floors and
// floor 143.
inline constexpr std::array<int, 8> kSolidKinds = {obj::MAINFLOORSOLID, obj::BARRELFLOOR, obj::SHATTERFLOOR,
                                                   obj::BOSSFLOOR,      obj::FLOOR143,   obj::ICEMANFLOOR,
                                                   obj::THRONEFLOOR,    obj::BEASTFLOOR};

inline constexpr int kNoTint = -1;

struct ShotRow {
  int number;
  const char* name;
  int parent;  // a shot parent, or kNoType for shots that never touch the player
  const char* sprite;
  bool mirrored = false;  // drawn flipped left to right
  double gravity = 0;     // pulling down, set every step
  bool gravity_once = false;  // set at creation only
  Floor floor = Floor::Passes;
  Aim aim = Aim::None;
  double aim_speed = 0;
  bool stops = false;  // made still at creation
  const char* sound = nullptr;  // played at creation
  int tint = kNoTint;
  double alpha = 1;
  Puff trail{};  // every step, at the shot
  int life_min = 0, life_max = 0;  // steps; 0: no timer
  End timed{};
  End animation{};  // at the end of its animation
  Leave leave = Leave::Stays;
  Reacts reacts = Reacts::None;
  End on_weapon{};
  End on_power{};
};

inline constexpr int kShotLifeAlarm = 0;
inline constexpr int kShotAimAlarm = 1;

namespace detail {
using namespace obj;
inline constexpr int kHurt = ENEMYWEAPONDUMMY, kLevitate = ENEMYWEAPONLEVITATE, kFreeze = ICEWEAPONDUMMY;
inline constexpr Puff kFireball{true, BurstKind::Firework, BurstSize::Medium, bgr(128, 0, 255), true};
inline constexpr Puff kBubblePop{true, BurstKind::Firework, BurstSize::Small, bgr(128, 255, 255), false};
inline constexpr Puff kBatSmoke{true, BurstKind::RisingSmoke, BurstSize::Small, bgr(96, 96, 96), true};
inline constexpr Puff kGreenAbove{true, BurstKind::Smoke, BurstSize::Small, bgr(128, 255, 0), true};
inline constexpr Puff kGreenBelow{true, BurstKind::Smoke, BurstSize::Small, bgr(128, 255, 0), false};
inline constexpr End kDestroy{Then::Destroy};
inline constexpr Puff kBileSplash{true, BurstKind::Smoke, BurstSize::Small, bgr(138, 192, 64), true};

// A shot that only flies as launched and hurts, gone once it leaves the scene.
constexpr ShotRow plain(int number, const char* name, int parent, const char* sprite) {
  return ShotRow{.number = number, .name = name, .parent = parent, .sprite = sprite, .leave = Leave::Destroyed};
}
// A breath: stands where it is made and ends with its animation.
constexpr ShotRow breath(int number, const char* name, int parent, const char* sprite, int tint = kNoTint,
                         double alpha = 1) {
  return ShotRow{.number = number, .name = name, .parent = parent, .sprite = sprite, .tint = tint, .alpha = alpha,
                 .animation = kDestroy};
}
// A bubble that hatches an enemy after 50 to 70 steps, or at once under a
// weapon; the thunder power always pops it, the rest only where `pop` says.
constexpr ShotRow bubble(int number, const char* name, const char* sprite, int into, Puff pop = {}) {
  return ShotRow{.number = number, .name = name, .parent = kLevitate, .sprite = sprite, .gravity = 0.8,
                 .floor = Floor::BouncesOffSolids, .sound = "SQUISH", .life_min = 50, .life_max = 70,
                 .timed = {Then::Change, into, pop}, .leave = Leave::Destroyed, .reacts = Reacts::WeaponsAndPower,
                 .on_weapon = {Then::Change, into, pop}, .on_power = {Then::Change, into, kBubblePop}};
}
}  // namespace detail

inline constexpr auto kShots = [] {
  using namespace detail;
  std::array rows{
      ShotRow{.number = COCOZ, .name = "COCOZ", .parent = kHurt, .sprite = "cocoz", .aim = Aim::PlayerOneInTwo,
              .aim_speed = 10, .leave = Leave::Destroyed},
      ShotRow{.number = EGGWEAPON, .name = "EGGWEAPON", .parent = kHurt, .sprite = "eggweapon", .floor = Floor::Follows,
              .life_min = 80, .life_max = 80, .timed = {Then::Leave, stage::EXPLODETOPLAYER}},
      ShotRow{.number = LARGEEGGWEAPON, .name = "LARGEEGGWEAPON", .parent = kNoType, .sprite = "largeeggweapon",
              .floor = Floor::Follows, .life_min = 80, .life_max = 80,
              .timed = {Then::Leave, shot_partner::SOLDIERPENGUIN}},
      ShotRow{.number = BATKILLWEAPON, .name = "BATKILLWEAPON", .parent = kHurt, .sprite = "batprop", .mirrored = true,
              .floor = Floor::ExplodesOnMain, .sound = "EXPLOSIVES", .trail = kBatSmoke, .life_min = 40,
              .life_max = 40, .timed = {Then::Dive}, .leave = Leave::Destroyed},
      ShotRow{.number = BONEKILLWEAPONL, .name = "BONEKILLWEAPONL", .parent = kHurt, .sprite = "bonekillweaponl",
              .gravity = 0.5, .gravity_once = true, .leave = Leave::UnlessAbove},
      ShotRow{.number = ENEMYSNAKER, .name = "ENEMYSNAKER", .parent = kHurt, .sprite = "enemysnaker", .gravity = 0.8,
              .leave = Leave::UnlessAbove},
      ShotRow{.number = DragonFire, .name = "DragonFire", .parent = kHurt, .sprite = "dragonfire",
              .floor = Floor::BouncesOffSolids, .animation = {Then::DestroyIfStill}, .leave = Leave::Destroyed},
      ShotRow{.number = BOMBFUSER, .name = "BOMBFUSER", .parent = kHurt, .sprite = "bombfuser", .gravity = 0.5,
              .floor = Floor::BouncesOffSolids, .animation = {Then::Change, stage::EXPLODETOPLAYER}},
      ShotRow{.number = ICEFUSER, .name = "ICEFUSER", .parent = kFreeze, .sprite = "icefuser", .gravity = 0.5,
              .floor = Floor::BouncesOffSolids, .animation = {Then::Change, stage::ICETOPLAYER}},
      ShotRow{.number = GOOIEORBOBJ, .name = "GOOIEORBOBJ", .parent = kLevitate, .sprite = "gooieorbobj",
              .floor = Floor::BouncesOffSolids, .life_min = 40, .life_max = 40, .timed = kDestroy},
      ShotRow{.number = BLUEFIREBALL, .name = "BLUEFIREBALL", .parent = kHurt, .sprite = "bluefireball", .gravity = 0.8,
              .floor = Floor::BouncesOffSolids, .life_min = 40, .life_max = 40, .timed = {Then::Destroy, kNoType, kFireball},
              .leave = Leave::Destroyed, .reacts = Reacts::WeaponsAndPower,
              .on_weapon = {Then::Change, BLUETOREDREVERSAL}, .on_power = {Then::Change, BLUETOREDREVERSAL}},
      ShotRow{.number = GREENFIRES, .name = "GREENFIRES", .parent = kHurt, .sprite = "greenfires",
              .floor = Floor::EndsOnSolid, .trail = kGreenAbove, .leave = Leave::Destroyed, .reacts = Reacts::Weapons,
              .on_weapon = {Then::Change, GREENFIRESREVERSE}},
      ShotRow{.number = GREENFIRESREVERSE, .name = "GREENFIRESREVERSE", .parent = kNoType, .sprite = "greenfires",
              .floor = Floor::EndsOnSolid, .aim = Aim::Kah, .aim_speed = 14, .tint = bgr(255, 0, 0),
              .trail = kGreenBelow, .leave = Leave::Destroyed},
      ShotRow{.number = ICEBALLL, .name = "ICEBALLL", .parent = kFreeze, .sprite = "iceballl", .gravity = 0.8,
              .floor = Floor::Bounces, .life_min = 40, .life_max = 40, .timed = kDestroy, .leave = Leave::Destroyed},
      ShotRow{.number = ICEBALLSPTWENTY, .name = "ICEBALLSPTWENTY", .parent = kFreeze, .sprite = "iceballsp",
              .aim = Aim::Player, .aim_speed = 20, .life_min = 40, .life_max = 40, .timed = kDestroy},
      ShotRow{.number = ICEBALLSPTEN, .name = "ICEBALLSPTEN", .parent = kFreeze, .sprite = "iceballsp",
              .aim = Aim::Player, .aim_speed = 10, .life_min = 40, .life_max = 40, .timed = kDestroy},
      ShotRow{.number = ICEBALLSPFIVE, .name = "ICEBALLSPFIVE", .parent = kFreeze, .sprite = "iceballsp",
              .aim = Aim::Player, .aim_speed = 5, .life_min = 40, .life_max = 40, .timed = kDestroy},
      plain(ENEMYTHUNDER, "ENEMYTHUNDER", kHurt, "enemythunder"),
      ShotRow{.number = BLUETOREDREVERSAL, .name = "BLUETOREDREVERSAL", .parent = kNoType, .sprite = "bluefireball",
              .gravity = 0.8, .floor = Floor::Bounces, .tint = bgr(255, 0, 0), .alpha = 0.8, .life_min = 200,
              .life_max = 200, .timed = kDestroy, .leave = Leave::Destroyed},
      ShotRow{.number = BANGOBJ, .name = "BANGOBJ", .parent = kLevitate, .sprite = "bangobj", .life_min = 24,
              .life_max = 24, .timed = kDestroy},
      breath(COLDBREATHL, "COLDBREATHL", kFreeze, "coldbreathl", bgr(255, 255, 255), 0.7),
      breath(COLDBREATHR, "COLDBREATHR", kFreeze, "coldbreathr", bgr(255, 255, 255), 0.7),
      bubble(ENEMYMERMAIDBUBBLY, "ENEMYMERMAIDBUBBLY", "enemymermaidbubbly", shot_partner::MERMAID, kBubblePop),
      bubble(ENEMYDISMATBUBBLY, "ENEMYDISMATBUBBLY", "enemydismatbubbly", shot_partner::DISMAT),
      bubble(ENEMYSPIKEBUBBLY, "ENEMYSPIKEBUBBLY", "enemyspikebubbly", stage::BUBBLESPIKEFALL),
      ShotRow{.number = ENEMYICED, .name = "ENEMYICED", .parent = kNoType, .sprite = "enemyiced", .stops = true,
              .animation = kDestroy},
      ShotRow{.number = WOODARROWZ, .name = "WOODARROWZ", .parent = kHurt, .sprite = "woodarrowz", .sound = "ARROW",
              .leave = Leave::Destroyed},
      // Shots later enemy groups and bosses fire, which only fly as launched.
      plain(SHOT735, "SHOT735", kHurt, "shot735"),
      plain(SHOT1023, "SHOT1023", kHurt, "shot1023"),
      plain(SHOT1031, "SHOT1031", kHurt, "shot1031"),
      plain(SHOT1032, "SHOT1032", kHurt, "shot1032"),
      plain(SHOT1033, "SHOT1033", kHurt, "shot1033"),
      plain(SHOT1034, "SHOT1034", kHurt, "shot1034"),
      plain(SHOT1035, "SHOT1035", kHurt, "shot1035"),
      // The creepers' shot: it hurts by touch and dies out 240 px from its thrower.
      ShotRow{.number = SHOT1040, .name = "SHOT1040", .parent = kHurt, .sprite = "shot1040", .life_min = 40,
              .life_max = 40, .timed = {Then::Destroy, kNoType, kBileSplash}, .leave = Leave::Destroyed},
      plain(ENEMYSHOTONE, "ENEMYSHOTONE", kHurt, "enemyshotone"),
      plain(SHOT1058, "SHOT1058", kHurt, "shot1058"),
      plain(SEAKINGSHOT, "SEAKINGSHOT", kLevitate, "seakingshot"),
      plain(ENEMYSHOTTWO, "ENEMYSHOTTWO", kLevitate, "enemyshottwo"),
      plain(SHOT1066, "SHOT1066", kHurt, "shot1066"),
      plain(EnemyStarL, "EnemyStarL", kHurt, "enemystarl"),
      plain(WHITESKULLR, "WHITESKULLR", kHurt, "whiteskullr"),
      plain(WHITESKULLL, "WHITESKULLL", kHurt, "whiteskulll"),
      breath(FLAMEBREATHL, "FLAMEBREATHL", kHurt, "flamebreathl"),
      breath(FLAMEBREATHR, "FLAMEBREATHR", kHurt, "flamebreathr"),
  };
  return rows;
}();

// The row of a shot type, or nullptr.
constexpr const ShotRow* shot_row(int number) {
  for (const ShotRow& row : kShots)
    if (row.number == number) return &row;
  return nullptr;
}

}  // namespace veldra::shots
