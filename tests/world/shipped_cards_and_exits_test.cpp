// The shipped scenes' cards, loaders and exits: every boss loader names its
// boss over its land's music and is followed in the scene order by its
// land's boss scene; the Warhammer stages show their cards and end in the
// exits that open the stages after them (the first by way of the shaman's
// scene).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

std::vector<const PlacedInstance*> placed_of(const SceneDef& scene, std::string_view type) {
  std::vector<const PlacedInstance*> out;
  for (const PlacedInstance& p : scene.instances)
    if (p.type == type) out.push_back(&p);
  return out;
}

struct Loader {
  const char* loader;
  const char* boss_scene;
  const char* card;
  const char* music;
};

constexpr Loader kLoaders[] = {
    {"OGREBOSSLOADER", "WARHAMMERBOSS", "LOGODARKOGRELOADER", "WARHAMMERMUS"},
    {"HORDEBOSSLOADER", "DARKSOULSBOSS", "LOGODARKRIDERLOADER", "FORESTMUS"},
    {"MANOBLUEBOSSLOADER", "INDUSTRIALLIGHTBOSS", "LOGOMANBLUEFIRELOADER", "INDUSTRIMUS"},
    {"SANDTOMBOFKAHLOADER", "SANDTOMBOFKAHBOSS", "LOGOSSANDTOMBLOADER", "ANCIENSTORMSMUS"},
    {"WINDGODBOSSLOADER", "SANDSOFVELDRABOSS", "LOGOSANDSLOADER", "DESERTMUS"},
    {"KINGOFTHESEASBOSSLOADER", "WATERFRONTBOSS", "LOGOSEABEASTLOADER", "KINGSPARADISEMUS"},
    {"RIVERBOSSLLOADER", "RIVEROFDEATHBOSS", "RIVERSKULLLOADER", "RIVERMUS"},
    {"ROTTENUNDERGROUNDBOSSLOADER", "ROTTENUNDERGROUNDBOSS", "LOGOCREEPERLOADER", "UNDERGRMUS"},
    {"DUNGEONBOSSLOADER", "BRIMSTONEBOSS", "LOGODUNGEONBEASTLOADER", "DUNGEONMUS"},
    {"STONEHEIGHTSLOADER", "STONEHEIGHTSBOSS", "BLINDEICEMANLOADER", "STONEHEIGHTSMUS"},
    {"EMERALDSTONESLOADER", "EMERALDSTONESBOSS", "LOGOANCIENTEMPERORLOADER", "EMERALDNIGHTSMUS"},
    {"COLDMOONCAVERNSLOADER", "COLDMOONCAVERNSBOSS", "LOGOCHIEFMOLELOADER", "COLDMOONMUS"},
};

TEST(ShippedLoaders, EachIsFollowedByItsLandsBossSceneAndNamesTheBossOverItsLandsMusic) {
  const SceneLibrary& scenes = test::shipped_assets().scenes;
  for (const Loader& l : kLoaders) {
    SCOPED_TRACE(l.loader);
    const SceneDef* loader = scenes.find(l.loader);
    ASSERT_NE(loader, nullptr) << "the loader's scene";
    ASSERT_NE(scenes.find(l.boss_scene), nullptr) << "the boss scene " << l.boss_scene;
    EXPECT_EQ(scenes.next_after(l.loader), l.boss_scene);
    EXPECT_EQ(placed_of(*loader, "LOADERNEXTLEV").size(), 1u);
    EXPECT_EQ(placed_of(*loader, l.card).size(), 1u);
    EXPECT_EQ(placed_of(*loader, l.music).size(), 1u);
    EXPECT_TRUE(placed_of(*loader, "LOGODESTROY").empty()) << "the boss's name stays for the whole wait";
  }
  // No loader in the scene order is left out of the table.
  for (const std::string& name : scenes.order()) {
    if (!name.ends_with("LOADER") || !scenes.find(name)) continue;
    bool listed = false;
    for (const Loader& l : kLoaders) listed |= name == l.loader;
    EXPECT_TRUE(listed) << name;
  }
}

struct StageEnd {
  const char* scene;
  const char* card;
  const char* exit;
  double past_x;  // the exit stands wholly right of this point
};

TEST(ShippedStages, TheWarhammerStagesShowTheirCardsAndEndInTheirExits) {
  const StageEnd cases[] = {
      {"WARHAMMERONE", "LOGOWARHAMMERONE", "GOTOCUTSHAMANSCENE", 5480},  // past the dead one by the far wall
      {"WARHAMMERTWO", "LOGOWARHAMMERTWO", "TOWARHAMMERTHREE", 9936},  // past the checkpoint and the last pit
  };
  const SceneLibrary& scenes = test::shipped_assets().scenes;
  for (const StageEnd& c : cases) {
    SCOPED_TRACE(c.scene);
    const SceneDef* scene = scenes.find(c.scene);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(placed_of(*scene, c.card).size(), 1u);
    EXPECT_EQ(placed_of(*scene, "LOGODESTROY").size(), 1u);
    const auto exits = placed_of(*scene, c.exit);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_GT(exits[0]->x, c.past_x);
  }
}

}  // namespace
}  // namespace veldra
