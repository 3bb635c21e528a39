#pragma once
// The whole game as a save: capture a world, write it as text, read text back
// into a separate, fully checked snapshot, and swap that into a world.
//
// Save format, version 1. One header line, then one JSON object:
//
//   VELDRA-SAVE 1\n
//   {
//     "scene": "LANDSOFVELDRA",          scene name (must exist when loaded)
//     "frame": 1234,                     frames run so far (whole, >= 0)
//     "score": 0,                        whole
//     "next_id": 100042,                 the next instance id (above every saved id)
//     "random": {"logic": "hex", "draw": "hex"},   the two streams' states, 1-16 hex digits
//     "globals": {"pone": 3, ...},       every game global by name; one missing takes
//                                        its start value, an unknown name is refused
//     "views_enabled": true,
//     "views": [8 x {visible, x, y, w, h, port_x, port_y, port_w, port_h,
//                    follow (type name or ""), hborder, vborder, hspeed, vspeed}],
//     "background_color": 0,             blue-green-red, 0 .. 16777215
//     "backgrounds": [8 x {visible, foreground, image, x, y, tile_h, tile_v,
//                          hspeed, vspeed, xscale, yscale, blend, alpha}],
//     "draw_state": {color, alpha, font, halign, valign},   persistent drawing state
//     "instances": [ {
//        id, type (name), x, y, xprevious, yprevious, xstart, ystart,
//        hspeed, vspeed, speed, direction, gravity, gravity_direction, friction,
//        alarms [12 whole numbers], sprite (name or ""), mask (name or ""),
//        image_index, image_speed, image_xscale, image_yscale, image_angle,
//        image_blend, image_alpha, depth, visible, solid, persistent, active,
//        timeline {name, position, speed, running, loop},
//        path {name, position (0..1), speed, end (0..3), absolute, xoffset, yoffset},
//        vars [[name, value], ...]
//     }, ... ]                           in instance order; ids unique and positive
//   }
//
// Types, sprites, timelines, paths and globals are stored by name, so
// renumbering never breaks a save. Sound is not saved: after a load every
// sound stops and the scene's music is started again. Particles are visual
// only and start empty. Unknown object keys are ignored; a file with a newer
// format number is refused.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.hpp"

namespace veldra {

inline constexpr std::string_view kSaveMagic = "VELDRA-SAVE";
inline constexpr int kSaveFormatVersion = 1;
inline constexpr std::size_t kMaxSaveBytes = 16u << 20;
inline constexpr std::size_t kMaxSavedInstances = 200000;

// Restarts the music of the scene just loaded (set by the stage-music code).
// It runs after every sound has been stopped; without one, a load only stops sounds.
using MusicRestarter = void (*)(World&);
void set_music_restarter(MusicRestarter restart);

class WorldSnapshot {
 public:
  // The world as it stands (instances destroyed this frame are left out).
  static WorldSnapshot capture(const World& world);
  // The save text: the header line and the JSON.
  std::string to_text() const;
  // Reads and checks save text against the assets it will be loaded into.
  // nullopt with a message for the player when anything is wrong.
  static std::optional<WorldSnapshot> from_text(std::string_view text, Assets& assets, std::string& error);

  // Swaps the snapshot in at once: no handlers run but the music restart.
  // Only call between frames or at a frame's end (load_world does that).
  void apply(World& world) const;

  const std::string& scene() const { return scene_; }
  std::size_t instance_count() const { return instances_.size(); }

 private:
  friend struct SnapshotReader;
  Assets* assets_ = nullptr;
  std::string scene_;
  long long frame_ = 0;
  long long score_ = 0;
  int next_id_ = 1;
  uint64_t logic_rng_ = 0, draw_rng_ = 0;
  GameState g_;
  bool views_enabled_ = false;
  std::array<View, kViewCount> views_{};
  std::array<BackgroundLayer, kBackgroundLayers> backgrounds_{};
  int background_color_ = 0;
  DrawState draw_state_;
  std::vector<Instance> instances_;  // by id
};

// The running world as save text. False when it would be too big for the
// loader (a save that cannot be loaded back would lose the game).
bool save_world_text(const World& world, std::string& text, std::string& error);
// Checks save text and, when it is sound, swaps it into the world at the end
// of the current frame. On failure the world is untouched; with `notify` the
// player sees why on screen. `what` names the file in messages.
bool load_world_text(World& world, std::string_view text, std::string_view what, std::string& error,
                     bool notify = true);

}  // namespace veldra
