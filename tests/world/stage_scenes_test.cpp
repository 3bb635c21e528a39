// The shipped stage scenes as a player meets them: each holds the objects
// every stage needs once each, enough coins and enemies, its land's exit
// and nothing placed outside the scene; a checkpoint flag stands only in a stage
// with a checkpoint point, and before that point on the road.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "enemies/objects.hpp"
#include "player/checkpoint.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

struct StageScene {
  const char* scene;
  const char* exit;
};

// Stages of every land, with the exit at their far end. A stage whose scene
// is not built yet is left for its land.
constexpr StageScene kStages[] = {
    {"WARHAMMERTHREE", "TOWARHAMMERBOSS"},
    {"DARKSOULSONE", "TOFORESTTWO"},
    {"DARKSOULSTWO", "TOFORESTTHREE"},
    {"DARKSOULSTHREE", "TOFORESTBOSS"},
    {"DARKWATERONE", "TOSANDSONE"},
    {"DARKWATERTWO", "TODARKWATERSBOSS"},
    {"DARKWATERTHREE", "TOPHOENIXONE"},
    {"SANDSOFVELDRAONE", "TOSANDSTWO"},
    {"SANDSOFVELDRATWO", "TOSANDSTHREE"},
    {"SANDSOFVELDRATHREE", "TOSANDSBOSS"},
    {"SANDTOMBSOFKAHONE", "TOSANDSTOMBTWO"},
    {"SANDTOMBSOFKAHTWO", "TOSANDTOMBTHREE"},
    {"SANDTOMBSOFKAHTHREE", "TOSNADTOMBBOSS"},
    {"INDUSTRIALLIGHTONE", "TOFIERYTWO"},
    {"INDUSTRIALLIGHTTWO", "TOFIERYTHREE"},
    {"INDUSTRIALLIGHTTHREE", "TOFIERYBOSS"},
    {"SACREDGODSONE", "TOGODSTWO"},
    {"SACREDGODSTWO", "TOGODSTHREE"},
    {"SACREDGODSTHREE", "TOGODSCUT"},
    {"COLDMOONCAVERNSONE", "TOCOLDMOONTWO"},
    {"COLDMOONCAVERNSTWO", "TOCOLDMOONTHREE"},
    {"COLDMOONCAVERNSTHREE", "TOCOLDMOONBOSS"},
    {"COLDMOONPASTURESONE", "TOCOLDMOONGRASSTWO"},
    {"COLDMOONPASTURESTWO", "TOCOLDMOONGRASSTHREE"},
    {"COLDMOONPASTURESTHREE", "TORIVERONE"},
    {"RIVEROFDEATHONE", "TORIVERLOGUETWO"},
    {"RIVEROFDEATHTWO", "TORIVERTHREE"},
    {"RIVEROFDEATHTHREE", "TORIVERBOSS"},
    {"ROTTENUNDERGROUNDONE", "TOGROUNDTWO"},
    {"ROTTENUNDERGROUNDTWO", "TOGROUNDTHREE"},
    {"ROTTENUNDERGROUNDTHREE", "TOGROUNDBOSS"},
    {"WATERFRONTONE", "TOWATERTWO"},
    {"WATERFRONTTWO", "TOWATERTHREE"},
    {"WATERFRONTTHREE", "TOWATERBOSS"},
    {"STONEHEIGHTSONE", "TOHEIGHTSTWO"},
    {"STONEHEIGHTSTWO", "TOHEIGHTSTHREE"},
    {"STONEHEIGHTSTHREE", "TOHEIGHTSBOSS"},
    {"EMERALDSTONESONE", "TOEMERALDTWO"},
    {"EMERALDSTONESTWO", "TOEMERALDTHREE"},
    {"EMERALDSTONESTHREE", "TOEMERALDBOSS"},
    {"JUNGLEOFMONSTERSONE", "TOJUNGLETWO"},
    {"JUNGLEOFMONSTERSTWO", "TOJUNGLETHREE"},
    {"JUNGLEOFMONSTERSTHREE", "TODUNGEONONE"},
    {"MOONNIGHTBRIDGE", "TODUNGEONTWO"},
    {"BRIMSTONEDUNGEONS", "TODUNGEONBOSS"},
    {"BRIMSTONECOURTYARD", "TOICEONE"},
    {"LANDOFCOLDWATERONE", "TOICETWO"},
    {"LANDOFCOLDWATERTWO", "TOICETHREE"},
    {"LANDOFCOLDWATERTHREE", "TODARKBATTLE"},
    {"KINGDOMOFDARKNESSONE", "TODARKTWO"},
    {"KINGDOMOFDARKNESSTWO", "TODARKTHREE"},
    {"KINGDOMOFDARKNESSTHREE", "TODARKBOSS"},
    {"DRACONANFIGHT", "TOFINAL"},  // the last arena, made as a stage
};

