// One frame, phase by phase, in the engine's fixed order.
#include <algorithm>
#include <cmath>

#include "engine/world.hpp"

namespace veldra {

namespace {
bool live(const Instance* i) { return i->alive && i->active; }
bool by_id(const Instance* a, const Instance* b) { return a->id < b->id; }
}  // namespace

void World::take_snapshot() { snapshot_ = order_; }

void World::sync_all() {
  for (Instance* i : order_) sync(*i);
}

void World::step() {
  ++frame;
  sound.begin_frame();

  take_snapshot();
  for (Instance* i : snapshot_)
    if (live(i)) fire(*i, Ev::BeginStep);

  phase_alarms();
  phase_timelines();

  take_snapshot();
  for (Instance* i : snapshot_)
    if (live(i)) fire(*i, Ev::Step);

  phase_motion();
  phase_scene_area();
  phase_collisions();

  take_snapshot();
  for (Instance* i : snapshot_)
    if (live(i)) fire(*i, Ev::EndStep);

  phase_animation();
  update_views();
  phase_draw();
  particles.age();
  run_frame_end();
}

void World::phase_alarms() {
  take_snapshot();
  for (Instance* i : snapshot_) {
    for (int n = 0; n < kAlarmCount && live(i); ++n) {
      int& a = i->alarm[static_cast<size_t>(n)];
      if (a <= 0) continue;
      if (--a == 0) {
        a = -1;
        fire(*i, alarm_event(n));
      }
    }
  }
}

void World::phase_timelines() {
  take_snapshot();
  for (Instance* i : snapshot_) {
    if (!live(i) || !i->timeline.running) continue;
    const TimelineDef* def = assets.timelines.get(i->timeline.timeline);
    if (!def) {
      i->timeline.running = false;
      continue;
    }
    TimelineState before = i->timeline;
    double from = before.position, to = before.position + before.speed;
    for (const Moment& m : def->moments) {
      if (m.time < from || m.time >= to || !m.run) continue;
      Ctx c{*this, *i, nullptr, g};
      m.run(c);
      sync(*i);
      // A moment that moves or replaces the timeline ends this pass.
      if (!live(i) || i->timeline.timeline != before.timeline || i->timeline.position != before.position) break;
    }
    if (!live(i)) continue;
    TimelineState& t = i->timeline;
    if (t.timeline != before.timeline || t.position != before.position || !t.running) continue;
    t.position += t.speed;
    if (t.loop && t.position > def->last_time()) t.position = 0;
  }
}

void World::advance_path(Instance& inst) {
  PathState& p = inst.path;
  const PathDef* def = assets.paths.get(p.path);
  if (!def) {
    p.path = -1;
    return;
  }
  double len = def->length();
  if (len > 0) {
    double factor = def->at(p.position).speed;
    p.position += p.speed * factor / len;
  }
  bool ended = false;
  if (p.position > 1 || p.position < 0 || len <= 0) {
    ended = true;
    bool forward = p.position > 1 || len <= 0;
    PathPoint start = def->at(0), end = def->at(1);
    switch (p.end) {
      case PathEnd::Stop:
        p.position = std::clamp(p.position, 0.0, 1.0);
        break;
      case PathEnd::Restart:
        p.position = forward ? p.position - 1 : p.position + 1;
        break;
      case PathEnd::Continue:
        // Carry on from where the path ended: the next lap starts at its end point.
        p.xoffset += forward ? end.x - start.x : start.x - end.x;
        p.yoffset += forward ? end.y - start.y : start.y - end.y;
        p.position = forward ? p.position - 1 : p.position + 1;
        break;
      case PathEnd::Reverse:
        p.position = forward ? 2 - p.position : -p.position;
        p.speed = -p.speed;
        break;
    }
    p.position = std::clamp(p.position, 0.0, 1.0);
  }
  PathPoint at = def->at(p.position);
  inst.x = at.x + p.xoffset;
  inst.y = at.y + p.yoffset;
  if (ended) {
    if (p.end == PathEnd::Stop) p.path = -1;
    fire(inst, Ev::PathEnd);
  }
}

void World::phase_motion() {
  take_snapshot();
  for (Instance* i : snapshot_) {
    if (!live(i)) continue;
    i->xprevious = i->x;
    i->yprevious = i->y;
    if (i->path.path >= 0) {
      advance_path(*i);
    } else {
      if (i->friction != 0 && i->speed() != 0) {
        double s = i->speed();
        i->set_speed(std::fabs(s) <= i->friction ? 0.0 : s - std::copysign(i->friction, s));
      }
      if (i->gravity != 0) i->add_motion(i->gravity_direction, i->gravity);
      i->x += i->hspeed();
      i->y += i->vspeed();
    }
    sync(*i);
  }
}

void World::phase_scene_area() {
  take_snapshot();
  for (Instance* i : snapshot_) {
    if (!live(i)) continue;
    const TypeDef& t = assets.types[i->type];
    bool wants_views = false;
    for (int n = 0; n < kViewCount; ++n) wants_views |= t.handler(outside_view_event(n)) != nullptr;
    if (!t.handler(Ev::OutsideScene) && !t.handler(Ev::Boundary) && !wants_views) continue;
    Box b = box_of(*i);
    bool point = !has_mask(*i);
    bool outside = point ? (i->x < 0 || i->x >= scene_w_ || i->y < 0 || i->y >= scene_h_)
                         : (b.right <= 0 || b.left >= scene_w_ || b.bottom <= 0 || b.top >= scene_h_);
    if (outside)
      fire(*i, Ev::OutsideScene);
    else if (!point && (b.left < 0 || b.right > scene_w_ || b.top < 0 || b.bottom > scene_h_))
      fire(*i, Ev::Boundary);
    if (!wants_views || !views_enabled) continue;
    for (int n = 0; n < kViewCount && live(i); ++n) {
      const View& v = views[static_cast<size_t>(n)];
      if (!v.visible || !t.handler(outside_view_event(n))) continue;
      b = box_of(*i);
      bool out = point ? (i->x < v.x || i->x >= v.x + v.w || i->y < v.y || i->y >= v.y + v.h)
                       : (b.right <= v.x || b.left >= v.x + v.w || b.bottom <= v.y || b.top >= v.y + v.h);
      if (out) fire(*i, outside_view_event(n));
    }
  }
}

void World::phase_collisions() {
  take_snapshot();
  for (Instance* a : snapshot_) {
    if (!live(a) || !has_mask(*a)) continue;
    const auto& handlers = assets.types[a->type].collisions;
    if (handlers.empty()) continue;
    const unsigned gen = a->generation;
    // Neighbours are gathered once with a margin and again only if the
    // acting instance leaves the gathered area.
    constexpr double kMargin = 32;
    Box area{};
    bool have_area = false;
    auto refresh = [&] {
      Box b = box_of(*a);
      if (have_area && b.left >= area.left && b.right <= area.right && b.top >= area.top && b.bottom <= area.bottom)
        return;
      area = Box{b.left - kMargin, b.top - kMargin, b.right + kMargin, b.bottom + kMargin};
      gather(area, candidates_);
      std::sort(candidates_.begin(), candidates_.end(), by_id);
      have_area = true;
    };
    auto still_acting = [&] { return live(a) && a->generation == gen; };
    for (const CollisionHandler& h : handlers) {
      if (!still_acting()) break;
      refresh();
      // Handlers may move instances and so re-gather: walk a copy.
      collide_buf_.assign(candidates_.begin(), candidates_.end());
      for (Instance* b : collide_buf_) {
        if (!still_acting()) break;
        if (b == a || !live(b) || !assets.types.is_a(b->type, h.partner)) continue;
        if (!box_of(*a).overlaps(box_of(*b))) continue;
        const bool solid = b->solid;
        if (solid) {
          a->x = a->xprevious;
          a->y = a->yprevious;
        }
        Ctx c{*this, *a, b, g};
        h.handler(c);
        sync(*a);
        sync(*b);
        if (solid && still_acting()) {
          a->x += a->hspeed();
          a->y += a->vspeed();
          if (live(b) && box_of(*a).overlaps(box_of(*b))) {
            a->x = a->xprevious;
            a->y = a->yprevious;
          }
          sync(*a);
        }
        refresh();
      }
    }
  }
}

void World::phase_animation() {
  take_snapshot();
  for (Instance* i : snapshot_) {
    if (!live(i) || !assets.sprites.valid(i->sprite)) continue;
    int frames = std::max(1, assets.sprites[i->sprite].frames);
    i->image_index += i->image_speed;
    if (i->image_index >= frames) {
      i->image_index = std::fmod(i->image_index, frames);
      fire(*i, Ev::AnimationEnd);
    } else if (i->image_index < 0) {
      i->image_index = std::fmod(i->image_index, frames) + frames;
      if (i->image_index >= frames) i->image_index = 0;
      fire(*i, Ev::AnimationEnd);
    }
  }
}

void World::update_views() {
  if (!views_enabled) return;
  for (View& v : views) {
    if (v.follow < 0) continue;
    Instance* t = first(v.follow);
    if (!t) continue;
    double want_x = v.x, want_y = v.y;
    if (t->x - want_x < v.hborder) want_x = t->x - v.hborder;
    if (want_x + v.w - t->x < v.hborder) want_x = t->x + v.hborder - v.w;
    if (t->y - want_y < v.vborder) want_y = t->y - v.vborder;
    if (want_y + v.h - t->y < v.vborder) want_y = t->y + v.vborder - v.h;
    if (v.hspeed >= 0) want_x = v.x + std::clamp(want_x - v.x, -v.hspeed, v.hspeed);
    if (v.vspeed >= 0) want_y = v.y + std::clamp(want_y - v.y, -v.vspeed, v.vspeed);
    v.x = std::clamp(want_x, 0.0, std::max(0.0, scene_w_ - v.w));
    v.y = std::clamp(want_y, 0.0, std::max(0.0, scene_h_ - v.h));
  }
}

void World::phase_draw() {
  draw.clear();
  auto layers = [&](bool foreground) {
    for (BackgroundLayer& l : backgrounds) {
      if (!l.visible || l.foreground != foreground || l.image.empty()) continue;
      draw.background(assets.sprites.id(l.image), l.x, l.y, l.tile_h, l.tile_v, l.xscale, l.yscale, l.blend, l.alpha);
    }
  };
  for (BackgroundLayer& l : backgrounds) {
    l.x += l.hspeed;
    l.y += l.vspeed;
  }
  layers(false);
  draw_order_.clear();
  for (Instance* i : order_)
    if (live(i) && i->visible) draw_order_.push_back(i);
  std::stable_sort(draw_order_.begin(), draw_order_.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  for (Instance* i : draw_order_) {
    if (!live(i)) continue;
    if (assets.types[i->type].handler(Ev::Draw))
      fire(*i, Ev::Draw);
    else if (assets.sprites.valid(i->sprite))
      draw.sprite(i->sprite, i->image_index, i->x, i->y, i->image_xscale, i->image_yscale, i->image_angle,
                  i->image_blend, i->image_alpha);
  }
  layers(true);
}

void World::remove_dead() {
  if (!any_dead_) return;
  any_dead_ = false;
  size_t keep = 0;
  for (Instance* i : order_) {
    if (i->alive) {
      order_[keep++] = i;
      continue;
    }
    auto& list = by_type_[static_cast<size_t>(i->type)];
    list.erase(std::remove(list.begin(), list.end(), i), list.end());
    by_id_.erase(i->id);
    grid_.unfile(*i);
    free_slots_.push_back(i->slot);
  }
  order_.resize(keep);
}

void World::run_frame_end() {
  remove_dead();
  Request r = request_;
  std::string target = request_scene_;
  request_ = Request::None;
  switch (r) {
    case Request::None:
      break;
    case Request::Goto:
      if (!assets.scenes.find(target)) {
        say("scene " + target + " does not exist: the change of scene is refused");
        break;
      }
      leave_scene();
      enter_scene(target);
      break;
    case Request::Restart:
      leave_scene();
      enter_scene(scene_name_);
      break;
    case Request::End:
      game_ended = true;
      break;
  }
  auto pending = std::move(frame_end_);
  frame_end_.clear();
  for (auto& fn : pending) fn(*this);
}

}  // namespace veldra
