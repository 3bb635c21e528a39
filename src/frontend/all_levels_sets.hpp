/*
 * Holds two constant lists of pointers to members of GameState, so that one loop can write a
 * single value to many flags. A list says only which members are touched; the value comes from the
 * code that walks it, 1 for the on-set and 0 for the off-set. The entries belong to no particular
 * game state: the caller supplies one with each write. Nothing ties the two lists together at
 * compile time, so a flag added to one must be weighed for the other by hand.
 */
#pragma once
// The two sets the all-levels switch writes. The on-set opens every stage a
// map cover reads, but the first Warhammer stage (every new game opens it),
// and gives the Sacred Gods; the off-set locks them again, but four stages
// and the Sacred Gods, which quitting at the continue screen leaves as they
// are.
#include "state/game_state.hpp"

namespace veldra::all_levels {

using Flag = double GameState::*;

// Each entry points to a `double` member and is used as `g.*f`, so a renamed or removed member
// stops the build instead of leaving a dead name behind. Order carries no meaning, because every
// entry gets the same value. A stage missing here keeps whatever value play gave it, even while
// the switch is on.
inline constexpr Flag kOnSet[] = {
    &GameState::igotgods,
    &GameState::todarkwatersone, &GameState::todarkwaterstwo, &GameState::todarkwatersthree,
    &GameState::todarkwatersboss, &GameState::towarhammertwo, &GameState::towarhammerthree,
    &GameState::towarhammerboss, &GameState::toforestone, &GameState::toforesttwo,
    &GameState::toforestthree, &GameState::toforestthreea, &GameState::tofieryone,
    &GameState::tofierytwo, &GameState::tofierythree, &GameState::tofieryboss,
    &GameState::tosandtombone, &GameState::tosandtombtwo, &GameState::tosandtombthree,
    &GameState::tosandtombboss, &GameState::tosandsone, &GameState::tosandstwo,
    &GameState::tosandsthree, &GameState::tosandsboss, &GameState::tojungleone,
    &GameState::tojungletwo, &GameState::tojunglethree, &GameState::togodsone,
    &GameState::togodstwo, &GameState::togodsthree, &GameState::tozeoone,
    &GameState::tozeotwo, &GameState::tozeothree, &GameState::tozeoboss,
    &GameState::toriverone, &GameState::torivertwo, &GameState::toriverthree,
    &GameState::toriverthreea, &GameState::togroundone, &GameState::togroundtwo,
    &GameState::togroundthree, &GameState::togroundboss, &GameState::todungeonone,
    &GameState::todungeontwo, &GameState::todungeonthree, &GameState::todungeonboss,
    &GameState::toheightsone, &GameState::toheightstwo, &GameState::toheightsthree,
    &GameState::toheightsboss, &GameState::toemeraldone, &GameState::toemeraldtwo,
    &GameState::toemeraldthree, &GameState::toemeraldboss, &GameState::tocoldmoonone,
    &GameState::tocoldmoontwo, &GameState::tocoldmoonthree, &GameState::tocoldmoonboss,
    &GameState::tocoldmoongrassone, &GameState::tocoldmoongrasstwo, &GameState::tocoldmoongrassthree,
    &GameState::tocoldmoongrassboss, &GameState::toiceone, &GameState::toicetwo,
    &GameState::toicethree, &GameState::todarkone, &GameState::todarktwo,
    &GameState::todarkthree, &GameState::todarkboss, &GameState::tobattle,
};

// Each entry here is also in the on-set, which has five more: `igotgods`, `tosandtombtwo`,
// `tosandtombthree`, `tosandtombboss` and `tocoldmoongrassboss`. A 1 in one of these outlives the
// switch-off. For example, once the on-set and then the off-set have been written, `tosandtombone`
// is 0 while `tosandtombtwo` is still 1. Using one list for both would clear the five as well.
inline constexpr Flag kOffSet[] = {
    &GameState::todarkwatersone, &GameState::todarkwaterstwo, &GameState::todarkwatersthree,
    &GameState::todarkwatersboss, &GameState::towarhammertwo, &GameState::towarhammerthree,
    &GameState::towarhammerboss, &GameState::toforestone, &GameState::toforesttwo,
    &GameState::toforestthree, &GameState::toforestthreea, &GameState::tofieryone,
    &GameState::tofierytwo, &GameState::tofierythree, &GameState::tofieryboss,
    &GameState::tosandtombone, &GameState::tosandsone, &GameState::tosandstwo,
    &GameState::tosandsthree, &GameState::tosandsboss, &GameState::tojungleone,
    &GameState::tojungletwo, &GameState::tojunglethree, &GameState::togodsone,
    &GameState::togodstwo, &GameState::togodsthree, &GameState::tozeoone,
    &GameState::tozeotwo, &GameState::tozeothree, &GameState::tozeoboss,
    &GameState::toriverone, &GameState::torivertwo, &GameState::toriverthree,
    &GameState::toriverthreea, &GameState::togroundone, &GameState::togroundtwo,
    &GameState::togroundthree, &GameState::togroundboss, &GameState::todungeonone,
    &GameState::todungeontwo, &GameState::todungeonthree, &GameState::todungeonboss,
    &GameState::toheightsone, &GameState::toheightstwo, &GameState::toheightsthree,
    &GameState::toheightsboss, &GameState::toemeraldone, &GameState::toemeraldtwo,
    &GameState::toemeraldthree, &GameState::toemeraldboss, &GameState::tocoldmoonone,
    &GameState::tocoldmoontwo, &GameState::tocoldmoonthree, &GameState::tocoldmoonboss,
    &GameState::tocoldmoongrassone, &GameState::tocoldmoongrasstwo, &GameState::tocoldmoongrassthree,
    &GameState::toiceone, &GameState::toicetwo, &GameState::toicethree,
    &GameState::todarkone, &GameState::todarktwo, &GameState::todarkthree,
    &GameState::todarkboss, &GameState::tobattle,
};

}  // namespace veldra::all_levels
