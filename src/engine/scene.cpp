/*
 * Keeps scene definitions in a map by name, beside a separate list of names that gives their
 * order. The neighbour lookups go through position() and give an empty string past either end or
 * for a name not in the list.
 */
#include "engine/scene.hpp"

#include <algorithm>

namespace veldra {

void SceneLibrary::add(SceneDef def) {
  // Copied first, because def is moved from at the end.
  std::string name = def.name;
  if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
  scenes_[name] = std::move(def);
}

void SceneLibrary::set_order(std::vector<std::string> names) {
  // Scenes known but missing from the list keep a place after it.
  for (const auto& n : order_)
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  order_ = std::move(names);
}

const SceneDef* SceneLibrary::find(std::string_view name) const {
  auto it = scenes_.find(std::string(name));
  return it == scenes_.end() ? nullptr : &it->second;
}

StartCode SceneLibrary::start_code(const std::string& scene) const {
  auto it = start_code_.find(scene);
  return it == start_code_.end() ? nullptr : it->second;
}

int SceneLibrary::position(std::string_view name) const {
  auto it = std::find(order_.begin(), order_.end(), name);
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

std::string SceneLibrary::next_after(std::string_view name) const {
  int at = position(name);
  // With three scenes the last has position 2, and 2 + 1 >= 3 gives the empty string.
  if (at < 0 || at + 1 >= static_cast<int>(order_.size())) return "";
  return order_[static_cast<size_t>(at + 1)];
}

std::string SceneLibrary::previous_before(std::string_view name) const {
  int at = position(name);
  if (at <= 0) return "";
  return order_[static_cast<size_t>(at - 1)];
}

}  // namespace veldra
