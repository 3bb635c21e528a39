/*
 * Builds an indented JSON picture of the world and can write it to a file. dump_state reads the
 * world and collects everything in one json value, passing coordinates and globals through number
 * so that whole values lose their decimal point. write_state_dump adds a final newline to that
 * text and hands it to write_file_atomically, putting its own words before the reason when that
 * fails.
 */
#include "app/state_dump.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/save_files.hpp"

namespace veldra {

namespace {
// Whole values print as integers so dumps read like the game's numbers.
nlohmann::json number(double v) {
  // The bound stays below 2^53, up to which a double holds every whole number exactly: 3.0 becomes
  // 3, while 2.5, NaN and infinity stay doubles.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15) return static_cast<long long>(v);
  return v;
}

const char* op_name(SoundOp op) {
  switch (op) {
    case SoundOp::Play: return "play";
    case SoundOp::Loop: return "loop";
    case SoundOp::Stop: return "stop";
    case SoundOp::StopAll: return "stop_all";
  }
  return "?";
}
}  // namespace

std::string dump_state(World& w) {
  nlohmann::json j;
  j["frame"] = w.frame;
  j["scene"] = w.scene();
  j["score"] = w.score;
  nlohmann::json globals = nlohmann::json::object();
  for (const auto& f : global_fields()) globals[std::string(f.name)] = number(w.g.*f.member);
  j["globals"] = globals;
  nlohmann::json list = nlohmann::json::array();
  for (const Instance* i : w.instances()) {
    // Inactive instances are listed too, marked by their active field.
    if (!i->alive) continue;
    nlohmann::json o;
    o["id"] = i->id;
    o["type"] = w.types().name_of(i->type);
    o["x"] = number(i->x);
    o["y"] = number(i->y);
    o["hspeed"] = number(i->hspeed());
    o["vspeed"] = number(i->vspeed());
    o["sprite"] = w.assets.sprites.valid(i->sprite) ? w.assets.sprites[i->sprite].name : "";
    o["image_index"] = number(i->image_index);
    o["alarms"] = i->alarm;
    o["active"] = i->active;
    list.push_back(std::move(o));
  }
  j["instances"] = std::move(list);
  nlohmann::json sounds = nlohmann::json::array();
  for (const auto& r : w.sound.this_frame()) sounds.push_back({{"op", op_name(r.op)}, {"name", r.name}});
  j["sounds"] = std::move(sounds);
  return j.dump(1);
}

bool write_state_dump(World& world, const std::string& path, std::string& error) {
  std::string why;
  if (write_file_atomically(path, dump_state(world) + "\n", why)) return true;
  error = "cannot write the state dump: " + why;
  return false;
}

}  // namespace veldra
