// One frame, phase by phase, in the engine's fixed order.
#include <algorithm>
#include <bit>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/world.hpp"

namespace veldra {

namespace {
bool live(const Instance* i) { return i->alive && i->active; }
}  // namespace

void World::take_snapshot() { snapshot_ = order_; }

// The instances of the list as it stood when the phase began: creations
// append, removals wait for the frame end, so the first `n` entries are the
// phase's own. A change of scene mid-phase (the list rebuilt) ends the phase.
template <class Fn>
void World::each_live(Fn&& fn) {
  const size_t n = order_.size();
  const unsigned epoch = order_epoch_;
  for (size_t k = 0; k < n && epoch == order_epoch_; ++k) {
    Instance* i = order_[k];
    if (live(i)) fn(*i);
  }
}

void World::sync_all() {
  for (Instance* i : order_) sync(*i);
}

void World::phase_event(Ev e) {
  if (!assets.types.answered(e)) return;
  each_live([&](Instance& i) { fire(i, e); });
}

void World::step() {
  ++frame;
  sound.begin_frame();

  phase_event(Ev::BeginStep);
  phase_alarms();
  phase_timelines();
  phase_joystick_buttons();
  phase_event(Ev::Step);
  phase_motion();
  phase_scene_area();
  phase_collisions();
  phase_event(Ev::EndStep);

  phase_animation();
  update_views();
  phase_draw();
  particles.age();
  run_frame_end();
}

namespace {
// Bit n set when alarm n is counting down: all alarms tested at once, four
// to an instruction where the processor allows.
unsigned counting_alarms(const std::array<int, kAlarmCount>& alarm) {
#if defined(__SSE2__)
  static_assert(kAlarmCount == 12);
  const __m128i zero = _mm_setzero_si128();
  auto four = [&](int from) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(alarm.data() + from));
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(v, zero))));
  };
  return four(0) | four(4) << 4 | four(8) << 8;
#else
  unsigned set = 0;
  for (int n = 0; n < kAlarmCount; ++n) set |= static_cast<unsigned>(alarm[static_cast<size_t>(n)] > 0) << n;
  return set;
#endif
}
}  // namespace

void World::phase_alarms() {
  each_live([&](Instance& inst) {
    Instance* i = &inst;
    unsigned due = counting_alarms(i->alarm);
    while (due) {
      const int n = std::countr_zero(due);
      due &= due - 1;
      int& a = i->alarm[static_cast<size_t>(n)];
      if (--a == 0) {
        a = -1;
        fire(*i, alarm_event(n));
        if (!live(i)) break;  // only a handler can end or freeze it
        // The handler may have set or cleared the alarms still to come.
        due = counting_alarms(i->alarm) & ~((2u << n) - 1);
      }
    }
  });
}

