/*
 * Restores the flagged globals, then moves to the next scene.
 */
#include "state/presents.hpp"

namespace veldra {

void presents_start(World& w, const SceneDef&) {
  presents_reset(w.g);
  w.next_scene();
}

}  // namespace veldra
