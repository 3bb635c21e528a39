#pragma once
// The start-up rule over the warrior and slash rows: every type a row names
// (thrown weapons, slash forms, the warrior a slash turns back into, its
// mark) must be in the game, so no form silently throws or slashes nothing.
#include <ostream>

#include "engine/types.hpp"

namespace veldra {

void check_warrior_rows(const Registry& types, std::ostream& errors);

}  // namespace veldra
