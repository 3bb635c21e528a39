#pragma once
// Reading sprite recipes from the JSON of an art file.
#include <string>

#include <nlohmann/json.hpp>

#include "assets/sprite_recipe.hpp"

namespace veldra {

// One sprite object (after its copy_of has been merged in). False with a
// message saying what is wrong; `out` is then unusable.
bool parse_sprite_recipe(const nlohmann::json& j, const std::string& source, SpriteRecipe& out, std::string& error);

}  // namespace veldra
