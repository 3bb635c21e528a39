#pragma once
// Scene definitions (data loaded from the scene files) and the scene library
// with the scene order and the start code registered by scene name.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/events.hpp"
#include "engine/view.hpp"

namespace veldra {

struct PlacedInstance {
  std::string type;  // object type name
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  int blend = 0xFFFFFF;
  double alpha = 1;
  // Motion set after the creation handler has run, so placed weapons fly;
  // each left out keeps what the creation gave.
  std::optional<double> speed, direction;
  std::string source;  // where it came from, for messages ("stage.tmj object 12")
};

struct BackgroundLayer {
  bool visible = false;
  bool foreground = false;
  std::string image;  // sprite name of the image
  double x = 0, y = 0;
  bool tile_h = false, tile_v = false;
  double hspeed = 0, vspeed = 0;
  double xscale = 1, yscale = 1;
  int blend = 0xFFFFFF;
  double alpha = 1;
};

inline constexpr int kBackgroundLayers = 8;

struct SceneDef {
  std::string name;
  double width = 640, height = 480;
  int background_color = 0;
  bool draw_background_color = true;
  bool views_enabled = false;
  std::array<View, kViewCount> views{};
  std::array<BackgroundLayer, kBackgroundLayers> backgrounds{};
  std::vector<PlacedInstance> instances;
  std::map<std::string, std::string> properties;  // start-code parameters
  std::string file;                               // where it was loaded from
};

using StartCode = void (*)(World&, const SceneDef&);

class SceneLibrary {
 public:
  void add(SceneDef def);  // replaces a scene of the same name, keeps its place in the order
  void set_order(std::vector<std::string> names);
  void set_start_code(const std::string& scene, StartCode code) { start_code_[scene] = code; }

  const SceneDef* find(std::string_view name) const;
  StartCode start_code(const std::string& scene) const;
  const std::vector<std::string>& order() const { return order_; }
  // The scene after `name` in scene order; "" when it is the last or unknown.
  std::string next_after(std::string_view name) const;
  std::string previous_before(std::string_view name) const;
  int position(std::string_view name) const;  // -1 when not in the order
  size_t size() const { return scenes_.size(); }

 private:
  std::unordered_map<std::string, SceneDef> scenes_;
  std::vector<std::string> order_;
  std::unordered_map<std::string, StartCode> start_code_;
};

}  // namespace veldra
