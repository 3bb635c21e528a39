// Entering and leaving scenes, and the requests that change them.
#include "engine/world.hpp"

namespace veldra {

bool World::start_scene(const std::string& name, const std::function<void(World&)>& before_scene_start) {
  // Tested before anything is left, so an unknown name keeps the current scene as it is.
  if (!assets.scenes.find(name)) {
    say("scene " + name + " does not exist");
    return false;
  }
  if (!scene_name_.empty()) leave_scene();
  enter_scene(name, before_scene_start);
  return true;
}

void World::goto_scene(const std::string& name) {
  // Only records the request, so the calling handler goes on in the current scene. A later request
  // replaces an earlier one.
  request_ = Request::Goto;
  request_scene_ = name;
}

void World::next_scene() {
  std::string next = assets.scenes.next_after(scene_name_);
  if (next.empty()) {
    say("no scene follows " + scene_name_ + ": going to the next scene is refused");
    return;
  }
  goto_scene(next);
}

void World::previous_scene() {
  std::string prev = assets.scenes.previous_before(scene_name_);
  if (prev.empty()) {
    say("no scene comes before " + scene_name_ + ": going to the previous scene is refused");
    return;
  }
  goto_scene(prev);
}

void World::restart_scene() { request_ = Request::Restart; }
void World::end_game() { request_ = Request::End; }

void World::leave_scene() {
  take_snapshot();
  // The loop walks snapshot_ and not order_, since a SceneEnd handler may create instances and so
  // lengthen order_.
  for (Instance* i : snapshot_)
    if (i->alive && i->active) fire(*i, Ev::SceneEnd);
  remove_dead();
  // Compacts order_ in place: persistent instances slide forward and keep their id order, which
  // find() needs.
  size_t keep = 0;
  for (Instance* i : order_) {
    if (i->alive && i->persistent)
      order_[keep++] = i;
    else
      drop(*i);  // dropped without destroy handlers
  }
  order_.resize(keep);
  ++order_epoch_;
  particles.clear();
}

void World::enter_scene(const std::string& name, const std::function<void(World&)>& before_scene_start) {
  const SceneDef* def = assets.scenes.find(name);
  if (!def) return;
  scene_name_ = def->name;
  scene_w_ = def->width;
  scene_h_ = def->height;
  views_enabled = def->views_enabled;
  views = def->views;
  backgrounds = def->backgrounds;
  background_color = def->background_color;
  // Instances carried over leave the grid before it is reset to the new size, and are synced again
  // after it.
  for (Instance* i : order_) grid_.unfile(*i);
  grid_.reset(scene_w_, scene_h_);
  for (Instance* i : order_) sync(*i);

  for (const PlacedInstance& p : def->instances) create_placed(p);
  if (StartCode code = assets.scenes.start_code(def->name)) {
    code(*this, *def);
  }
  // Runs after the placed instances and the start code but before the SceneStart handlers, so it
  // can still change what they see.
  if (before_scene_start) before_scene_start(*this);
  take_snapshot();
  for (Instance* i : snapshot_)
    if (i->alive && i->active) fire(*i, Ev::SceneStart);
  update_views();
}

}  // namespace veldra
