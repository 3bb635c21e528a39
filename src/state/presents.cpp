#include "state/presents.hpp"

namespace veldra {

void presents_start(World& w, const SceneDef& scene) {
  presents_reset(w.g);
  // A scene file may name where the game opens (while the opening scenes are
  // not there yet, the first stage); otherwise the next scene in order.
  auto next = scene.properties.find("next_scene");
  if (next != scene.properties.end() && !next->second.empty())
    w.goto_scene(next->second);
  else
    w.next_scene();
}

}  // namespace veldra
