#pragma once
// The second-series ground enemies as walker rows, read by the walker
// handlers, each with the reaction its own step adds (series.cpp).
#include <cstdint>
#include <iterator>

#include "enemies/objects.hpp"
#include "enemies/reaction_row.hpp"
#include "enemies/series_kinds.hpp"
#include "enemies/walker_rows.hpp"

namespace veldra::series {

enum class Reaction : uint8_t {
  None,
  ForwardShooter,  // a shot 20 degrees below the horizontal toward the player's side
  UpwardShooter,   // turns to the player's side and shoots 20 degrees off the vertical
  EggLayer,        // lays a large egg where it stands
  Charger,         // runs at the player at 8, smoking
  SkullThrower,    // throws skulls and re-aims every skull of that side
};

struct Member {
  walker::Row walk;
  Reaction reaction;
};

// The row values, as in the first walkers' table.
using walker::L;
using walker::R;
using enum walker::MarkerRule;
using enum walker::Floor;
using enum walker::Facing;
using enum walker::Leaving;
using enum walker::Alarm;
using enum Reaction;

inline constexpr Member kMembers[] = {
    {{obj::PENGUINOKING, "PENGUINOKING", R, 6, 6, Reverse, false, Follow, "kingfrostL", "kingfrostR", StepAndMarkers, Stays, Kinds, 0, kind_of(obj::PENGUINOKING)}, EggLayer},
    {{obj::DEDRIDER, "DEDRIDER", R, 6, 6, SetDirection, true, Follow, "bonebeastL", "bonebeastR", Step, Stays, Kinds, 0, kind_of(obj::DEDRIDER)}, ForwardShooter},
    {{obj::TREEGOBLIN, "TREEGOBLIN", L, 6, 6, SetDirection, false, Follow, "woodgoblinL", "woodgoblinR", StepAndMarkers, Stays, Kinds, 0, kind_of(obj::TREEGOBLIN)}, None},
    {{obj::BLUEOGRE, "BLUEOGRE", L, 6, 6, SetDirection, false, Follow, "ogreblueL", "ogreblueR", Step, Stays, Kinds, 0, kind_of(obj::BLUEOGRE)}, None},
    {{obj::URAFATCAMEL, "URAFATCAMEL", R, 6, 6, SetDirection, false, Follow, "urafatcamelL", "urafatcamelR", Step, Stays, Kinds, 0, kind_of(obj::URAFATCAMEL)}, ForwardShooter},
    {{obj::HUNTER, "HUNTER", R, 6, 6, SetDirection, true, Follow, "hunterL", "hunterR", Step, Stays, Kinds, 0, kind_of(obj::HUNTER)}, ForwardShooter},
    {{obj::POLARBEAR, "POLARBEAR", R, 6, 6, SetDirection, false, Follow, "smkwbearL", "smkwbearR", Step, Stays, Kinds, 0, kind_of(obj::POLARBEAR)}, Charger},
    {{obj::SEASERPENTT, "SEASERPENTT", L, 12, 12, SetDirection, false, Floats, "seaserpentL", "seasepentR", MarkersOnly, Stays, Kinds, 0, kind_of(obj::SEASERPENTT)}, None},
    {{obj::MROGRE, "MROGRE", L, 6, 6, SetDirection, true, Follow, "ogreL", "ogreR", MarkersOnly, Stays, Kinds, 0, kind_of(obj::MROGRE)}, None},
    {{obj::BLOODWOLF, "BLOODWOLF", L, 6, 6, SetDirection, true, Follow, "bloodwolfL", "bloodwolfR", Step, Stays, Kinds, 0, kind_of(obj::BLOODWOLF)}, None},
    {{obj::TARMON, "TARMON", R, 4, 4, SetDirection, false, Follow, "elephantskeletonL", "elephantskeletonR", Step, Stays, Kinds, 0, kind_of(obj::TARMON)}, None},
    {{obj::CARNAL, "CARNAL", R, 0, 0, Ignores, false, Follow, "bloodcarnalL", "bloodcarnalR", MarkersOnly, Stays, Kinds, 0, kind_of(obj::CARNAL)}, SkullThrower},
    {{obj::SNOWMONSTER, "SNOWMONSTER", R, 6, 6, SetDirection, true, Follow, "abominableL", "abominableR", MarkersOnly, Stays, Kinds, 0, kind_of(obj::SNOWMONSTER)}, None},
    {{obj::WOLFER, "WOLFER", L, 6, 6, SetDirection, true, Follow, "wolfylargeL", "wolfylargeR", Step, Destroyed, Kinds, 0, kind_of(obj::WOLFER)}, None},
    {{obj::DARKTARMON, "DARKTARMON", R, 4, 4, SetDirection, true, Follow, "tarmonL", "tarmonR", Step, Destroyed, Kinds, 0, kind_of(obj::DARKTARMON)}, None},
    {{obj::BLACKTARMON, "BLACKTARMON", R, 4, 4, SetDirection, true, Follow, "tarmonblackL", "tarmonblackR", Step, Destroyed, Kinds, 0, kind_of(obj::BLACKTARMON)}, None},
    {{obj::DARKFREAK, "DARKFREAK", R, 6, 6, SetDirection, true, Follow, "darkfreakL", "darkfreakR", MarkersOnly, Stays, Kinds, 0, kind_of(obj::DARKFREAK)}, None},
    {{obj::GORENRIDER, "GORENRIDER", R, 6, 6, SetDirection, false, Follow, "gorillariderL", "gorillariderR", Step, Stays, Kinds, 0, kind_of(obj::GORENRIDER)}, None},
    {{obj::OGREDARK, "OGREDARK", L, 6, 12, SetDirection, false, Follow, "darkogreL", "darkogreR", Step, Stays, Kinds, 0, kind_of(obj::OGREDARK)}, None},
    {{obj::GRASSBUMBIG, "GRASSBUMBIG", R, 6, 6, SetDirection, true, Follow, "grassbumXLL", "grassbumXLR", Step, Stays, Kinds, 0, kind_of(obj::GRASSBUMBIG)}, None},
    {{obj::ELEPHANTGODOBJ, "ELEPHANTGODOBJ", R, 4, 4, SetDirection, true, Follow, "elephantgodL", "elephantgodR", Step, Stays, Kinds, 0, kind_of(obj::ELEPHANTGODOBJ)}, None},
    {{obj::GORILLAGOD, "GORILLAGOD", R, 4, 4, SetDirection, true, Follow, "gorillagodL", "gorillagodR", Step, Stays, Kinds, 0, kind_of(obj::GORILLAGOD)}, None},
    {{obj::GROM, "GROM", R, 4, 4, SetDirection, true, Follow, "gianttrollL", "gianttrollR", Step, Destroyed, Kinds, 0, kind_of(obj::GROM)}, None},
    {{obj::GROKK, "GROKK", R, 4, 4, SetDirection, true, Follow, "watertrollL", "watertrollR", Step, Destroyed, Kinds, 0, kind_of(obj::GROKK)}, None},
    {{obj::DARKGROM, "DARKGROM", R, 4, 4, SetDirection, false, Follow, "titanL", "titanR", Step, Destroyed, Kinds, 0, kind_of(obj::DARKGROM)}, None},
    {{obj::RHINOMAN, "RHINOMAN", L, 4, 4, SetDirection, false, Follow, "rhinomanL", "rhinomanR", StepAndMarkers, Stays, Kinds, 0, kind_of(obj::RHINOMAN)}, UpwardShooter},
    {{obj::BONEBEASTA, "BONEBEASTA", R, 4, 4, SetDirection, true, Follow, "bonebeastL", "bonebeastR", MarkersOnly, Stays, Kinds, 0, kind_of(obj::BONEBEASTA)}, None},
    {{obj::BRONTAUS, "BRONTAUS", R, 4, 4, SetDirection, false, Follow, "brontausL", "brontausR", MarkersOnly, Stays, Kinds, 0, kind_of(obj::BRONTAUS)}, None},
};
static_assert(std::size(kMembers) == kLast - kFirst + 1);

// The reactions, each tried in the step after the facing sprites (the
// skull throw in the end step), behind the facing gate of its row: gate 0 (a
// left test, then a right test that shuts it) or gate 180 (the other order).
// The facing tests show no sprite: the walker step has shown it already.
namespace reactions {

using namespace reaction;
inline constexpr int kShotColor = bgr(118, 99, 41);
inline constexpr double kShotSpeed = 12, kShotDrop = 30;

constexpr Row shooter(double left_way, double right_way) {
  Row r;
  r.gate = Gate::LeftTestFirst;
  r.cooldown = {0, 100};
  r.before = {"EXPLOSIVES", nullptr};
  r.burst = rising_smoke(kShotColor);
  r.on_left.launches[0] = {obj::SHOT1035, 0, kShotDrop, kShotSpeed, left_way};
  r.on_right.launches[0] = {obj::SHOT1035, 0, kShotDrop, kShotSpeed, right_way};
  return r;
}

// 20 degrees below the horizontal.
inline constexpr Row kForwardShooter = shooter(200, 340);

// Turns to the player's side at 4 as it fires, 20 degrees off the upright.
inline constexpr Row kUpwardShooter = [] {
  Row r = shooter(110, 70);
  r.on_left.walk_speed = r.on_right.walk_speed = 4;
  return r;
}();

// The large egg, laid where it stands.
inline constexpr Row kEggLayer = [] {
  Row r = shooter(0, 0);
  r.gate = Gate::RightTestFirst;
  r.on_left.launches[0] = r.on_right.launches[0] = {obj::LARGEEGGWEAPON};
  return r;
}();

// No cooldown: every step with the player in its band, smoke and the run.
inline constexpr Row kCharger = [] {
  Row r;
  r.gate = Gate::RightTestFirst;
  r.band = {-40, 0, 40, 0};
  r.ready = Ready::Always;
  r.burst = {true, BurstKind::Smoke, BurstSize::Medium, bgr(255, 255, 255), true};
  r.on_left = {.sprite = "smkwbearL", .walk_speed = 8};
  r.on_right = {.sprite = "smkwbearR", .walk_speed = 8};
  return r;
}();

// The right throw first, then the left one; the first thrown starts the
// 12-step cooldown, so one throw a step.
inline constexpr Row kSkullThrower = [] {
  Row r;
  r.order = Order::BothRightThenLeft;
  r.ready = Ready::Shoot;
  r.cooldown = {0, 12};
  r.on_left.launches[0] = {obj::WHITESKULLL, 0, 0, kShotSpeed, 0, Flight::AllAtPlayer};
  r.on_right.launches[0] = {obj::WHITESKULLR, 0, 0, kShotSpeed, 0, Flight::AllAtPlayer};
  return r;
}();

}  // namespace reactions

// The reaction row of a member's reaction; nullptr for none.
constexpr const reaction::Row* reaction_row(Reaction r) {
  switch (r) {
    case None: return nullptr;
    case ForwardShooter: return &reactions::kForwardShooter;
    case UpwardShooter: return &reactions::kUpwardShooter;
    case EggLayer: return &reactions::kEggLayer;
    case Charger: return &reactions::kCharger;
    case SkullThrower: return &reactions::kSkullThrower;
  }
  return nullptr;
}

// The member of a type number in the series, or nullptr.
constexpr const Member* member_of(int number) {
  return number < kFirst || number > kLast ? nullptr : &kMembers[number - kFirst];
}

}  // namespace veldra::series
