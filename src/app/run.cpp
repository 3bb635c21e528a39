#include "app/run.hpp"

#include <algorithm>
#include <iostream>
#include <optional>

#include "app/bench.hpp"
#include "app/game.hpp"
#include "app/input_script.hpp"
#include "app/save_options.hpp"
#include "app/state_dump.hpp"
#include "engine/quote_text.hpp"
#include "platform/input_latch.hpp"
#include "platform/input_recorder.hpp"
#include "platform/step_clock.hpp"

namespace veldra {

namespace {

// One logic frame with the input of that frame; false when a --save-at of this frame failed.
bool run_frame(Game& game, const Options& options, std::optional<InputScript>& script, const Input* live,
               InputRecorder* recorder) {
  World& w = *game.world;
  Input previous = w.input;
  Input next = live ? *live : Input{};
  if (!live) next.pad[0].connected = true;  // headless: the player's controller is there
  if (script) script->apply(w.frame + 1, next);
  if (recorder) recorder->record(w.frame + 1, next);
  next.derive_edges(previous);
  w.input = next;
  w.step();
  return save_after_frame(game, options);
}

// Every --set names a global: checked before the start scene is entered.
bool check_sets(const Options& options, std::string& error) {
  GameState probe;
  for (const auto& [name, value] : options.sets)
    if (!find_global(probe, name)) {
      error = "--set: there is no global called " + quote_text(name);
      return false;
    }
  return true;
}

// Once before the start scene is built, so its start code sees the values (a
// stage's checkpoint rule reads `checkpoint`), and again after its creations
// and start code, before its scene-start handlers: so `pone` picks the
// warrior the body becomes, and values the creations reset (`healthpone`)
// still take the set value.
void apply_sets(World& w, const Options& options) {
  for (const auto& [name, value] : options.sets) *find_global(w.g, name) = value;
}

// Status 1 when a --save-at failed, else 0.
int run_windowed(Game& game, const Options& options, std::optional<InputScript>& script, InputRecorder* recorder,
                 Backend& backend) {
  World& w = *game.world;
  // --frames counts the frames this run plays, as headless runs do (after
  // --load, from the loaded frame). Without it the window stays until it is
  // closed, unless screenshots were asked for: then the run ends with the
  // last of them (screenshot frames are frame numbers, as dumps show them).
  long long last_shot = -1;
  for (const auto& [frame, file] : options.screenshots) last_shot = std::max(last_shot, frame);
  long long played = 0;
  auto done = [&] {
    if (w.game_ended) return true;
    if (options.frames >= 0) return played >= options.frames;
    return last_shot >= 0 && w.frame >= last_shot;
  };
  int status = 0;

  // Entering the start scene, or loading a save, asked for its music before
  // the first frame; the first frame would clear those requests unplayed.
  backend.play_sounds(w.sound);
  StepClock clock(backend.logic_rate());
  double last = backend.seconds();
  Input live;
  InputLatch latch;
  while (!done()) {
    if (!backend.poll(live)) break;
    latch.polled(live);
    const double now = backend.seconds();
    const int steps = clock.advance(now - last);
    last = now;
    for (int s = 0; s < steps && !done(); ++s) {
      if (!run_frame(game, options, script, &latch.for_step(), recorder)) status = 1;
      ++played;
      latch.stepped();
      backend.play_sounds(w.sound);
      for (const auto& [frame, file] : options.screenshots)
        if (frame == w.frame) {
          std::string error;
          backend.present(w);
          if (!backend.screenshot(w, file, error)) std::cerr << "veldra: " << error << "\n";
        }
    }
    backend.present(w);
  }
  return status;
}

}  // namespace

int run_main(int argc, char** argv, BackendFactory windowed, const PngDecoder& decode_png) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = parse_options(args, error);
  if (!options) {
    std::cerr << "veldra: " << error << "\n" << usage_text();
    return 2;
  }
  if (options->help) {
    std::cout << usage_text();
    return 0;
  }
  const std::string assets_dir = find_assets_dir(argc > 0 ? argv[0] : nullptr);
  if (options->bench_draw) return run_draw_bench(*options, assets_dir, windowed);
  if (options->bench) return run_bench(*options, assets_dir);

  auto game = make_game(*options, assets_dir, error, nullptr, decode_png);
  if (!game) {
    std::cerr << "veldra: " << error << "\n";
    return 1;
  }
  for (const auto& p : game->problems) std::cerr << "veldra: " << p << "\n";
  World& w = *game->world;
  w.on_log = [](const std::string& m) { std::cerr << "veldra: " << m << "\n"; };

  std::optional<InputScript> script;
  if (!options->input_file.empty()) {
    script = InputScript::load(options->input_file, error);
    if (!script) {
      std::cerr << "veldra: " << error << "\n";
      return 2;
    }
  }
  if (!check_sets(*options, error)) {
    std::cerr << "veldra: " << error << "\n";
    return 2;
  }
  apply_sets(*game->world, *options);
  if (!enter_start_scene(*game, *options, error, [&](World& entered) { apply_sets(entered, *options); })) {
    std::cerr << "veldra: " << error << "\n";
    return 1;
  }
  apply_load_option(*game, *options);
  InputRecorder recorder;
  InputRecorder* recording = nullptr;
  if (!options->record_file.empty()) {
    if (!recorder.open(options->record_file, error)) {
      std::cerr << "veldra: " << error << "\n";
      return 2;
    }
    recording = &recorder;
  }

  int status = 0;
  if (options->headless || !windowed) {
    if (!options->headless) std::cerr << "veldra: this build has no display; running headless\n";
    if (!options->screenshots.empty()) std::cerr << "veldra: --screenshot needs the window; no screenshot is taken\n";
    long long frames = options->frames < 0 ? 1 : options->frames;
    for (long long f = 0; f < frames && !w.game_ended; ++f)
      if (!run_frame(*game, *options, script, nullptr, recording)) status = 1;
  } else {
    auto backend = windowed(*game, *options, error);
    if (!backend) {
      std::cerr << "veldra: " << error << "\n";
      return 1;
    }
    status = run_windowed(*game, *options, script, recording, *backend);
  }
  if (recording && !recorder.whole()) {
    std::cerr << "veldra: writing the input record " << quote_text(options->record_file) << " failed; it is not whole\n";
    status = 1;
  }
  if (!options->dump_file.empty() && !write_state_dump(w, options->dump_file, error)) {
    std::cerr << "veldra: " << error << "\n";
    return 1;
  }
  return status;
}

}  // namespace veldra
