#include "app/save_options.hpp"

#include <iostream>

#include "engine/quote_text.hpp"
#include "engine/world_snapshot.hpp"
#include "platform/save_files.hpp"

namespace veldra {

void apply_load_option(Game& game, const Options& options) {
  if (options.load_file.empty()) return;
  // The player named this file on the command line; it is still checked like any save.
  std::string text, error;
  std::optional<WorldSnapshot> snapshot;
  if (read_file_capped(options.load_file, kMaxSaveBytes, text, error))
    snapshot = WorldSnapshot::from_text(text, game.assets, error);
  if (!snapshot) {
    std::cerr << "veldra: cannot load " << quote_text(options.load_file) << ": " << error << "; starting normally\n";
    return;
  }
  snapshot->apply(*game.world);  // before the first frame, so at once
}

bool save_after_frame(Game& game, const Options& options) {
  const World& w = *game.world;
  bool saved = true;
  for (const auto& [frame, file] : options.save_at) {
    if (frame != w.frame) continue;
    std::string text, error;
    if (!save_world_text(w, text, error) || !write_file_atomically(file, text, error)) {
      std::cerr << "veldra: cannot save to " << quote_text(file) << ": " << error << "\n";
      saved = false;
    }
  }
  return saved;
}

}  // namespace veldra
