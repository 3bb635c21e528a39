#pragma once
// Checkpoints: one flag `checkpoint` for the whole game. While it is 1, every
// stage scene that starts puts the player body at that scene's checkpoint.
#include <optional>
#include <span>
#include <string_view>

#include "engine/world.hpp"

namespace veldra {

// When a stage's start code also moves the second player body.
enum class PlayerTwoMove { Always, InTwoPlayerGame, Never };

struct CheckpointRow {
  std::string_view scene;
  double x, y;  // checkpoint position in scene coordinates
  PlayerTwoMove player_two;
};

// The 46 stage scenes' rows.
std::span<const CheckpointRow> checkpoint_rows();
// The row of a stage scene, if it is one of the 46.
std::optional<CheckpointRow> checkpoint_of(std::string_view scene);

// The start code every stage scene runs (registered for each of the 46).
void stage_checkpoint_start(World& w, const SceneDef& scene);

// The player form touched the red flag (c.other): checkpoint reached, full
// health, sound DISAPPEARS, the spent flag in its place.
void touch_checkpoint_flag(Ctx& c);

// FLAGRED, FLAGBLAC and the stage scenes' start code.
void install_checkpoints(Assets& assets);

}  // namespace veldra
