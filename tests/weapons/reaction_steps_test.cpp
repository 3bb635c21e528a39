// The step vocabulary run on its own: the three-contact gate, and steps after
// a destruction placed at the destroyed instance's last position.
#include <gtest/gtest.h>

#include <array>

#include "../enemies/kinds_fixture.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
namespace {

using namespace steps;

// The programs below create kMark by number, so StepWorld has to define both types before a
// program runs.
constexpr int kTarget = 149, kMark = 31992;

struct StepWorld : test::KindsWorld {
  StepWorld() {
    type(kTarget, "AVIARY").sprite("enemy");
    type(kMark, "LEFTBEHIND").sprite("enemy");
  }
};

// The single step adds 100, so the score divided by 100 tells how often the gate let the program
// run.
constexpr std::array kCounted = {add_score(100)};
constexpr Program kGated{"gated", kCounted, Gate::ThirdContact};

TEST(ReactionSteps, TheGateRunsTheStepsOnlyAtTheThirdContactOfTheWeapon) {
  StepWorld t;
  World& w = t.play({});
  Instance& weapon = *w.create(test::KindsWorld::weapon(obj::WMFIRENODELETE), 0, 0);
  Instance& target = *w.create(kTarget, 0, 0);
  // Scores after calls one to five: the third adds 100, and the fourth and fifth add nothing, so
  // the gate opens at a count of exactly 3, not from 3 on.
  const long long expected[] = {0, 0, 100, 100, 100};
  for (long long score : expected) {
    run_program(w, weapon, target, kGated);
    EXPECT_EQ(w.score, score);
  }
  Instance& fresh = *w.create(test::KindsWorld::weapon(obj::WMFIRENODELETE), 0, 0);
  run_program(w, fresh, target, kGated);
  EXPECT_EQ(w.score, 100) << "each new weapon counts from 0";
}

// Both destructions come first, so each create must take its place from an instance already
// destroyed.
constexpr std::array kAfterTheEnd = {destroy_target(), destroy_weapon(), create(kMark, At::Target),
                                     create(kMark, At::Weapon)};
constexpr Program kLeavesMarks{"marks", kAfterTheEnd};

TEST(ReactionSteps, StepsAfterADestructionUseTheLastPosition) {
  StepWorld t;
  World& w = t.play({});
  // The two positions differ, so a mark placed at the wrong one of the pair would show.
  Instance& weapon = *w.create(test::KindsWorld::weapon(obj::WM), 40, 50);
  Instance& target = *w.create(kTarget, 30, 20);
  run_program(w, weapon, target, kLeavesMarks);
  EXPECT_FALSE(weapon.alive);
  EXPECT_FALSE(target.alive);
  std::vector<std::pair<double, double>> at;
  w.for_each(kMark, [&](Instance& i) { at.emplace_back(i.x, i.y); });
  // The comparison is ordered: the target's mark is created first and must be visited first.
  EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{30, 20}, {40, 50}}));
}

}  // namespace
}  // namespace veldra
