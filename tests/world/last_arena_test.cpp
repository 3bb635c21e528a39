// The last arena as the throne's hall leads into it: Draconan's card and the
// fight's song, the Kingdom's hardest in numbers, his dragons, and one way
// out into the congratulation.
#include <gtest/gtest.h>

#include <string_view>

#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

constexpr std::string_view kKingdomsHardest[] = {"DARKERSINNER", "DARKMANHORSE", "HORSEANDMAN",
                                                 "GARKON", "DARKCREEP", "POSSESOR"};

int count_of(const SceneDef& scene, std::string_view type) {
  int n = 0;
  for (const PlacedInstance& p : scene.instances) n += p.type == type;
  return n;
}

TEST(LastArena, HoldsTheKingdomsHardestAndTheDragonsAndEndsInTheFinalExit) {
  const SceneDef* arena = test::shipped_assets().scenes.find("DRACONANFIGHT");
  ASSERT_NE(arena, nullptr);
  for (std::string_view once : {"DARKNESSDRACONAN", "DARKBOSSMUS", "DRACONANKILL", "TOFINAL"})
    EXPECT_EQ(count_of(*arena, once), 1) << once;
  int hardest = 0;
  for (std::string_view kind : kKingdomsHardest) hardest += count_of(*arena, kind);
  EXPECT_GE(hardest, 20);
  EXPECT_GE(count_of(*arena, "DRAGONLEFT"), 3);
}

}  // namespace
}  // namespace veldra
