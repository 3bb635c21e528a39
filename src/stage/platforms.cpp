#include "stage/platforms.hpp"

#include "player/objects.hpp"
#include "player/warrior_index.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

void reverse_h(Ctx& c) { c.self.set_hspeed(-c.self.hspeed()); }
void wrap_vertically(Ctx& c) { c.w.move_wrap(c.self, false, true, 0); }

void hmov_create(Ctx& c) { c.self.set_hspeed(6.5); }

void ice_create(Ctx& c) { c.self.set_hspeed(6); }
void ice_turn_left(Ctx& c) { c.self.set_hspeed(-6); }
void ice_turn_right(Ctx& c) { c.self.set_hspeed(6); }

void vmov_light_create(Ctx& c) { c.self.add_motion(270, c.w.rng.range(16, 20)); }
void vmov_create(Ctx& c) { c.self.set_motion(90, 10); }

// The four warrior forms that stand on a raft without starting it.
constexpr int kRaftNonStarters[] = {1437, 1440, 1443, 1446};  // BLOODGORE, BLOODGOREALT, JOSHUA, JOSHUAALT

// Every step one of the other 42 warrior forms touches it, the raft goes
// right at 6; the body itself, slash forms and avatars start nothing.
bool starts_raft(int type) {
  if (warrior_index_of(type) < 0) return false;
  for (int n : kRaftNonStarters)
    if (n == type) return false;
  return true;
}

void raft_touched(Ctx& c) {
  if (starts_raft(c.other->type)) c.self.set_motion(0, 6);
}

}  // namespace

void install_platforms(Assets& assets) {
  auto& t = assets.types;
  // The platforms count as MOVINGFLOOR, so the warriors ride every one of them.
  t.define(obj::HMOVLIGHTFLOOR, "HMOVLIGHTFLOOR")
      .parent(obj::MOVINGFLOOR)
      .sprite("hmovlightfloor")
      .on(Ev::Create, hmov_create)
      .collide(obj::TURNLEFTMARK, reverse_h)
      .collide(obj::TURNRIGHTMARK, reverse_h);
  t.define(obj::ICEEMOVPLATFORM, "ICEEMOVPLATFORM")
      .parent(obj::MOVINGFLOOR)
      .sprite("iceplatform")
      .on(Ev::Create, ice_create)
      .collide(obj::TURNLEFTMARK, ice_turn_left)
      .collide(obj::TURNRIGHTMARK, ice_turn_right);
  t.define(obj::VMOVLIGHTFLOOR, "VMOVLIGHTFLOOR")
      .parent(obj::MOVINGFLOOR)
      .sprite("hmovlightfloor")
      .on(Ev::Create, vmov_light_create)
      .on(Ev::OutsideScene, wrap_vertically);
  t.define(obj::VERTGLACIER, "VERTGLACIER")
      .parent(obj::MOVINGFLOOR)
      .sprite("glacierfloor")
      .on(Ev::OutsideScene, wrap_vertically);
  t.define(obj::VMOVINGFLOOR, "VMOVINGFLOOR").parent(obj::MOVINGFLOOR).sprite("movingfloor").on(Ev::Create, vmov_create);
  t.define(obj::RIVERMOVINGFLOOR, "RIVERMOVINGFLOOR")
      .sprite("raft")
      .collide(obj::TURNLEFTMARK, reverse_h)
      .collide(obj::TURNRIGHTMARK, reverse_h)
      .collide(obj::PLAYERDUMMY, raft_touched);
}

}  // namespace veldra
