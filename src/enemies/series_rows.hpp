#pragma once
// The second-series ground enemies as walker rows, read by the walker
// handlers, each with the reaction its own step adds (series.cpp).
#include <cstdint>
#include <iterator>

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

using namespace walker;  // the row values, as in the first walkers' table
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

// The member of a type number in the series, or nullptr.
constexpr const Member* member_of(int number) {
  return number < kFirst || number > kLast ? nullptr : &kMembers[number - kFirst];
}

}  // namespace veldra::series
