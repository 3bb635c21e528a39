// Collision boxes and the position tests, all served by the grid.
#include <algorithm>
#include <cmath>

#include "engine/world.hpp"

namespace veldra {

namespace {
bool live(const Instance* i) { return i->alive && i->active; }
// The lowest id wins, so the answer does not depend on the order in which the grid lists its
// candidates. Only a may be null.
Instance* earliest(Instance* a, Instance* b) { return !a || b->id < a->id ? b : a; }
}  // namespace

void World::refile(Instance& inst) {
  // A dead or maskless instance must leave the grid, or queries would go on finding it.
  if (!inst.alive || !has_mask(inst)) {
    grid_.unfile(inst);
    return;
  }
  grid_.file(inst, box_of(inst));
}

// Empties out first, so one buffer can serve query after query. The grid yields candidates only:
// callers still test the exact boxes.
void World::gather(const Box& box, std::vector<Instance*>& out) {
  out.clear();
  grid_.query(box, out);
}

bool World::place_free(const Instance& inst, double x, double y) {
  // Without a mask nothing can collide, so every place is free.
  if (!has_mask(inst)) return true;
  const Box b = box_at(inst, x, y);
  // Tests against the solids' current boxes and leaves out inst itself, which would otherwise
  // block its own small moves.
  return !grid_.visit(b, [&](Instance* o) { return o != &inst && o->solid && live(o) && box_of(*o).overlaps(b); });
}

bool World::place_meeting(const Instance& inst, double x, double y, int type) {
  return instance_place(inst, x, y, type) != nullptr;
}

Instance* World::instance_place(const Instance& inst, double x, double y, int type) {
  if (!has_mask(inst)) return nullptr;
  Box b = box_at(inst, x, y);
  // The buffer is shared with instance_position and position_free, so none of them may be called
  // while this loop still reads it.
  auto& near = query_buf_;
  gather(b, near);
  Instance* found = nullptr;
  for (Instance* o : near)
    if (o != &inst && live(o) && assets.types.is_a(o->type, type) && box_of(*o).overlaps(b)) found = earliest(found, o);
  return found;
}

Instance* World::instance_position(double px, double py, int type) {
  auto& near = query_buf_;
  // A point is asked for as a box without width or height; contains then decides.
  gather(Box{px, py, px, py}, near);
  Instance* found = nullptr;
  for (Instance* o : near)
    if (live(o) && assets.types.is_a(o->type, type) && box_of(*o).contains(px, py)) found = earliest(found, o);
  return found;
}

bool World::position_free(double px, double py) {
  auto& near = query_buf_;
  gather(Box{px, py, px, py}, near);
  for (Instance* o : near)
    if (o->solid && live(o) && box_of(*o).contains(px, py)) return false;
  return true;
}

void World::move_contact_solid(Instance& inst, double direction, double max_dist) {
  // A distance of 0 or less stands for the default reach of 1000 pixels.
  if (max_dist <= 0) max_dist = 1000;
  direction = Motion::normalise_degrees(direction);
  const bool masked = has_mask(inst);
  // Along an axis the contact distance is exact: the nearest solid face in
  // the swept box, which holds the start box too.
  enum Axis { kRight, kUp, kLeft, kDown, kNone };
  const Axis axis = direction == 270 ? kDown : direction == 0 ? kRight : direction == 180 ? kLeft
                  : direction == 90  ? kUp   : kNone;
  if (axis != kNone) {
    // One grid visit replaces the pixel steps used for slanted directions: the box is stretched by
    // max_dist along the axis, and the smallest gap to a solid in it becomes the travel.
    const Box b = box_of(inst);
    Box swept = b;
    switch (axis) {
      case kRight: swept.right += max_dist; break;
      case kUp: swept.top -= max_dist; break;
      case kLeft: swept.left -= max_dist; break;
      default: swept.bottom += max_dist; break;
    }
    double travel = max_dist;
    const bool blocked = grid_.visit(swept, [&](Instance* o) {
      if (o == &inst || !o->solid || !live(o)) return false;
      Box ob = box_of(*o);
      if (masked && ob.overlaps(b)) return true;  // starts in contact with a solid: no move
      if (!ob.overlaps(swept)) return false;
      double gap;
      switch (axis) {
        case kRight: gap = ob.left - b.right; break;
        case kUp: gap = b.top - ob.bottom; break;
        case kLeft: gap = b.left - ob.right; break;
        default: gap = ob.top - b.bottom; break;
      }
      // Falling with the bottom at 100 and max_dist 50, a solid whose top is at 112 leaves a
      // travel of 12. The clamp to 0 keeps a negative gap from moving inst backwards.
      travel = std::min(travel, std::max(0.0, gap));
      return false;
    });
    if (blocked) return;
    switch (axis) {
      case kRight: inst.x += travel; break;
      case kUp: inst.y -= travel; break;
      case kLeft: inst.x -= travel; break;
      default: inst.y += travel; break;
    }
    // Not moved, like blocked: left as filed, for whoever moved it last to sync
    // (a handler's caller does). Resting on a floor is the usual case.
    if (travel != 0) sync(inst);
    return;
  }
  // Starting inside a solid means no move, as on the axes.
  if (!place_free(inst, inst.x, inst.y)) return;
  double r = direction * M_PI / 180.0;
  double dx = std::cos(r), dy = -std::sin(r);
  double moved = 0;
  while (moved < max_dist) {
    // The last step is shortened to end on max_dist: 2.5 is walked as 1, 1 and 0.5.
    double step = std::min(1.0, max_dist - moved);
    if (!place_free(inst, inst.x + dx * step, inst.y + dy * step)) {
      // Close the last sub-pixel gap so the box rests against the solid.
      double lo = 0, hi = step;
      // lo is a free distance throughout and hi a blocked one. Ten halvings of at most one pixel
      // leave them less than 0.001 apart, and lo is the one used.
      for (int k = 0; k < 10; ++k) {
        double mid = (lo + hi) / 2;
        if (place_free(inst, inst.x + dx * mid, inst.y + dy * mid)) lo = mid; else hi = mid;
      }
      inst.x += dx * lo;
      inst.y += dy * lo;
      break;
    }
    inst.x += dx * step;
    inst.y += dy * step;
    moved += step;
  }
  sync(inst);
}

void World::move_outside_solid(Instance& inst, double direction, double max_dist) {
  if (max_dist <= 0) max_dist = 1000;
  double r = Motion::normalise_degrees(direction) * M_PI / 180.0;
  double dx = std::cos(r), dy = -std::sin(r);
  // Goes one pixel at a time and stops at the first free place, or when max_dist is used up, which
  // can leave inst still inside a solid. place_free takes the position as arguments and skips
  // inst, so one sync at the end is enough.
  for (double moved = 0; moved < max_dist && !place_free(inst, inst.x, inst.y); moved += 1) {
    inst.x += dx;
    inst.y += dy;
  }
  sync(inst);
}

void World::move_towards_point(Instance& inst, double x, double y, double speed) {
  double dx = x - inst.x, dy = y - inst.y;
  if (dx == 0 && dy == 0) {
    // Already there: the speed drops to 0 and the direction is kept.
    inst.set_speed(0);
    return;
  }
  double dir;
  // On the axes the angle is set exactly, without rounding from atan2, so set_motion gives a
  // component of exactly 0. A negative angle from atan2 is normalised there too.
  if (dy == 0) dir = dx > 0 ? 0 : 180;
  else if (dx == 0) dir = dy < 0 ? 90 : 270;
  else dir = std::atan2(-dy, dx) * 180.0 / M_PI;
  inst.set_motion(dir, speed);
}

void World::move_bounce_solid(Instance& inst) {
  double h = inst.hspeed(), v = inst.vspeed();
  // Each axis is tried alone from the current position, so a wall to the side turns h and leaves
  // v. Only the motion changes here, not the position.
  if (!place_free(inst, inst.x + h, inst.y)) h = -h;
  if (!place_free(inst, inst.x, inst.y + v)) v = -v;
  inst.set_components(h, v);
}

void World::move_wrap(Instance& inst, bool horizontal, bool vertical, double margin) {
  if (horizontal) {
    // With a width of 640 and a margin of 16, x lives in [-16, 656): -17 comes back at 655, and
    // 656 at -16. One call shifts by one span at most.
    if (inst.x < -margin) inst.x += scene_w_ + 2 * margin;
    else if (inst.x >= scene_w_ + margin) inst.x -= scene_w_ + 2 * margin;
  }
  if (vertical) {
    if (inst.y < -margin) inst.y += scene_h_ + 2 * margin;
    else if (inst.y >= scene_h_ + margin) inst.y -= scene_h_ + 2 * margin;
  }
  sync(inst);
}

}  // namespace veldra
