#pragma once
// The enemy kind of every second-series ground enemy, with what the other
// tables of the game hold for it. The kind decides the stomp and the side
// touch, and the large kind brings the weapon reactions that kill at the
// third hit; so a member whose death no weapon table holds is large, and
// the few that weapon tables kill by their own rule stay out of the large
// kind, whose three-hit handlers would run beside that rule in the same step.
// The shooters among the large members keep their cooldown on timer 0: the
// large kind's own timer 0 (its death timer) is one that only a member
// starts, the thunder's death waiting on a timer of its own.
#include <cstdint>
#include <iterator>

#include "enemies/series_objects.hpp"

namespace veldra::series {

inline constexpr int kGhostKind = 359, kLargeKind = 361;

enum class Named : uint8_t {
  Tough,          // the explosions and both thunders end it at their third counted contact
  OneTouch,       // the weapon tables list it: it dies at the first touch of such a kind
  ThreeContacts,  // the piercing fire and vanishing kinds kill it at their third counted contact
  LargeRemains,   // the thunder kind kills it at once and leaves large burnt remains
  ThunderOnly,    // only the first thunder names it (three steps)
  BattleFoe,      // the battle's avatars kill it; the thunders take three steps
  Unnamed,        // no table names it
};

struct KindRow {
  int number;
  int kind;
  Named named;
};

using enum Named;
inline constexpr KindRow kKinds[] = {
    {obj::PENGUINOKING, kLargeKind, Tough},
    {obj::DEDRIDER, kLargeKind, Tough},
    {obj::TREEGOBLIN, kLargeKind, Unnamed},
    {obj::BLUEOGRE, kLargeKind, Unnamed},
    {obj::URAFATCAMEL, kLargeKind, Tough},
    {obj::HUNTER, kGhostKind, OneTouch},
    {obj::POLARBEAR, kGhostKind, OneTouch},
    {obj::SEASERPENTT, kLargeKind, Tough},
    {obj::MROGRE, kLargeKind, Tough},
    {obj::BLOODWOLF, kLargeKind, Tough},
    {obj::TARMON, kLargeKind, Tough},
    {obj::CARNAL, kLargeKind, Tough},
    {obj::SNOWMONSTER, kLargeKind, Unnamed},
    {obj::WOLFER, kLargeKind, Tough},
    {obj::DARKTARMON, kLargeKind, BattleFoe},
    {obj::BLACKTARMON, kGhostKind, ThreeContacts},
    {obj::DARKFREAK, kGhostKind, LargeRemains},
    {obj::GORENRIDER, kLargeKind, Tough},
    {obj::OGREDARK, kLargeKind, Unnamed},
    {obj::GRASSBUMBIG, kLargeKind, ThunderOnly},
    {obj::ELEPHANTGODOBJ, kLargeKind, ThunderOnly},
    {obj::GORILLAGOD, kLargeKind, Unnamed},
    {obj::GROM, kLargeKind, Unnamed},
    {obj::GROKK, kLargeKind, Unnamed},
    {obj::DARKGROM, kLargeKind, Unnamed},
    {obj::RHINOMAN, kLargeKind, Unnamed},
    {obj::BONEBEASTA, kLargeKind, Unnamed},
    {obj::BRONTAUS, kLargeKind, Unnamed},
};
inline constexpr int kFirst = obj::PENGUINOKING, kLast = obj::BRONTAUS;
static_assert(std::size(kKinds) == kLast - kFirst + 1);

// The kind of a member, by its number (the rows are in number order).
constexpr int kind_of(int number) { return kKinds[number - kFirst].kind; }

}  // namespace veldra::series
