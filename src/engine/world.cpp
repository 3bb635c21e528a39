// Instances: creation, destruction, change of type, activation and lookups.
#include "engine/world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/quote_text.hpp"

namespace veldra {

// Both streams follow from the one seed, but the XOR starts draw_rng from a different state. The
// registry must be finalised by now: by_type_ is sized from max_number(), which is -1 until then
// and would leave a single list.
World::World(Assets& a, uint64_t seed) : assets(a), rng(seed), draw_rng(seed ^ 0xD1B54A32D192ED03ull) {
  by_type_.resize(static_cast<size_t>(std::max(assets.types.max_number() + 1, 1)));
  grid_.reset(scene_w_, scene_h_);
}

void World::say(const std::string& message) {
  log.push_back(message);
  // Bounds the log: the 201st message drops the oldest 100 and leaves 101.
  if (log.size() > 200) log.erase(log.begin(), log.begin() + 100);
  if (on_log) on_log(message);
}

Instance* World::allocate() {
  Instance* inst;
  // Slots given back by drop() are used first, so a pointer kept past drop() may later name a
  // different instance.
  if (!free_slots_.empty()) {
    int slot = free_slots_.back();
    free_slots_.pop_back();
    inst = &pool_[static_cast<size_t>(slot)];
    *inst = Instance{};
    // The reset has just overwritten the slot number, which drop() needs to hand the slot back.
    inst->slot = slot;
  } else {
    inst = &pool_.grow();
    inst->slot = static_cast<int>(pool_.size()) - 1;
  }
  return inst;
}

void World::apply_type_defaults(Instance& inst, const TypeDef& t) {
  inst.sprite = t.sprite.empty() ? kNoSprite : assets.sprites.id(t.sprite);
  inst.mask = t.mask.empty() ? kNoSprite : assets.sprites.id(t.mask);
  inst.solid = t.solid;
  inst.visible = t.visible;
  inst.persistent = t.persistent;
  inst.depth = t.depth;
}

void World::index_add(Instance& inst) {
  auto& list = by_type_[static_cast<size_t>(inst.type)];
  // A fresh spawn has the highest id and is appended. change() and adopt() can bring in an older
  // one, so id 5 goes between 3 and 9. first() depends on this order.
  if (list.empty() || list.back()->id < inst.id)
    list.push_back(&inst);
  else
    list.insert(std::lower_bound(list.begin(), list.end(), &inst,
                                 [](const Instance* a, const Instance* b) { return a->id < b->id; }),
                &inst);
}

void World::index_remove(Instance& inst) {
  auto& list = by_type_[static_cast<size_t>(inst.type)];
  auto it = std::find(list.begin(), list.end(), &inst);
  if (it != list.end()) list.erase(it);
}

// Fires no event, so create_placed() can set scale and colour before the Create handler sees the
// instance.
Instance* World::spawn(int type, double x, double y) {
  if (!assets.types.has(type)) {
    say("cannot create unknown object " + std::to_string(type));
    return nullptr;
  }
  // Ids grow along the instance list, which lookups by id rely on.
  if (!order_.empty() && next_id_ <= order_.back()->id) next_id_ = order_.back()->id + 1;
  Instance* inst = allocate();
  inst->id = next_id_++;
  inst->type = type;
  inst->x = inst->xprevious = inst->xstart = x;
  inst->y = inst->yprevious = inst->ystart = y;
  apply_type_defaults(*inst, assets.types[type]);
  order_.push_back(inst);
  index_add(*inst);
  sync(*inst);
  return inst;
}

// The Create handler runs inside this call and may destroy the instance, so the pointer returned
// can be non-null with alive already false.
Instance* World::create(int type, double x, double y) {
  Instance* inst = spawn(type, x, y);
  if (inst) fire(*inst, Ev::Create);
  return inst;
}

Instance* World::create_moving(int type, double x, double y, double speed, double direction) {
  Instance* inst = create(type, x, y);
  // Set after Create, so this motion replaces what the handler gave.
  if (inst && inst->alive) inst->set_motion(direction, speed);
  return inst;
}

void World::create_placed(const PlacedInstance& p) {
  int type = assets.types.number_of(p.type);
  if (type == kNoType) {
    say(p.source + ": unknown object type " + quote_text(p.type) + " left out");
    return;
  }
  Instance* inst = spawn(type, p.x, p.y);
  inst->image_xscale = p.xscale;
  inst->image_yscale = p.yscale;
  inst->image_blend = p.blend;
  inst->image_alpha = p.alpha;
  // Synced a second time because the scale has changed since spawn().
  sync(*inst);
  fire(*inst, Ev::Create);
  if (!inst->alive) return;
  if (p.speed && p.direction)
    inst->set_motion(*p.direction, *p.speed);
  else if (p.speed)
    inst->set_speed(*p.speed);
  else if (p.direction)
    inst->set_direction(*p.direction);
}

bool World::ending(const Instance& inst) const {
  return std::find(ending_.begin(), ending_.end(), &inst) != ending_.end();
}

void World::run_destroy_handler(Instance& inst) {
  // ending_ lists the instances whose destroy handlers are running. There can be several at once,
  // since one handler may destroy another instance.
  ending_.push_back(&inst);
  fire(inst, Ev::Destroy);
  // Searched for again, because nested calls may have added and removed entries meanwhile.
  ending_.erase(std::find(ending_.begin(), ending_.end(), &inst));
}

void World::destroy(Instance& inst) {
  // A destroy handler that destroys its own instance again is already ending it.
  if (!inst.alive || ending(inst)) return;
  run_destroy_handler(inst);
  if (!inst.alive) return;
  // Only a mark: the instance stays in order_ and by_type_, so pointers held by running loops
  // remain valid. Code that walks those lists has to test alive.
  inst.alive = false;
  grid_.unfile(inst);
  any_dead_ = true;
}

void World::change(Instance& inst, int new_type, bool events) {
  if (!inst.alive || !assets.types.has(new_type)) return;
  // Called from the instance's own destroy handler, this does not start that handler again.
  if (events && !ending(inst)) {
    run_destroy_handler(inst);
    if (!inst.alive) return;
  }
  // Has to come before the type is overwritten, since index_remove() picks the list by inst.type.
  index_remove(inst);
  inst.type = new_type;
  ++inst.generation;
  apply_type_defaults(inst, assets.types[new_type]);
  index_add(inst);
  sync(inst);
  grid_.retag(inst);
  if (events) fire(inst, Ev::Create);
}

void World::collect(int type, bool only_active, std::vector<Instance*>& out) {
  out.clear();
  if (!assets.types.has(type)) return;
  const auto& kinds = assets.types[type].descendants;
  for (int d : kinds)
    for (Instance* i : by_type_[static_cast<size_t>(d)])
      if (i->alive && (i->active || !only_active)) out.push_back(i);
  // Each list is in id order, but they are joined type by type: 1, 7 and then 4 becomes 1, 4, 7.
  if (kinds.size() > 1)
    std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->id < b->id; });
}

