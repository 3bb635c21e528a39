#include "state/presents.hpp"

namespace veldra {

void presents_start(World& w, const SceneDef& /*scene*/) {
  w.g.reset();
  w.next_scene();
}

}  // namespace veldra
