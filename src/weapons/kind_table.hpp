#pragma once
// A weapon kind's table: groups of partners, each group run by one program.
#include <span>

#include "weapons/reaction_steps.hpp"

namespace veldra {

struct ReactionGroup {
  const Program* program;
  std::span<const int> partners;
};

inline constexpr int kKillScore = 100;

}  // namespace veldra
