#pragma once
// The patrol walkers as rows: each walker differs from the others only by
// these values, read by the one set of walker handlers (walkers.cpp).
#include <array>
#include <cstdint>

#include "enemies/objects.hpp"

namespace veldra::walker {

enum class MarkerRule : uint8_t { SetDirection, Reverse };
// How the walker stands: the floor-follow step (with or without the handler
// for solid floors), or floating at the height it was placed at.
enum class Floor : uint8_t { Follow, FollowNoSolid, Floats };
enum class Facing : uint8_t {
  Step,             // left sprite at 180, right at 0, every step
  StepAndMarkers,   // the same, and set again by the markers
  MarkersOnly,      // only the markers set the sprite
  LeftUnlessRight,  // left sprite at every direction but exactly 0
};
// Leaving the scene: nothing (a walker wholly below the scene is still
// removed), destroyed, or back in at the other side edge.
enum class Leaving : uint8_t { Stays, Destroyed, Wraps };
// The walker's own alarm 0: none (the kind's runs), one that changes nothing
// the game reads (it still keeps the kind's from running), or a behaviour.
enum class Alarm : uint8_t { Kinds, Inert, StartWalking, Gallop, SpeedUp };

struct Row {
  int number;
  const char* name;
  double start_direction, start_speed;  // speed 0: created standing
  double marker_speed;
  MarkerRule marker;
  bool wall_reverses;
  Floor floor;
  const char* left;
  const char* right;
  Facing facing;
  Leaving leaving;
  Alarm alarm;
  int alarm_at_creation;  // steps; 0 leaves alarm 0 unset
  int kind;               // the enemy kind it belongs to
};

inline constexpr double R = 0, L = 180;
inline constexpr int kGhost = obj::ENEMYDUMMYGHOST, kSmall = obj::ENEMYDUMMYSM, kLarge = obj::ENEMYDUMMYLG;
using enum MarkerRule;
using enum Floor;
using enum Facing;
using enum Leaving;
using enum Alarm;

// Members with an alarm 0 of their own stay out of the large kind, whose
// alarm 0 is its death timer: theirs would swallow it.
inline constexpr Row kRows[] = {
    {obj::SLAVEMONSTER, "SLAVEMONSTER", R, 4, 4, SetDirection, true, Follow, "slaveL", "slaveR", Step, Stays, Kinds, 0, kSmall},
    {obj::FATGREENHELL, "FATGREENHELL", L, 6, 6, SetDirection, true, Follow, "largegreenhellL", "largegreenhellR", LeftUnlessRight, Stays, Kinds, 0, kLarge},
    {obj::BLACKBONE, "BLACKBONE", R, 4, 4, SetDirection, true, Follow, "boneyL", "boneyR", Step, Stays, Kinds, 0, kGhost},
    {obj::SPOOKY, "SPOOKY", R, 4, 4, SetDirection, true, Follow, "spookyL", "spookyR", Step, Stays, Kinds, 0, kGhost},
    {obj::GROSS, "GROSS", R, 4, 4, SetDirection, true, Follow, "grossL", "grossR", Step, Stays, Kinds, 0, kSmall},
    {obj::DEATHNINJA, "DEATHNINJA", R, 6, 6, SetDirection, true, Follow, "deathphantomL", "deathphantomR", StepAndMarkers, Stays, Kinds, 0, kGhost},
    {obj::SKULLGHOST, "SKULLGHOST", R, 6, 6, SetDirection, true, Follow, "skullghostL", "skullghostR", Step, Stays, Kinds, 0, kGhost},
    {obj::PLASMA, "PLASMA", R, 6, 6, SetDirection, true, Follow, "PlasmaWalkL", "PlasmaWalkR", Step, Stays, Inert, 0, kGhost},
    {obj::DESERTNINJA, "DESERTNINJA", R, 6, 6, SetDirection, true, Follow, "desertninjaL", "desertninjaR", Step, Stays, Kinds, 0, kGhost},
    {obj::WRAPHEAD, "WRAPHEAD", R, 6, 6, SetDirection, true, Follow, "wrapheadL", "wrapheadR", Step, Stays, Kinds, 0, kGhost},
    {obj::DESERTGREMLIN, "DESERTGREMLIN", R, 0, 6, SetDirection, true, Follow, "desertgremlinL", "desertgremlinR", Step, Stays, StartWalking, 40, kSmall},
    {obj::MOLAK, "MOLAK", R, 6, 6, SetDirection, true, Follow, "molakL", "molakR", Step, Stays, Kinds, 0, kLarge},
    {obj::HONORGUARD, "HONORGUARD", R, 6, 6, SetDirection, true, Follow, "honorguardL", "honorguardR", Step, Stays, Kinds, 0, kGhost},
    {obj::HONORWARRIOR, "HONORWARRIOR", R, 6, 6, SetDirection, true, Follow, "honorwarriorL", "honorwarriorR", Step, Stays, Kinds, 0, kGhost},
    {obj::DESERTFREAK, "DESERTFREAK", R, 6, 6, SetDirection, true, Follow, "desertfreakL", "desertfreakR", Step, Stays, Kinds, 0, kGhost},
    {obj::SCORPIONBUG, "SCORPIONBUG", R, 6, 6, SetDirection, true, Follow, "scorpionL", "scorpionR", Step, Stays, Kinds, 0, kSmall},
    {obj::BIGWRAPSS, "BIGWRAPSS", R, 6, 6, SetDirection, true, Follow, "wrapsbigL", "wrapssbigR", Step, Stays, Kinds, 0, kLarge},
    {obj::DEMONIOTWO, "DEMONIOTWO", R, 6, 6, SetDirection, true, Follow, "demoniobL", "demoniobR", Step, Stays, Kinds, 0, kLarge},
    {obj::FROSTY, "FROSTY", R, 6, 6, SetDirection, true, Follow, "frostyL", "frostyR", Step, Stays, SpeedUp, 0, kSmall},
    {obj::ICENOMADjump, "ICENOMADjump", R, 6, 6, SetDirection, true, Follow, "icenomadL", "icenomadR", Step, Stays, Kinds, 0, kGhost},
    {obj::MERMAID, "MERMAID", R, 4, 4, SetDirection, true, Follow, "mermaidL", "mermaidR", MarkersOnly, Stays, Kinds, 0, kSmall},
    {obj::MRCRAWLY, "MRCRAWLY", L, 4, 6, SetDirection, false, Follow, "torsodeadL", "torsodeadR", Step, Stays, Inert, 0, kSmall},
    {obj::EYESPOOKER, "EYESPOOKER", L, 4, 6, SetDirection, false, Follow, "eyespookL", "eyespookR", Step, Stays, Inert, 0, kGhost},
    {obj::CREEPER, "CREEPER", R, 8, 6, SetDirection, false, Follow, "creeperL", "creeperR", Step, Stays, Inert, 0, kGhost},
    {obj::GHASTLY, "GHASTLY", R, 8, 6, SetDirection, false, Floats, "ghastlyL", "ghastlyR", Step, Wraps, Inert, 0, kGhost},
    {obj::DEADMOURNER, "DEADMOURNER", L, 8, 6, SetDirection, false, Follow, "volotosL", "volotosR", Step, Stays, Kinds, 0, kGhost},
    {obj::BUTCHER, "BUTCHER", R, 6, 6, SetDirection, true, Follow, "butcherL", "butcherR", MarkersOnly, Stays, Kinds, 0, kLarge},
    {obj::PRIESTHORSEMAN, "PRIESTHORSEMAN", L, 6, 6, SetDirection, true, Follow, "redhorsemanL", "redhorsemanR", Step, Stays, Inert, 40, kGhost},
    {obj::DEATHPHANTOM, "DEATHPHANTOM", L, 6, 6, SetDirection, true, Follow, "deathphantomL", "deathphantomR", StepAndMarkers, Stays, Inert, 0, kGhost},
    {obj::HEIGHTBUM, "HEIGHTBUM", R, 6, 6, SetDirection, true, Follow, "heightbumL", "heightbumR", Step, Stays, Kinds, 0, kSmall},
    {obj::WOLFY, "WOLFY", L, 6, 6, SetDirection, true, Follow, "wolfyL", "wolfyR", Step, Destroyed, Inert, 40, kSmall},
    {obj::GOATZ, "GOATZ", R, 6, 6, SetDirection, true, Follow, "goatL", "goatR", Step, Stays, Kinds, 0, kSmall},
    {obj::DARKCREEP, "DARKCREEP", R, 8, 6, SetDirection, false, Floats, "darkcreepL", "darkcreepR", Step, Stays, Kinds, 0, kSmall},
    {obj::DARKSLAYER, "DARKSLAYER", R, 6, 6, SetDirection, true, Follow, "darkslayerL", "darkslayerR", Step, Stays, Kinds, 0, kGhost},
    {obj::DEADROTT, "DEADROTT", R, 6, 6, SetDirection, true, Follow, "deadrottL", "deadrottR", Step, Stays, Kinds, 0, kGhost},
    {obj::GARKON, "GARKON", R, 6, 6, SetDirection, false, Follow, "garkonL", "garkonR", Step, Stays, Kinds, 0, kLarge},
    {obj::HORSEANDMAN, "HORSEANDMAN", L, 6, 6, SetDirection, true, Follow, "draconanwarriorsL", "draconianwarriorsR", Step, Destroyed, Gallop, 40, kGhost},
    {obj::EMWARRIOR, "EMWARRIOR", R, 6, 6, SetDirection, true, Follow, "emeraldwarriorL", "emeraldwarriorR", Step, Stays, Kinds, 0, kGhost},
    {obj::EMRIDER, "EMRIDER", R, 6, 6, SetDirection, true, Follow, "emeraldriderL", "emeraldriderR", Step, Stays, Kinds, 0, kLarge},
    {obj::EMPRIEST, "EMPRIEST", R, 6, 6, SetDirection, true, Follow, "emeraldpriestL", "emeraldpriestR", Step, Stays, Kinds, 0, kGhost},
    {obj::HELLKNIGHT, "HELLKNIGHT", L, 6, 12, SetDirection, false, Follow, "knightL", "knightR", Step, Stays, Kinds, 0, kLarge},
    {obj::BERSERKER, "BERSERKER", L, 6, 12, SetDirection, false, Follow, "berserkerL", "berserkerR", Step, Stays, Kinds, 0, kLarge},
    {obj::BLUEGOD, "BLUEGOD", R, 4, 4, SetDirection, true, Follow, "ancientgodL", "ancientgodR", Step, Stays, Inert, 0, kGhost},
    {obj::WARRIORZ, "WARRIORZ", R, 4, 4, SetDirection, true, Follow, "shamanLwalk", "shamanRwalk", Step, Stays, Inert, 0, kGhost},
    {obj::FUTUROGOD, "FUTUROGOD", R, 4, 4, SetDirection, true, Follow, "futuruL", "futuruR", Step, Stays, Inert, 0, kGhost},
    {obj::REDCAPEDGOD, "REDCAPEDGOD", R, 4, 4, SetDirection, true, Follow, "redgoldL", "redgoldR", Step, Stays, Inert, 0, kGhost},
    {obj::TREEGODD, "TREEGODD", R, 4, 4, SetDirection, true, Follow, "treegodL", "treegodR", Step, Stays, Inert, 0, kGhost},
    {obj::WINDGOD, "WINDGOD", R, 4, 4, SetDirection, true, Follow, "windgoddL", "windgoddR", Step, Stays, Inert, 0, kGhost},
    {obj::MYSTICLION, "MYSTICLION", R, 4, 4, SetDirection, true, Follow, "mysticlionL", "mysticlionR", Step, Stays, Inert, 0, kSmall},
    {obj::SNAPPTURTLE, "SNAPPTURTLE", R, 4, 4, SetDirection, true, Follow, "giantsnapL", "giantsnapR", Step, Stays, Inert, 0, kSmall},
    {obj::SNNAKESSS, "SNNAKESSS", R, 4, 4, SetDirection, false, Follow, "snnakessL", "snnakessR", Step, Stays, Inert, 0, kSmall},
    {obj::LARGEMOONFREAK, "LARGEMOONFREAK", R, 8, 6, SetDirection, false, Floats, "darkcreeplargeL", "darkcreeplargeR", Step, Wraps, Inert, 0, kGhost},
    {obj::COLDMOONVIKING, "COLDMOONVIKING", R, 8, 6, SetDirection, false, FollowNoSolid, "coldmoonvikingL", "coldmoonvikingR", Step, Wraps, Inert, 0, kGhost},
    {obj::GRIMMIE, "GRIMMIE", R, 8, 6, SetDirection, false, FollowNoSolid, "grimmyL", "grimmyR", Step, Stays, Inert, 0, kGhost},
    {obj::COLDCRABBER, "COLDCRABBER", R, 4, 4, SetDirection, true, Follow, "coldcrabL", "coldcrabR", Step, Stays, Inert, 0, kSmall},
};

inline constexpr size_t kRowCount = std::size(kRows);

// The row of a walker type, by its number; nullptr for any other type.
const Row* row_of(int number);

}  // namespace veldra::walker
