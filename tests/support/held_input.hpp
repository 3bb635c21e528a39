#pragma once
// Stepping a world with controls held for that step only, the edges worked
// out from the step before, as in a run; and a named way of holding them.
#include <functional>

#include "engine/world.hpp"

namespace veldra::test {

using Hold = std::function<void(Input&)>;

inline void step_holding(World& w, const Hold& hold = {}) {
  Input next;
  next.pad[0].connected = true;
  if (hold) hold(next);
  next.derive_edges(w.input);
  w.input = next;
  w.step();
}

struct ButtonCase {
  const char* what;
  Hold hold;
};

}  // namespace veldra::test
