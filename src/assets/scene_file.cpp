#include "assets/scene_file.hpp"

namespace veldra {

std::optional<SceneDef> load_scene_file(const std::string& path, std::string& error) {
  error = "scene files cannot be read yet: " + path;
  return std::nullopt;
}

}  // namespace veldra
