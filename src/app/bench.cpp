/*
 * Times the game outside its usual run loop, either stepping alone or stepping and drawing. Both
 * entry points get their game from one shared helper, which builds it, swaps in the generated
 * scene when asked and enters the start scene. They then step the world until the frame count is
 * reached or the game ends, and print the figures on standard output. Failures go to standard
 * error and become a non-zero return value.
 */
#include "app/bench.hpp"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <iostream>

#include "app/game.hpp"
#include "app/state_dump.hpp"
#include "app/stress_scene.hpp"

namespace veldra {

namespace {
// On Linux ru_maxrss is the largest resident size so far, in KiB, so it covers loading the assets
// as well as the timed steps.
long peak_memory_kib() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// The benchmarked game, in its scene: the one asked for, or the stress scene.
std::unique_ptr<Game> bench_game(const Options& options, const std::string& assets_dir) {
  std::string error;
  auto game = make_game(options, assets_dir, error, options.stress > 0 ? install_stress_types : nullptr);
  if (!game) {
    std::cerr << "veldra: " << error << "\n";
    return nullptr;
  }
  // The options are const, so the scene choice is changed in a copy. scene_file has to be cleared,
  // because enter_start_scene lets it win over the scene name.
  Options start = options;
  if (options.stress > 0) {
    add_stress_scene(game->assets, options.stress);
    start.scene = "STRESS";
    start.scene_file.clear();
  }
  if (!enter_start_scene(*game, start, error)) {
    std::cerr << "veldra: " << error << "\n";
    return nullptr;
  }
  // The timing loops leave the input alone, so the controller is connected here once, before the
  // first step.
  game->world->input.pad[0].connected = true;
  return game;
}

}  // namespace

int run_bench(const Options& options, const std::string& assets_dir) {
  auto game = bench_game(options, assets_dir);
  if (!game) return 1;
  World& w = *game->world;
  std::string error;
  long long frames = options.frames < 0 ? 1000 : options.frames;
  auto begin = std::chrono::steady_clock::now();
  const std::clock_t cpu_begin = std::clock();
  for (long long f = 0; f < frames && !w.game_ended; ++f) w.step();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  double rate = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
  // Processor time as well: on a busy machine it is the steadier figure.
  double cpu_seconds = static_cast<double>(std::clock() - cpu_begin) / CLOCKS_PER_SEC;
  double cpu_rate = cpu_seconds > 0 ? static_cast<double>(frames) / cpu_seconds : 0;
  size_t instances = w.instances().size();
  std::printf("scene %s: %lld frames in %.3f s\n", w.scene().c_str(), frames, seconds);
  std::printf("peak memory %ld KiB\n", peak_memory_kib());
  std::printf("steps_per_second=%.0f instances=%zu cpu_steps_per_second=%.0f\n", rate, instances, cpu_rate);
  // The state at the end, so a faster engine can be shown to play the same.
  if (!options.dump_file.empty() && !write_state_dump(w, options.dump_file, error)) {
    std::cerr << "veldra: " << error << "\n";
    return 1;
  }
  return 0;
}

int run_draw_bench(const Options& options, const std::string& assets_dir, BackendFactory windowed) {
  if (!windowed) {
    std::cerr << "veldra: --bench-draw needs the game with its window (veldra), not this build\n";
    return 2;
  }
  auto game = bench_game(options, assets_dir);
  if (!game) return 1;
  std::string error;
  auto backend = windowed(*game, options, error);
  if (!backend) {
    std::cerr << "veldra: " << error << "\n";
    return 1;
  }
  World& w = *game->world;
  const long long frames = options.frames < 0 ? 300 : options.frames;
  double drawing = 0;
  long long drawn = 0;
  for (; drawn < frames && !w.game_ended; ++drawn) {
    w.step();
    // The clock is read after the step, so only present is counted: 300 frames with 0.6 s of
    // drawing give 2 ms a frame.
    const double begin = backend->seconds();
    backend->present(w);
    drawing += backend->seconds() - begin;
  }
  // drawn stays 0 with --frames 0, and the test avoids dividing by it.
  const double ms = drawn > 0 ? drawing * 1000 / static_cast<double>(drawn) : 0;
  std::printf("scene %s: %lld frames drawn in %.3f s\n", w.scene().c_str(), drawn, drawing);
  std::printf("draw_ms_per_frame=%.3f instances=%zu\n", ms, w.instances().size());
  return 0;
}

}  // namespace veldra
