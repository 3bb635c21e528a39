// Every enemy type and every stage element that a stage scene may place
// stands in at least one stage scene, so each one is met somewhere in play.
// The types only ever made by another (the fliers a spawner releases, the
// rolling forms of the thief, shots, explosions and effects) are not listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

constexpr std::string_view kEnemies[] = {
    // patrol walkers
    "BERSERKER", "BIGWRAPSS", "BLACKBONE", "BLUEGOD", "BUTCHER", "COLDCRABBER", "COLDMOONVIKING", "CREEPER",
    "DARKCREEP", "DARKSLAYER", "DEADMOURNER", "DEADROTT", "DEATHNINJA", "DEATHPHANTOM", "DEMONIOTWO", "DESERTFREAK",
    "DESERTGREMLIN", "DESERTNINJA", "EMPRIEST", "EMRIDER", "EMWARRIOR", "EYESPOOKER", "FATGREENHELL", "FROSTY",
    "FUTUROGOD", "GARKON", "GHASTLY", "GOATZ", "GRIMMIE", "GROSS", "HEIGHTBUM", "HELLKNIGHT", "HONORGUARD",
    "HONORWARRIOR", "HORSEANDMAN", "ICENOMADjump", "LARGEMOONFREAK", "MERMAID", "MOLAK", "MRCRAWLY", "MYSTICLION",
    "PLASMA", "PRIESTHORSEMAN", "REDCAPEDGOD", "SCORPIONBUG", "SKULLGHOST", "SLAVEMONSTER", "SNAPPTURTLE",
    "SNNAKESSS", "SPOOKY", "TREEGODD", "WARRIORZ", "WINDGOD", "WOLFY", "WRAPHEAD",
    // shooters
    "ARTICVAMPIREfire", "BOLA", "BONEATTACKLEFT", "DEADONE", "DEMONIO", "DRGRIMfire", "FIERYDEMON", "FIERYGUARD",
    "GIBBSL", "GIBBSR", "KHAOZ", "MASKOFUR", "POSSESOR", "VOLOTO", "WANDERER", "WORSHIPPERL", "YELLOWCOBRA", "ZET",
    // attack-and-rest
    "BONILLA", "DARKERSINNER", "DARKSINNER", "DISMAT", "GRASSNINJA", "ICEEPENGUIN", "MANEATER", "MINNERPENGUIN",
    "PIRATEFACE", "REPTILLA", "SNAKES", "THIEFMAN",
    // chargers and transformers
    "DARKMANHORSE", "HEADLESSMONSTER", "PENGUIN", "PHANTOMHORSEjump", "PUMPKINDEMONIO", "RUNE", "SOLDIERPENGUIN",
    "VAMPIERE",
    // fliers and spawners
    "AVIARY", "BATHEMOTHL", "BIRDCREATE", "DOVEFLYCREATE", "DRAGONCREATE", "EYEBATZa", "EYEBATZb", "EYEBATZc",
    "GHOSTLEFT", "PIRAHNACREATE", "SNOWFLYCREATE", "SOLDIERFLYCREATE", "VULTURE",
    // the second series
    "BLACKTARMON", "BLOODWOLF", "BLUEOGRE", "BONEBEASTA", "BRONTAUS", "CARNAL", "DARKFREAK", "DARKGROM", "DARKTARMON",
    "DEDRIDER", "ELEPHANTGODOBJ", "GORENRIDER", "GORILLAGOD", "GRASSBUMBIG", "GROKK", "GROM", "HUNTER", "MROGRE",
    "OGREDARK", "PENGUINOKING", "POLARBEAR", "RHINOMAN", "SEASERPENTT", "SNOWMONSTER", "TARMON", "TREEGOBLIN",
    "URAFATCAMEL", "WOLFER",
};

