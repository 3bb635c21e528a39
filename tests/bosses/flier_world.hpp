#pragma once
// The flying bosses' world: the pattern's harness with the boss as its own
// fight installs it, its sprites (a 64 x 64 box with its origin at the
// middle), its path as shipped and stand-ins for what it makes. With the
// real shots it also carries the enemies' shot table and its partners.
#include <string>
#include <vector>

#include "assets/load_assets.hpp"
#include "boss_harness.hpp"
#include "enemies/shot_objects.hpp"
#include "enemies/shots.hpp"
#include "shipped_times.hpp"
#include "weapons/objects.hpp"

namespace veldra::test {

// A path as the shipped paths file gives it, read by the game's own loader.
inline PathDef shipped_path(const std::string& name) {
  PathTable table;
  std::vector<std::string> problems;
  load_paths(table, asset_text("paths/kingcadkah.json"), "kingcadkah.json", problems);
  const int index = table.index_of(name);
  return index < 0 ? PathDef{} : *table.get(index);
}

struct FlierWorld {
  enum Shots { StandInShots, RealShots };
  BossHarness h;
  World* w = nullptr;

  FlierWorld(void (*install)(Assets&), const boss::BossRow& row, std::vector<std::string> sprites,
             std::vector<std::string> paths, Shots shots = StandInShots,
             BossHarness::Hurts hurts = BossHarness::StandInHurts)
      : h(install, row, hurts) {
    for (const std::string& s : sprites) h.tw.sprite(s, 64, 64, 32, 32);
    for (const std::string& p : paths) h.tw.assets.paths.add(shipped_path(p));
    h.tw.sprite("harnessshot", 8, 8, 4, 4);
    if (hurts == BossHarness::StandInHurts) h.tw.type(obj::HURTS, "HURTS");
    h.tw.type(stage::EXPLODETOPLAYER, "EXPLODETOPLAYER");
    h.tw.type(stage::BLSKULLS, "BLSKULLS").sprite("harnessshot");
    if (shots == RealShots) {
      h.tw.sprite("harnesssolid", 2000, 32);
      h.tw.type(obj::MAINFLOORSOLID, "MAINFLOORSOLID").sprite("harnesssolid").solid();
      install_shots(h.tw.assets);
    } else {
      for (int shot : {obj::SEAKINGSHOT, obj::ENEMYSHOTTWO, obj::GREENFIRES, obj::BLUEFIREBALL})
        h.tw.type(shot, "SHOT" + std::to_string(shot)).sprite("harnessshot");
    }
  }
  World& start(double width = 1000, double height = 800) { return *(w = h.w = &h.tw.start(width, height, 3)); }
  std::string sprite_of(const Instance& i) const { return w->sprites()[i.sprite].name; }
};

}  // namespace veldra::test
