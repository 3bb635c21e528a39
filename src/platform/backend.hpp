#pragma once
// What a platform gives the game: devices read into the input snapshot, the
// frame's draw list shown, its sound requests played, screenshots.
#include <memory>
#include <string>

#include "engine/world.hpp"

namespace veldra {

struct Options;
struct Game;

class Backend {
 public:
  virtual ~Backend() = default;
  // Reads the devices into `input` (held state); false once the player closes the game.
  virtual bool poll(Input& input) = 0;
  // Carries out the sound requests of the frame that just ran.
  virtual void play_sounds(const SoundLog& sound) = 0;
  // Shows the latest frame.
  virtual void present(World& world) = 0;
  virtual bool screenshot(World& world, const std::string& png_path, std::string& error) = 0;
  virtual double seconds() = 0;  // a steady clock
  // Steps per second of the game logic (a setting).
  virtual double logic_rate() { return 30; }
};

using BackendFactory = std::unique_ptr<Backend> (*)(Game& game, const Options& options, std::string& error);

}  // namespace veldra
