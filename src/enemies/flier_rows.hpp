#pragma once
// The fliers and spawners as rows: the swoopers (the handler they steer in,
// their bands and the sprite shown through each), the path fliers' tints,
// the drifters and released fliers (start motion, call, what leaving the
// scene does), and the spawners (what they release and where). One set of
// handlers (fliers.cpp) reads them.
#include <array>
#include <cstdint>

#include "engine/draw.hpp"
#include "engine/events.hpp"
#include "engine/types.hpp"
#include "enemies/objects.hpp"

namespace veldra::flier {

// The speed a swooper steers at the player with.
inline constexpr double kSwoopSpeed = 10;

// A band beside the flier and the sprite it shows while swooping through it
// (nullptr keeps the sprite).
struct Band {
  double dx = 0, dy = 0;
  const char* sprite = nullptr;
};

struct Swooper {
  int number;
  const char* name;
  const char* sprite;  // until it first swoops
  Ev phase;            // the step handler it steers in
  std::array<Band, 2> bands;
  int band_count;              // tried in order; the first that holds the player wins
  bool lands_on_solid;         // the template's landing on MAINFLOORSOLID
  const char* perched_sprite;  // shown at scene start with a chance of 1 in 2, or nullptr
};

inline constexpr int kKind = obj::ENEMYDUMMYGHOST;

inline constexpr std::array kSwoopers{
    Swooper{obj::AVIARY, "AVIARY", "CrowR", Ev::EndStep, {{{-200, 0, "CrowFlyL"}, {200, 0, "CrowFlyR"}}}, 2, false,
            "CrowL"},
    Swooper{obj::VULTURE, "VULTURE", "vulture", Ev::Step, {{{-100, 240, "vulturefly"}, {}}}, 1, false, nullptr},
    Swooper{obj::BATHEMOTHL, "BATHEMOTHL", "bathemothL", Ev::EndStep, {{{-200, 50, nullptr}, {}}}, 1, true, nullptr},
};

// The path fliers: one flight along the bats' path, both ways, told apart
// only by their tint.
inline constexpr const char* kPathName = "path2";
inline constexpr double kPathSpeed = 6;
inline constexpr int kOwnColours = 0xFFFFFF;

struct PathFlier {
  int number;
  const char* name;
  int tint;
};

inline constexpr std::array kPathFliers{
    PathFlier{obj::EYEBATZa, "EYEBATZa", kOwnColours},
    PathFlier{obj::EYEBATZb, "EYEBATZb", bgr(128, 0, 255)},
    PathFlier{obj::EYEBATZc, "EYEBATZc", bgr(128, 0, 0)},
};

// What leaving the scene does to a drifter.
enum class Leaving : uint8_t { FliesOn, WrapsAcross, Destroyed };

// The band in which the callers call, every end step.
inline constexpr double kCallDx = -300, kCallDy = 1;

struct Drifter {
  int number;
  const char* name;
  const char* sprite;
  int kind;             // the enemy kind, or kNoType for a harmless passer-by
  double leftward;      // speed of the leftward motion at creation, or 0 for none
  const char* call;     // played in every end step the player is in the call band, or nullptr
  Leaving leaving;
};

inline constexpr std::array kDrifters{
    Drifter{obj::GHOSTLEFT, "GHOSTLEFT", "ghostL", kKind, 4, "GHASTLYLAUGH", Leaving::WrapsAcross},
    Drifter{obj::PARADISEBIRD, "PARADISEBIRD", "paradisebirdL", kNoType, 0, "BIRD", Leaving::Destroyed},
    Drifter{obj::DRAGONLEFT, "DRAGONLEFT", "dragonflyL", kKind, 0, nullptr, Leaving::Destroyed},
    Drifter{obj::SNOWFLY, "SNOWFLY", "snowflyL", kKind, 6, nullptr, Leaving::FliesOn},
    Drifter{obj::DOVEFLY, "DOVEFLY", "doveflyL", kNoType, 0, nullptr, Leaving::FliesOn},
    Drifter{obj::SOLDIERFLY, "SOLDIERFLY", "soldierflyL", kKind, 0, nullptr, Leaving::FliesOn},
    Drifter{obj::SOLDIERFLYTWO, "SOLDIERFLYTWO", "soldierflytwoL", kKind, 0, nullptr, Leaving::FliesOn},
};

// Every released flier is then sent this way, after its own creation.
inline constexpr double kReleaseSpeed = 12, kReleaseDirection = 180;
// A horizontal range up to the scene's width rather than a fixed number.
inline constexpr int kSceneWidth = -1;
// The push of the snow spawner on a player touching it.
inline constexpr double kPushSpeed = 10, kPushDirection = 180;

struct Release {
  int type = kNoType;
  int count = 0;
};

struct Spawner {
  int number;
  const char* name;
  const char* sprite;
  std::array<Release, 2> releases;  // in order
  int x_to;                         // x drawn from 0 to this (both included), or kSceneWidth
  int y_from, y_to;                 // y drawn between the player's y plus these
  bool pushes;                      // pushes a touching player left
};

inline constexpr std::array kSpawners{
    Spawner{obj::BIRDCREATE, "BIRDCREATE", "spawner", {{{obj::PARADISEBIRD, 20}, {}}}, kSceneWidth, -300, -40, false},
    Spawner{obj::DRAGONCREATE, "DRAGONCREATE", "spawner", {{{obj::DRAGONLEFT, 4}, {}}}, 20000, -300, -200, false},
    Spawner{obj::PIRAHNACREATE, "PIRAHNACREATE", "spawner",
            {{{obj::BBITEL, 20}, {obj::BBITER, 1}}}, kSceneWidth, -300, -40, false},
    Spawner{obj::DOVEFLYCREATE, "DOVEFLYCREATE", "spawner", {{{obj::DOVEFLY, 4}, {}}}, 20000, -100, -20, false},
    Spawner{obj::SOLDIERFLYCREATE, "SOLDIERFLYCREATE", "spawner",
            {{{obj::SOLDIERFLY, 2}, {obj::SOLDIERFLYTWO, 2}}}, 20000, -300, -100, false},
    Spawner{obj::SNOWFLYCREATE, "SNOWFLYCREATE", "snowflycreate", {{{obj::SNOWFLY, 4}, {}}}, 20000, -100, -20, true},
};

}  // namespace veldra::flier