void World::for_each(int type, const std::function<void(Instance&)>& fn) {
  if (scratch_depth_ >= static_cast<int>(scratch_.size())) scratch_.emplace_back();
  // fn may call for_each() or for_all() again, so each depth has a list of its own and an inner
  // call does not overwrite the outer one.
  auto& list = scratch_[static_cast<size_t>(scratch_depth_)];
  collect(type, true, list);
  ++scratch_depth_;
  for (size_t k = 0; k < list.size(); ++k) {
    Instance* i = list[k];
    // Tested again here, as an earlier fn call may have destroyed or deactivated an instance
    // already collected.
    if (!i->alive || !i->active) continue;
    fn(*i);
    sync(*i);
  }
  --scratch_depth_;
}

void World::for_all(const std::function<void(Instance&)>& fn) {
  if (scratch_depth_ >= static_cast<int>(scratch_.size())) scratch_.emplace_back();
  auto& list = scratch_[static_cast<size_t>(scratch_depth_)];
  // A copy, because fn may spawn and lengthen order_. Instances created during the walk are not
  // visited.
  list = order_;
  ++scratch_depth_;
  for (size_t k = 0; k < list.size(); ++k) {
    Instance* i = list[k];
    if (!i->alive || !i->active) continue;
    fn(*i);
    sync(*i);
  }
  --scratch_depth_;
}

Instance* World::find(int id) {
  // The instance list is kept in id order.
  auto it = std::lower_bound(order_.begin(), order_.end(), id, [](const Instance* i, int v) { return i->id < v; });
  // An inactive instance is found too, unlike in first(); a dead one still in the list gives null.
  return it != order_.end() && (*it)->id == id && (*it)->alive ? *it : nullptr;
}

Instance* World::first(int type) {
  if (!assets.types.has(type)) return nullptr;
  Instance* best = nullptr;
  for (int d : assets.types[type].descendants)
    for (Instance* i : by_type_[static_cast<size_t>(d)])
      if (i->alive && i->active) {
        // The first living, active entry has the lowest id of its type, so the rest of the list
        // can be skipped. Lists 4, 9 and 2, 6 offer 4 and 2, and 2 wins.
        if (!best || i->id < best->id) best = i;
        break;
      }
  return best;
}

int World::count(int type) {
  if (!assets.types.has(type)) return 0;
  int n = 0;
  for (int d : assets.types[type].descendants)
    for (Instance* i : by_type_[static_cast<size_t>(d)]) n += i->alive && i->active;
  return n;
}

