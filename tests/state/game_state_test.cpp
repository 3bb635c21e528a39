/*
 * Checks the GameState record against kGlobalFields, the table that gives each global its name,
 * member pointer and start value. The same values are reached by name through find_global, through
 * the table's member pointers and directly, and all these ways must agree. Two ways back to the
 * start are kept apart: reset() restores the whole record, while presents_reset() leaves some
 * members as the last game left them. Struct and table have to change together, because the size,
 * address and name tests fail when they drift apart.
 */
#include "state/game_state.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace veldra {
namespace {

// The start values are written out by hand instead of being read from the table, so a wrong entry
// in the table shows up here.
struct StartCase {
  std::string_view name;
  double start;
};

// A cross-section of the record: every group, every non-zero start value.
constexpr StartCase kStartCases[] = {
    {"ponelives", 5},        {"healthpone", 100},   {"coins", 0},          {"unocontinue", 0},
    {"ptwolives", 5},        {"healthptwo", 100},   {"enemygothit", 0},    {"newcomboscore", 0},
    {"hurtbigenemy", 0},     {"direc", 0},          {"still", 0},          {"jump", 0},
    {"jumpok", 0},           {"hanged", 0},         {"hangme", 0},         {"swing", 0},
    {"okswing", 1},          {"okshoot", 0},        {"hurtme", 1},         {"hide", 0},
    {"defaultshake_x", 0},   {"defaultshake_y", 0}, {"superpow", 0},       {"oksuper", 0},
    {"pone", 0},             {"twoplayer", 0},      {"checkpoint", 0},     {"restartok", 1},
    {"restarted", 0},        {"towarhammerone", 0}, {"toforestthreea", 0}, {"toriverthreea", 0},
    {"todarkboss", 0},       {"tobattle", 0},       {"tophoenixone", 0},   {"alamerk", 0},
    {"alacronin", 0},        {"igotgods", 0},       {"igotdstaff", 0},     {"hordekill", 0},
    {"frostkill", 0},        {"martrankill", 0},    {"manoblueattack", 0}, {"slot", 1},
    {"boxpress", 0},         {"pressa", 0},         {"listrvortessaro", 1}, {"musik", 0},
    {"playmusik", 1},        {"soundgo", 0},        {"alllev", 0},         {"healthviewer", 1},
    {"livesstartcheat", 0},  {"showcheat", 0},      {"mainokpress", 0},    {"randomitemm", 0},
    {"randomintromus", 0},   {"seabeastkill", 0},   {"serpentkill", 0},    {"kahkill", 0},
    {"ptwodead", 0},         {"okdetonate", 0},     {"okdetonatetwo", 0},  {"shooting", 0},
};

TEST(GameState, StartValues) {
  GameState g;
  for (const auto& c : kStartCases) {
    const double* v = find_global(g, c.name);
    // An unknown name gives null, so this has to stop the test before the value is read.
    ASSERT_NE(v, nullptr) << c.name;
    EXPECT_EQ(*v, c.start) << c.name;
  }
  // Members reached directly agree with the table.
  EXPECT_EQ(g.ponelives, 5);
  EXPECT_EQ(g.healthpone, 100);
  EXPECT_EQ(g.listrvortessaro, 1);
}

TEST(GameState, TableStartMatchesStructDefault) {
  // A fresh record gets its values from the struct's own defaults, with no reset() call, so this
  // compares two separate sources.
  const GameState g;
  for (const auto& f : kGlobalFields) EXPECT_EQ(g.*f.member, f.start) << f.name;
}

TEST(GameState, EveryMemberIsInTheTable) {
  // The struct holds nothing but the table's doubles, each reached by one entry.
  EXPECT_EQ(sizeof(GameState), std::size(kGlobalFields) * sizeof(double));
  // The size alone would still match if one member were listed twice and another left out. The
  // repeated address is then refused by the set, and insert reports false.
  std::set<const void*> addresses;
  GameState g;
  for (const auto& f : kGlobalFields) EXPECT_TRUE(addresses.insert(&(g.*f.member)).second) << f.name;
}

TEST(GameState, NoDuplicateNames) {
  std::set<std::string_view> seen;
  for (const auto& f : kGlobalFields) {
    EXPECT_FALSE(f.name.empty());
    EXPECT_TRUE(seen.insert(f.name).second) << "duplicate global " << f.name;
  }
}

TEST(GameState, ResetRestoresEveryValue) {
  GameState g;
  // Adding to each start value moves every member off it, whatever it is: 0 becomes 17.5 and 5
  // becomes 22.5. One fixed number could equal some member's start and hide that reset() skipped
  // it.
  for (const auto& f : kGlobalFields) g.*f.member = f.start + 17.5;
  g.reset();
  for (const auto& f : kGlobalFields) EXPECT_EQ(g.*f.member, f.start) << f.name;
}

TEST(GameState, PresentsResetAfterAGameOver) {
  // Each member is first given something other than its start value, such as 0 for healthviewer,
  // which starts at 1; otherwise the checks after the reset would prove nothing.
  GameState g;
  g.ponelives = 0;
  g.healthpone = -15;
  g.coins = 420;
  g.unocontinue = 2;
  g.towarhammertwo = 1;
  g.alaurek = 1;
  g.alllev = 1;
  g.healthviewer = 0;
  g.slot = 3;
  g.listrvortessaro = 0;
  g.direc = -1;
  g.okshoot = 1;
  presents_reset(g);
  EXPECT_EQ(g.ponelives, 5);
  EXPECT_EQ(g.healthpone, 100);
  EXPECT_EQ(g.coins, 0);
  EXPECT_EQ(g.unocontinue, 0);
  EXPECT_EQ(g.towarhammertwo, 0);
  EXPECT_EQ(g.alaurek, 0);
  EXPECT_EQ(g.alllev, 0);
  EXPECT_EQ(g.healthviewer, 1);
  EXPECT_EQ(g.slot, 1);
  EXPECT_EQ(g.listrvortessaro, 1);
  EXPECT_EQ(g.direc, 0);
  EXPECT_EQ(g.okshoot, 0);
}

// The start code sets only its own values: the warrior's jump flags, the
// counters that their bosses set and player two's revive flag keep what the
// last game left in them.
TEST(GameState, PresentsResetKeepsWhatItDoesNotSet) {
  // All of these start at 0, so a 1 that survives shows that the member was not touched. Each name
  // must be in the table, since the lookup's result is used straight away.
  const std::string_view kept[] = {"jump",         "jumpok",  "hanged",   "shooting", "seabeastkill",
                                   "serpentkill",  "kahkill", "ptwodead", "okdetonate", "mainokpress"};
  GameState g;
  for (std::string_view name : kept) *find_global(g, name) = 1;
  presents_reset(g);
  for (std::string_view name : kept) EXPECT_EQ(*find_global(g, name), 1) << name;
}

// Writing 42 through the returned pointer and reading it back through the member shows that the
// lookup points into the given record, at the right member, and not at a copy.
TEST(GameState, FindGlobalWritesThrough) {
  struct Case {
    std::string_view name;
    double GameState::*member;
  };
  const Case cases[] = {{"pone", &GameState::pone},
                        {"defaultshake_y", &GameState::defaultshake_y},
                        {"tocoldmoongrassboss", &GameState::tocoldmoongrassboss},
                        {"okdetonatetwo", &GameState::okdetonatetwo}};
  for (const auto& c : cases) {
    GameState g;
    double* v = find_global(g, c.name);
    ASSERT_NE(v, nullptr) << c.name;
    *v = 42;
    EXPECT_EQ(g.*c.member, 42) << c.name;
  }
}

// Names must match exactly: other capitals, a trailing space, a prefix, or one letter too few or
// too many all give null. So does "reset", which is a method and not a value.
TEST(GameState, FindGlobalUnknownNames) {
  GameState g;
  for (std::string_view name : {"", "PONE", "Pone", "pone ", "global.pone", "toforestboss", "score", "reset",
                                "healthpon", "healthponee"}) {
    EXPECT_EQ(find_global(g, name), nullptr) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace veldra