constexpr std::string_view kStageElements[] = {
    // floors, markers, zones, water, floor pieces, platforms and creatures
    "MAINFLOOR", "MAINFLOORSOLID", "LEDGEFLOOR", "LEDGEFLOORTWO", "MOVINGFLOOR", "GLACIEROBJ", "MAINFLOORFLAT",
    "TURNLEFTMARK", "TURNRIGHTMARK", "ENEMYWALL", "STOPMARKER", "SMASHSTOPMARK", "BARRELFLOOR", "SHATTERFLOOR",
    "EMERALDSPIKEFLOOR", "BUBBLESPIKEFLOOR", "UNDERSPIKEFLOOR", "ACIDFLOOR", "GRAVITYUPZONE", "CLIMBZONE",
    "SPRINGPAD", "WATERICEE", "REDWATERS", "GODWATERS", "PURPLEFLOORSOLID", "BIGGREENMAIN", "JADEFLOOROBJ",
    "SOLIDICE", "ROCBLU", "DUNGEONDBLOC", "DESERTBREAK", "RUBBLEMOVING", "HMOVLIGHTFLOOR", "ICEEMOVPLATFORM",
    "VMOVLIGHTFLOOR", "VERTGLACIER", "VMOVINGFLOOR", "RIVERMOVINGFLOOR", "TURTLEGOD", "MOONDINO", "AQUAFISH",
    "PINKFISH", "SILVERFISH", "DARKDRUIDOBJ",
    // traps and falling hazards
    "BATFENCE1", "GRASSHANDR", "GRASSHANDL", "DESERTHANDR", "DESERTHANDL", "BLOODHANDR", "BLOODHANDL", "ICESPIKE",
    "SPIKEUNDER", "EMERALDSPIKEFALL", "ACIDDRIPER", "SMASHBLOCK", "TWIZTER", "VINE", "WRAPBLOCK", "ARUBBLE",
    // fire, barrels and quakes
    "POPPEREMBERS", "FIREDEBRI", "FIREPOPPERUP", "FIRESPINNER", "FIRESPITTERL", "FIRESPITTERR", "BLSKULLFIRE",
    "FIREFIREGO", "OILDEBARREL", "CHEMDBARREL", "TNTBOMB", "QUAKEMAKER", "QUAKES", "ALLLEVQUAKE",
    // props and decor
    "ANCIENTVASE", "MINECART", "MOVLEFTCART", "WINDER", "LIGHTGRAVITATOR", "ROCCA", "PHOENIXFIRE", "BLACFLAMED",
    "FLAMEED", "BIGFLAME", "MEDBLACFLAMEOBJ", "DRKFLAMEHOLDER", "STAR", "BLUELAVADARK", "WATERDRACONAN",
    "WHITEPUFFYONE", "WHITEPUFFYTWO",
};

template <size_t N>
bool contains(const std::string_view (&names)[N], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The rooms that place enemies and elements for development, not for play.
constexpr std::string_view kDevelopmentRooms[] = {"WEAPONRANGE", "BOSSSEQUENCES"};

// Every type placed in a stage scene: a scene where the warrior plays with
// the lives controller watching, a development room aside.
std::set<std::string, std::less<>> placed_in_stages() {
  const Assets& assets = test::shipped_assets();
  std::set<std::string, std::less<>> placed;
  for (const std::string& name : assets.scenes.order()) {
    const SceneDef* scene = assets.scenes.find(name);
    if (!scene || contains(kDevelopmentRooms, name)) continue;
    bool lives = false;
    for (const PlacedInstance& p : scene->instances) lives |= p.type == "HEALTHANDALL";
    if (!lives) continue;
    for (const PlacedInstance& p : scene->instances) placed.insert(p.type);
  }
  return placed;
}

template <size_t N>
void expect_each_placed(std::string_view what, const std::string_view (&types)[N]) {
  const Assets& assets = test::shipped_assets();
  const auto placed = placed_in_stages();
  for (std::string_view type : types) {
    EXPECT_NE(assets.types.number_of(type), kNoType) << type << " is no type of the game";
    EXPECT_TRUE(placed.count(type)) << what << " " << type << " stands in no stage scene";
  }
}

TEST(Coverage, EveryEnemyTypeStandsInAStageScene) {
  expect_each_placed("enemy", kEnemies);
}

TEST(Coverage, EveryPlaceableStageElementStandsInAStageScene) {
  expect_each_placed("stage element", kStageElements);
}

}  // namespace
}  // namespace veldra