int count_of(const SceneDef& scene, std::string_view type) {
  int n = 0;
  for (const PlacedInstance& p : scene.instances) n += p.type == type;
  return n;
}

bool is_enemy(const Registry& types, std::string_view name) {
  int t = types.number_of(name);
  if (t == kNoType) return false;
  for (int kind : {obj::ENEMYDUMMYHURT, obj::ENEMYDUMMYGHOST, obj::ENEMYDUMMYSM, obj::ENEMYDUMMYLG})
    if (t != kind && types.is_a(t, kind)) return true;
  return false;
}

TEST(StageScenes, EachHoldsWhatEveryStageNeedsAndEndsInItsExit) {
  const Assets& assets = test::shipped_assets();
  int built = 0;
  for (const StageScene& s : kStages) {
    const SceneDef* scene = assets.scenes.find(s.scene);
    if (!scene) continue;
    ++built;
    SCOPED_TRACE(s.scene);
    for (const char* once : {"PLAYERDUMMY", "PLAYERDUMMYTWO", "HEALTHANDALL", "OPENMENU"})
      EXPECT_EQ(count_of(*scene, once), 1) << once;
    EXPECT_EQ(count_of(*scene, s.exit), 1) << "its exit " << s.exit;
    EXPECT_GE(count_of(*scene, "COINONE"), 20);
    int enemies = 0;
    for (const PlacedInstance& p : scene->instances) enemies += is_enemy(assets.types, p.type);
    EXPECT_GE(enemies, 12) << "enemies";

    const auto row = checkpoint_of(s.scene);
    const int flags = count_of(*scene, "FLAGRED");
    EXPECT_EQ(flags, row ? 1 : 0) << "a checkpoint flag goes with a checkpoint point, and only with one";
    for (const PlacedInstance& p : scene->instances) {
      if (p.type == "FLAGRED" && row) {
        EXPECT_GE(row->x - p.x, 100);
        EXPECT_LE(row->x - p.x, 200);
      }
      EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= scene->width && p.y <= scene->height)
          << p.type << " at (" << p.x << ", " << p.y << ") stands outside the scene";
    }
  }
  EXPECT_GE(built, 1);
}

// A scene placing a type the game does not know loses it with a message
// and plays on without it: no shipped scene may rely on that.
TEST(ShippedScenes, EveryPlacedTypeIsATypeOfTheGame) {
  const Assets& assets = test::shipped_assets();
  int scenes = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(VELDRA_SOURCE_ASSETS) / "scenes")) {
    if (file.path().extension() != ".tmj") continue;
    const std::string name = file.path().stem().string();
    const SceneDef* scene = assets.scenes.find(name);
    ASSERT_NE(scene, nullptr) << name << " is not loaded";
    ++scenes;
    for (const PlacedInstance& p : scene->instances)
      EXPECT_NE(assets.types.number_of(p.type), kNoType) << name << " places " << p.type;
  }
  EXPECT_GT(scenes, 0);
}

}  // namespace
}  // namespace veldra
