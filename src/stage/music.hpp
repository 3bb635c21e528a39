#pragma once
// Stage music: one controller per scene starts its songs by the music list
// `listrvortessaro` (1 the default list, 0 the list of `rv` songs) and, as a
// rule, silences everything when the scene ends; three ambience objects.
#include <span>

#include "engine/world.hpp"

namespace veldra::stage {

void install_music(Assets& assets);

struct Tune {
  const char* name;  // nullptr: no sound
  bool loop;
};

enum class StopAtStart {
  Everything,        // stop all sounds first
  Nothing,           // leave what plays (the delayed arena song)
  ConqueredAndRain,  // stop the conquest song and the rain, leave the rest
};

struct MusicController {
  const char* name;
  Tune list1[2];  // listrvortessaro 1
  Tune list0[2];  // listrvortessaro 0
  StopAtStart stop_at_start;
  bool stop_at_end;
  int delay;  // steps before the songs start (0: at creation)
};

std::span<const MusicController> music_table();

// Starts the music of every controller and ambience object in the scene
// again (after a load, when every sound has been stopped).
void restart_scene_music(World& w);

}  // namespace veldra::stage
