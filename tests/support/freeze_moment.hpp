#pragma once
// A moment of a recorded run through a freezing lane: the player's one form,
// its health and gates, what is left of the frozen enemies and the remains,
// and the score, checked against the run's state dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace veldra::test {

struct FreezeMoment {
  const char* what;
  int frames;
  const char* player;  // the one form the player is in
  int health, hurtme, ptwodead;
  int frozen_enemies, souls, remains, axe_props;
  long long score;
};

// Instances of a type at x `from` or more.
inline int count_from(const nlohmann::json& state, const std::string& type, double from) {
  int n = 0;
  for (const auto& i : state["instances"]) n += i["type"] == type && i["x"].get<double>() >= from;
  return n;
}

// The axe props are counted from the lane's left edge, `lane_left`.
inline void expect_freeze_moment(const nlohmann::json& state, const FreezeMoment& m, double lane_left) {
  const auto& g = state["globals"];
  for (const char* form : {"MERCILESS", "ICEDPONE", "ICEBREAKER"})
    EXPECT_EQ(count_from(state, form, -1e9), std::string(form) == m.player ? 1 : 0) << form;
  EXPECT_EQ(g["healthpone"], m.health);
  EXPECT_EQ(g["hurtme"], m.hurtme);
  EXPECT_EQ(g["ptwodead"], m.ptwodead);
  EXPECT_EQ(count_from(state, "ICEDENEMY", -1e9), m.frozen_enemies);
  EXPECT_EQ(count_from(state, "SOULPROP", -1e9), m.souls);
  EXPECT_EQ(count_from(state, "BLOODGOREPROP", -1e9), m.remains);
  EXPECT_EQ(count_from(state, "AXEPROPROBJ", lane_left) + count_from(state, "AXEPROPLOBJ", lane_left), m.axe_props);
  EXPECT_EQ(state["score"], m.score);
  EXPECT_EQ(count_from(state, "TIMETODIE", -1e9), 0);
}

}  // namespace veldra::test
