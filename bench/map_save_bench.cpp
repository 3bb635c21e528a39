// How long one whole-game save on the world map takes, its sync included:
// the reason the map's save boxes write once per press of A, not once per
// frame held. Prints the median and the slowest of a run of saves.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/subsystems.hpp"
#include "assets/load_assets.hpp"
#include "platform/save_files.hpp"

int main(int argc, char** argv) {
  using namespace veldra;
  namespace fs = std::filesystem;
  const std::string assets_dir = argc > 1 ? argv[1] : "assets";
  const fs::path folder = fs::temp_directory_path() / "veldra-save-bench";
  fs::remove_all(folder);
  fs::create_directories(folder);
  set_save_folder(folder.string());

  Assets assets;
  install_all(assets);
  assets.types.finalize();
  std::vector<std::string> problems;
  load_assets(assets, assets_dir, problems);
  World w(assets);
  w.start_scene("LANDSOFVELDRA");
  w.step();

  constexpr int kSaves = 40;
  std::vector<double> ms;
  for (int i = 0; i < kSaves; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    if (!save_game(w, "kaldorsaveone.sav")) return 1;
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("map save: median %.2f ms, slowest %.2f ms over %d saves (a frame at 30 steps: 33.3 ms)\n",
              ms[ms.size() / 2], ms.back(), kSaves);
  fs::remove_all(folder);
  return 0;
}
