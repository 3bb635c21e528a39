#include "stage/platforms.hpp"

#include <algorithm>
#include <string_view>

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
constexpr std::string_view kRaftNonStarters[] = {"BLOODGORE", "BLOODGOREALT", "JOSHUA", "JOSHUAALT"};

// The other 42 warrior forms of the index table start the raft; the body
// itself, the slash forms and the battle avatars are none of them.
bool starts_raft(int type) {
  const int index = warrior_index_of(type);
  if (index < 0) return false;
  return std::find(std::begin(kRaftNonStarters), std::end(kRaftNonStarters), kWarriorIndex[index].name) ==
         std::end(kRaftNonStarters);
}

// Every step a starter touches it, the raft goes right at 6 (so a ridden raft
// passes its markers).
void raft_touched(Ctx& c) {
  if (starts_raft(c.other->type)) c.self.set_motion(0, 6);
}

// One row per platform (nullptr: no handler). All but the raft count as
// MOVINGFLOOR, so the warriors ride them; the warriors' own handlers name the raft.
struct PlatformRow {
  int number;
  const char* name;
  const char* sprite;
  int parent;
  Handler create;
  Handler at_left_mark;
  Handler at_right_mark;
  Handler outside_scene;
  Handler on_warrior;
};

constexpr PlatformRow kPlatforms[] = {
    {obj::HMOVLIGHTFLOOR, "HMOVLIGHTFLOOR", "hmovlightfloor", obj::MOVINGFLOOR, hmov_create, reverse_h, reverse_h,
     nullptr, nullptr},
    {obj::ICEEMOVPLATFORM, "ICEEMOVPLATFORM", "iceplatform", obj::MOVINGFLOOR, ice_create, ice_turn_left,
     ice_turn_right, nullptr, nullptr},
    {obj::VMOVLIGHTFLOOR, "VMOVLIGHTFLOOR", "hmovlightfloor", obj::MOVINGFLOOR, vmov_light_create, nullptr, nullptr,
     wrap_vertically, nullptr},
    {obj::VERTGLACIER, "VERTGLACIER", "glacierfloor", obj::MOVINGFLOOR, nullptr, nullptr, nullptr, wrap_vertically, nullptr},
    {obj::VMOVINGFLOOR, "VMOVINGFLOOR", "movingfloor", obj::MOVINGFLOOR, vmov_create, nullptr, nullptr, nullptr, nullptr},
    {obj::RIVERMOVINGFLOOR, "RIVERMOVINGFLOOR", "raft", kNoType, nullptr, reverse_h, reverse_h, nullptr,
     raft_touched},
};

}  // namespace

void install_platforms(Assets& assets) {
  for (const PlatformRow& row : kPlatforms) {
    TypeBuilder b = assets.types.define(row.number, row.name).sprite(row.sprite);
    if (row.parent != kNoType) b.parent(row.parent);
    if (row.create) b.on(Ev::Create, row.create);
    if (row.at_left_mark) b.collide(obj::TURNLEFTMARK, row.at_left_mark);
    if (row.at_right_mark) b.collide(obj::TURNRIGHTMARK, row.at_right_mark);
    if (row.outside_scene) b.on(Ev::OutsideScene, row.outside_scene);
    if (row.on_warrior) b.collide(obj::PLAYERDUMMY, row.on_warrior);
  }
}

}  // namespace veldra