void World::deactivate_type(int type) {
  std::vector<Instance*> list;
  collect(type, true, list);
  for (Instance* i : list) i->active = false;
}

void World::activate_type(int type) {
  std::vector<Instance*> list;
  // Inactive instances must be collected here, or there would be nothing to wake.
  collect(type, false, list);
  for (Instance* i : list) i->active = true;
}

void World::deactivate_all_but(const Instance* keep) {
  // A null keep matches no instance, so all of them are deactivated.
  for (Instance* i : order_)
    if (i != keep) i->active = false;
}

void World::activate_all() {
  for (Instance* i : order_) i->active = true;
}

void World::run_handler(Handler h, Instance& inst, Instance* other) {
  Ctx c{*this, inst, other, g};
  h(c);
  // Both are synced afterwards, as the handler may have changed either one.
  sync(inst);
  if (other) sync(*other);
}

void World::set_sprite(Instance& inst, std::string_view name) { inst.sprite = assets.sprites.id(name); }
void World::set_sprite(Instance& inst, SpriteId s) { inst.sprite = s; }

void World::timeline_start(Instance& inst, std::string_view name, bool loop, double position) {
  int index = assets.timelines.index_of(name);
  if (index < 0) {
    say("unknown timeline " + std::string(name));
    return;
  }
  // Replaces the whole state, so starting a timeline that is already running begins it anew at
  // position.
  inst.timeline = TimelineState{.position = position, .speed = 1, .timeline = index, .running = true, .loop = loop};
}

void World::path_start(Instance& inst, std::string_view name, double speed, PathEnd end, bool absolute) {
  int index = assets.paths.index_of(name);
  const PathDef* def = assets.paths.get(index);
  if (!def || def->points.empty()) {
    say("unknown path " + std::string(name));
    return;
  }
  // A negative speed starts at the far end, 1.0, and a speed of zero or more at 0.0.
  inst.path = PathState{.path = index, .end = end, .absolute = absolute, .position = speed < 0 ? 1.0 : 0.0, .speed = speed};
  if (!absolute) {
    PathPoint p0 = def->at(inst.path.position);
    // Shifts the path to start where the instance stands: at x 100 with a first point at x 30,
    // xoffset is 70.
    inst.path.xoffset = inst.x - p0.x;
    inst.path.yoffset = inst.y - p0.y;
  }
  face_along(*def, inst.path.position, speed, inst);
}

// Runs no handlers and leaves order_ alone. The caller must take the pointer out of order_ itself,
// since the next allocate() may reuse the slot.
void World::drop(Instance& inst) {
  draw_order_stale_ = true;
  grid_.unfile(inst);
  index_remove(inst);
  inst.alive = false;
  free_slots_.push_back(inst.slot);
}

// Empties the world, persistent instances included, without firing events or creating the scene's
// placed instances; adopt() can then fill it. An unknown scene returns false before anything has
// changed.
bool World::reset_for_load(const std::string& scene) {
  const SceneDef* def = assets.scenes.find(scene);
  if (!def) return false;
  for (Instance* i : order_) drop(*i);
  order_.clear();
  ++order_epoch_;
  any_dead_ = false;
  scene_name_ = scene;
  scene_w_ = def->width;
  scene_h_ = def->height;
  grid_.reset(scene_w_, scene_h_);
  // A scene change still waiting from before the load must not carry over.
  request_ = Request::None;
  return true;
}

Instance* World::adopt(const Instance& data) {
  if (!assets.types.has(data.type)) return nullptr;
  Instance* inst = allocate();
  // Saved because copying data overwrites it with the slot number from the source.
  int slot = inst->slot;
  *inst = data;
  inst->slot = slot;
  inst->alive = true;
  // The copied cell range describes where the source was filed. A last cell of -1 below a first of
  // 0 makes it empty, as this instance is not in the grid yet.
  inst->cell_x0 = inst->cell_y0 = 0;
  inst->cell_x1 = inst->cell_y1 = -1;
  // Data may arrive in any id order, so each instance is inserted at its place to keep find()
  // working.
  auto at = std::lower_bound(order_.begin(), order_.end(), inst,
                             [](const Instance* a, const Instance* b) { return a->id < b->id; });
  order_.insert(at, inst);
  ++order_epoch_;
  draw_order_stale_ = true;
  index_add(*inst);
  // Adopting id 40 while next_id_ is 12 makes the next spawn 41.
  next_id_ = std::max(next_id_, inst->id + 1);
  sync(*inst);
  return inst;
}

void destroy_self(Ctx& c) { c.w.destroy(c.self); }

}  // namespace veldra