void World::phase_timelines() {
  each_live([&](Instance& inst) {
    Instance* i = &inst;
    if (!i->timeline.running) return;
    const TimelineDef* def = assets.timelines.get(i->timeline.timeline);
    if (!def) {
      i->timeline.running = false;
      return;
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
    if (!live(i)) return;
    TimelineState& t = i->timeline;
    if (t.timeline != before.timeline || t.position != before.position || !t.running) return;
    t.position += t.speed;
    if (t.loop && t.position > def->last_time()) t.position = 0;
  });
}

// The held-button events, button by button, each for every instance in
// instance order. No joystick, no events.
void World::phase_joystick_buttons() {
  if (!input.joy.exists) return;
  for (int n = 1; n <= kJoyButtonEvents; ++n)
    if (input.joy.button[static_cast<size_t>(n)]) phase_event(joy_button_event(n));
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
  // The end counts as reached on arrival, allowing for the rounding of the
  // steps that add up to it.
  constexpr double kArrived = 1e-9;
  const bool forward = p.speed >= 0;
  const bool ended = len <= 0 || (forward ? p.position >= 1 - kArrived : p.position <= kArrived);
  if (ended) {
    PathPoint start = def->at(0), end = def->at(1);
    switch (p.end) {
      case PathEnd::Stop:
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
    if (std::fabs(p.position) < kArrived) p.position = 0;
    if (std::fabs(p.position - 1) < kArrived) p.position = 1;
  }
  PathPoint at = def->at(p.position);
  inst.x = at.x + p.xoffset;
  inst.y = at.y + p.yoffset;
  face_along(*def, p.position, p.speed, inst);
  if (ended) {
    if (p.end == PathEnd::Stop) p.path = -1;
    fire(inst, Ev::PathEnd);
  }
}

void World::phase_motion() {
  each_live([&](Instance& inst) {
    Instance* i = &inst;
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
  });
}

void World::phase_scene_area() {
  each_live([&](Instance& inst) {
    Instance* i = &inst;
    const TypeDef& t = assets.types[i->type];
    if (!t.area_events) return;
    bool wants_views = false;
    for (int n = 0; n < kViewCount; ++n) wants_views |= t.handler(outside_view_event(n)) != nullptr;
    Box b = box_of(*i);
    bool point = !has_mask(*i);
    bool outside = point ? (i->x < 0 || i->x >= scene_w_ || i->y < 0 || i->y >= scene_h_)
                         : (b.right <= 0 || b.left >= scene_w_ || b.bottom <= 0 || b.top >= scene_h_);
    if (outside)
      fire(*i, Ev::OutsideScene);
    else if (!point && (b.left < 0 || b.right > scene_w_ || b.top < 0 || b.bottom > scene_h_))
      fire(*i, Ev::Boundary);
    if (!wants_views || !views_enabled) return;
    for (int n = 0; n < kViewCount && live(i); ++n) {
      const View& v = views[static_cast<size_t>(n)];
      if (!v.visible || !t.handler(outside_view_event(n))) continue;
      b = box_of(*i);
      bool out = point ? (i->x < v.x || i->x >= v.x + v.w || i->y < v.y || i->y >= v.y + v.h)
                       : (b.right <= v.x || b.left >= v.x + v.w || b.bottom <= v.y || b.top >= v.y + v.h);
      if (out) fire(*i, outside_view_event(n));
    }
  });
}

namespace {
bool inside(const Box& b, const Box& area) {
  return b.left >= area.left && b.right <= area.right && b.top >= area.top && b.bottom <= area.bottom;
}
}  // namespace

// Neighbours of the acting instance that some handler of its type names,
// in instance order, from the grid around `box`.
void World::gather_partners(const Instance& a, const TypeDef& t, const Box& area) {
  candidates_.clear();
  grid_.visit_kinds(area, t.partner_kinds, [&](Instance* b) {
    if (b == &a || !live(b)) return;
    if (const uint64_t handlers = assets.types.handlers_for(t, b->type)) candidates_.push_back({b, b->type, handlers});
  });
  auto by_id = [](const Candidate& x, const Candidate& y) { return x.inst->id < y.inst->id; };
  if (candidates_.size() > 16) {
    std::sort(candidates_.begin(), candidates_.end(), by_id);
    return;
  }
  for (size_t k = 1; k < candidates_.size(); ++k)  // a handful as a rule: insertion is cheapest
    for (size_t j = k; j > 0 && by_id(candidates_[j], candidates_[j - 1]); --j) std::swap(candidates_[j], candidates_[j - 1]);
}

void World::phase_collisions() {
  // Neighbours are gathered with a margin and again only when the acting
  // instance leaves the gathered area; the walk goes on by instance number.
  constexpr double kMargin = 8;
  const Registry& types = assets.types;
  auto act = [&](Instance& self) {
    Instance* a = &self;
    if (!has_mask(*a)) return;
    const TypeDef& t = types[a->type];
    if (t.collisions.empty()) return;
    const unsigned gen = a->generation;
    auto still_acting = [&] { return live(a) && a->generation == gen; };
    Box ab = box_of(*a);
    Box area{ab.left - kMargin, ab.top - kMargin, ab.right + kMargin, ab.bottom + kMargin};
    gather_partners(*a, t, area);
    if (candidates_.empty()) return;
    // The handlers some partner met may answer: a handler none of them
    // answers is passed over. Only handlers change types or bring instances
    // back, so the set is taken afresh after each one and each gathering.
    auto applicable = [&] {
      uint64_t any = 0;
      for (const Candidate& cand : candidates_)
        if (live(cand.inst)) any |= cand.inst->type == cand.type ? cand.handlers : types.handlers_for(t, cand.inst->type);
      return any;
    };
    uint64_t any = applicable();
    bool stale = false;
    for (size_t j = 0; j < t.collisions.size() && still_acting(); ++j) {
      if (stale) {
        any = applicable();
        stale = false;
      }
      if (j < Registry::kHandlerBits - 1) {
        // On to the next handler some partner may answer, if any is left.
        const uint64_t ahead = any & (~uint64_t{0} << j);
        if (!ahead) break;
        j = static_cast<size_t>(std::countr_zero(ahead));
        if (j >= t.collisions.size()) break;
      } else if (!((any >> (Registry::kHandlerBits - 1)) & 1u)) {
        break;
      }
      const Handler handler = t.collisions[j].handler;
      for (size_t k = 0; k < candidates_.size() && still_acting();) {
        Candidate& cand = candidates_[k];
        Instance* b = cand.inst;
        if (!live(b)) {
          ++k;
          continue;
        }
        if (b->type != cand.type) {  // changed by a handler: met as what it is now
          cand.type = b->type;
          cand.handlers = types.handlers_for(t, cand.type);
        }
        // Boxes are read at the test: only the handlers move anything here.
        if (!types.handler_applies(t, cand.handlers, j, cand.type) || !ab.overlaps(box_of(*b))) {
          ++k;
          continue;
        }
        const bool solid = b->solid;
        if (solid) {
          a->x = a->xprevious;
          a->y = a->yprevious;
        }
        Ctx c{*this, *a, b, g};
        handler(c);
        stale = true;
        const Box bb = box_of(*b);  // b as the handler left it: nothing else moves it here
        sync_to(*b, bb);
        if (!still_acting()) {
          sync(*a);
          break;
        }
        if (solid) {
          a->x += a->hspeed();
          a->y += a->vspeed();
          ab = box_of(*a);
          if (live(b) && ab.overlaps(bb)) {
            a->x = a->xprevious;
            a->y = a->yprevious;
            ab = box_of(*a);
          }
        } else {
          ab = box_of(*a);
        }
        sync_to(*a, ab);
        if (!inside(ab, area)) {
          // Moved away: gather afresh and go on after the partner just met.
          area = Box{ab.left - kMargin, ab.top - kMargin, ab.right + kMargin, ab.bottom + kMargin};
          const int met = b->id;
          gather_partners(*a, t, area);
          stale = true;
          k = static_cast<size_t>(std::upper_bound(candidates_.begin(), candidates_.end(), met,
                                                   [](int id, const Candidate& i) { return id < i.inst->id; }) -
                                  candidates_.begin());
          continue;
        }
        ++k;
      }
    }
  };
  // The weapon rule: a weapon kind's reaction to a partner runs before that
  // partner's own handler for the kind. The kinds act first, so a partner
  // answering the kind meets the table's outcome (a large enemy a slash has
  // already killed does not spend the weapon first), whatever instance was
  // made earlier. Within each walk the order stays by instance number.
  // Both walks cover the instances the phase began with.
  if (!types.any_acts_first()) {
    each_live(act);
    return;
  }
  const size_t n = order_.size();
  const unsigned epoch = order_epoch_;
  for (const bool first : {true, false})
    for (size_t k = 0; k < n && epoch == order_epoch_; ++k) {
      Instance* i = order_[k];
      if (live(i) && types[i->type].first_in_collisions == first) act(*i);
    }
}

void World::phase_animation() {
  each_live([&](Instance& inst) {
    Instance* i = &inst;
    if (!assets.sprites.valid(i->sprite)) return;
    int frames = std::max(1, assets.sprites[i->sprite].frames);
    i->image_index += i->image_speed;
    if (i->image_index >= frames) {
      i->image_index -= frames;  // the usual case: just past the last frame
      if (i->image_index >= frames) i->image_index = std::fmod(i->image_index, frames);
      fire(*i, Ev::AnimationEnd);
    } else if (i->image_index < 0) {
      i->image_index = std::fmod(i->image_index, frames) + frames;
      if (i->image_index >= frames) i->image_index = 0;
      fire(*i, Ev::AnimationEnd);
    }
  });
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
  update_draw_order();
  for (Instance* i : draw_order_) {
    if (!live(i) || !i->visible) continue;
    if (assets.types[i->type].handler(Ev::Draw))
      fire(*i, Ev::Draw);
    else if (assets.sprites.valid(i->sprite))
      draw.sprite(i->sprite, i->image_index, i->x, i->y, i->image_xscale, i->image_yscale, i->image_angle,
                  i->image_blend, i->image_alpha);
  }
  layers(true);
}

// Deepest first, then instance order. The order holds every instance alive
// (hidden and inactive ones are passed over when drawing) and is kept from
// frame to frame: newcomers join at the end, and it is mended by insertion,
// which costs little while depths rarely change.
void World::update_draw_order() {
  auto depth = [](const Instance* i) { return i->depth == i->depth ? i->depth : 0.0; };  // not a number: 0
  auto before = [&](const Instance* a, const Instance* b) {
    return depth(a) > depth(b) || (depth(a) == depth(b) && a->id < b->id);
  };
  size_t out_of_place = 0;
  if (draw_order_stale_) {
    draw_order_.clear();
    for (Instance* i : order_)
      if (i->alive) draw_order_.push_back(i);
    out_of_place = draw_order_.size();
    draw_order_stale_ = false;
  } else {
    size_t keep = 0;
    for (Instance* i : draw_order_)
      if (i->alive) {
        if (keep > 0 && before(i, draw_order_[keep - 1])) ++out_of_place;
        draw_order_[keep++] = i;
      }
    draw_order_.resize(keep);
    // Newcomers: the instance list ends with them, in id order.
    size_t first_new = order_.size();
    while (first_new > 0 && order_[first_new - 1]->id > draw_seen_id_) --first_new;
    for (size_t k = first_new; k < order_.size(); ++k) {
      Instance* i = order_[k];
      if (!i->alive) continue;
      if (!draw_order_.empty() && before(i, draw_order_.back())) ++out_of_place;
      draw_order_.push_back(i);
    }
  }
  draw_seen_id_ = order_.empty() ? draw_seen_id_ : std::max(draw_seen_id_, order_.back()->id);
  if (out_of_place == 0) return;
  if (out_of_place > 64) {  // many depths changed at once: a full sort is cheaper than mending
    std::sort(draw_order_.begin(), draw_order_.end(), before);
    return;
  }
  for (size_t k = 1; k < draw_order_.size(); ++k) {
    Instance* i = draw_order_[k];
    size_t j = k;
    while (j > 0 && before(i, draw_order_[j - 1])) {
      draw_order_[j] = draw_order_[j - 1];
      --j;
    }
    draw_order_[j] = i;
  }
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
    dead_types_.push_back(i->type);
    grid_.unfile(*i);
    free_slots_.push_back(i->slot);
  }
  order_.resize(keep);
  ++order_epoch_;
  // Each type's list is swept once, however many of it died.
  std::sort(dead_types_.begin(), dead_types_.end());
  dead_types_.erase(std::unique(dead_types_.begin(), dead_types_.end()), dead_types_.end());
  for (int type : dead_types_) {
    auto& list = by_type_[static_cast<size_t>(type)];
    list.erase(std::remove_if(list.begin(), list.end(), [](const Instance* i) { return !i->alive; }), list.end());
  }
  dead_types_.clear();
  // Freed slots are taken again by new instances: the draw order lets go of them first.
  draw_order_.erase(std::remove_if(draw_order_.begin(), draw_order_.end(), [](const Instance* i) { return !i->alive; }),
                    draw_order_.end());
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
