#include "assets/load_assets.hpp"

namespace veldra {

void load_assets(Assets& /*assets*/, const std::string& /*assets_dir*/, std::vector<std::string>& /*problems*/) {}

}  // namespace veldra
