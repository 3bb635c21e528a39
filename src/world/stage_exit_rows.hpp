#pragma once
// The stage exits as rows: touched by the player body, an exit sets its
// stage unlock flag to 1 (where it has one) and goes to its scene, by the one
// handler of stage_exits.cpp. An exit's object number is its place in this
// table from obj::FIRSTSTAGEEXIT. The flags do not always follow the exits'
// names (the water exits open the island's stages, the forest and river boss
// exits the flags ending in "threea"); TOSNADTOMBBOSS is spelt so.
#include <array>

#include "player/objects.hpp"
#include "state/game_state.hpp"

namespace veldra::exits {

struct Row {
  const char* name;
  double GameState::*flag;  // nullptr: it opens nothing
  const char* scene;
  int also_touched_by = -1;  // a second partner besides the player body
};

inline constexpr double GameState::*kOpensNothing = nullptr;
inline constexpr const char* kMap = "LANDSOFVELDRA";

// In the game's object order. TOWARHAMMERTWO also answers the kingdom
// battle's avatar, which is not the player body.
inline constexpr std::array<Row, 65> kRows{{
    {"TOWARHAMMERTWO", &GameState::towarhammertwo, kMap, obj::WARHAMMERMERC},
    {"TOWARHAMMERTHREE", &GameState::towarhammerthree, kMap},
    {"TOWARHAMMERBOSS", &GameState::towarhammerboss, kMap},
    {"TOFORESTTWO", &GameState::toforesttwo, kMap},
    {"TOFORESTTHREE", &GameState::toforestthree, kMap},
    {"TOFORESTBOSS", &GameState::toforestthreea, kMap},
    {"TOFIERYONE", &GameState::tofieryone, kMap},
    {"TOFIERYTWO", &GameState::tofierytwo, kMap},
    {"TOFIERYTHREE", &GameState::tofierythree, kMap},
    {"TOFIERYBOSS", &GameState::tofieryboss, kMap},
    {"TOJUNGLE", &GameState::tojungleone, kMap},
    {"TOJUNGLETWO", &GameState::tojungletwo, kMap},
    {"TOJUNGLETHREE", &GameState::tojunglethree, kMap},
    {"TOJUNGLEWATERSBOSS", kOpensNothing, kMap},
    {"TOSANDSONE", &GameState::tosandsone, kMap},
    {"TOSANDSTOMBTWO", &GameState::tosandtombtwo, kMap},
    {"TOSANDTOMBTHREE", &GameState::tosandtombthree, kMap},
    {"TOSNADTOMBBOSS", &GameState::tosandtombboss, kMap},
    {"TOSANDSTWO", &GameState::tosandstwo, kMap},
    {"TOSANDSTHREE", &GameState::tosandsthree, kMap},
    {"TOSANDSBOSS", &GameState::tosandsboss, kMap},
    {"TOGODSTWO", &GameState::togodstwo, kMap},
    {"TOGODSTHREE", &GameState::togodsthree, kMap},
    {"TOGODSCUT", kOpensNothing, "CUTSCENEGODS"},
    {"TOWATERTWO", &GameState::tozeotwo, kMap},
    {"TOWATERTHREE", &GameState::tozeothree, kMap},
    {"TOWATERBOSS", &GameState::tozeoboss, kMap},
    {"TORIVERONE", &GameState::toriverone, kMap},
    {"TORIVERTWO", &GameState::torivertwo, kMap},
    {"TORIVERTHREE", &GameState::toriverthree, kMap},
    {"TORIVERBOSS", &GameState::toriverthreea, kMap},
    {"TOGROUNDTWO", &GameState::togroundtwo, kMap},
    {"TOGROUNDTHREE", &GameState::togroundthree, kMap},
    {"TOGROUNDBOSS", &GameState::togroundboss, kMap},
    {"TOPHOENIXONE", kOpensNothing, kMap},
    {"TODUNGEONONE", &GameState::todungeonone, kMap},
    {"TODUNGEONTWO", &GameState::todungeontwo, kMap},
    {"TODUNGEONBOSS", &GameState::todungeonboss, kMap},
    {"TODUNGEONTHREE", &GameState::todungeonthree, kMap},
    {"TOHEIGHTSONE", &GameState::toheightsone, kMap},
    {"TOHEIGHTSTWO", &GameState::toheightstwo, kMap},
    {"TOHEIGHTSTHREE", &GameState::toheightsthree, kMap},
    {"TOHEIGHTSBOSS", &GameState::toheightsboss, kMap},
    {"TOEMERALDONE", &GameState::toemeraldone, kMap},
    {"TOEMERALDTWO", &GameState::toemeraldtwo, kMap},
    {"TOEMERALDTHREE", &GameState::toemeraldthree, kMap},
    {"TOEMERALDBOSS", &GameState::toemeraldboss, kMap},
    {"TOCOLDMOONONE", &GameState::tocoldmoonone, kMap},
    {"TODARKWATERSBOSS", &GameState::todarkwatersboss, kMap},
    {"TOCOLDMOONTWO", &GameState::tocoldmoontwo, kMap},
    {"TOCOLDMOONTHREE", &GameState::tocoldmoonthree, kMap},
    {"TOCOLDMOONBOSS", &GameState::tocoldmoonboss, kMap},
    {"TOCOLDMOONGRASSONE", &GameState::tocoldmoongrassone, kMap},
    {"TOCOLDMOONGRASSTWO", &GameState::tocoldmoongrasstwo, kMap},
    {"TOCOLDMOONGRASSTHREE", &GameState::tocoldmoongrassthree, kMap},
    {"TOICEONE", &GameState::toiceone, kMap},
    {"TOICETWO", &GameState::toicetwo, kMap},
    {"TOICETHREE", &GameState::toicethree, kMap},
    {"TOBATTLEFORKING", kOpensNothing, "BATTLEFORTHEKINGDOM"},
    {"TODARKONE", &GameState::todarkone, kMap},
    {"TODARKTWO", &GameState::todarktwo, kMap},
    {"TODARKTHREE", &GameState::todarkthree, kMap},
    {"TODARKBOSS", &GameState::todarkboss, kMap},
    {"TODARKBATTLE", &GameState::tobattle, kMap},
    {"TOFINAL", kOpensNothing, "CONGRATS"},
}};

}  // namespace veldra::exits
