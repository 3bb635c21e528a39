#pragma once
// A small stage for the body and movement tests: the body and warriors, the
// floors, platforms and creatures, the hit and display objects, the phoenix
// balls and the unlock pickups, with sprites of known sizes. The warrior is
// 32 x 64 with its origin at its feet; floors have theirs at the top-left.
#include <string>
#include <vector>

#include "enemies/enemy_kinds.hpp"
#include "player/body.hpp"
#include "player/hits_and_display.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/floors.hpp"
#include "support/test_world.hpp"
#include "weapons/objects.hpp"
#include "weapons/thrown_rows.hpp"
#include "world/unlock_items.hpp"

namespace veldra::test {

inline constexpr const char* kWarriorSprites[] = {
    "mercilessR",     "mercilessL",       "mercilesswalkR",    "mercilesswalkL",     "mercilessflipR",
    "mercilessflipL", "mercilessclimb",   "mercilessshootR",   "mercilessshootL",    "mercilessRAlt",
    "mercilessLAlt",  "mercilessRwalkalt", "mercilessLwalkalt", "mercilessaltflipR", "mercilessaltflipL",
    "mercilessaltclimb", "mercilessshootRalt", "mercilessshootLalt"};

// The kinds have no sprite of their own: the tests meet one plain 32 x 32
// member of each, as scenes place members.
inline constexpr int kEnemyKinds[] = {358, 359, 360, 361, 322};
inline constexpr int kKindMemberBase = 30000;
inline constexpr int kind_member(int kind) { return kKindMemberBase + kind; }

struct PlayWorld : TestWorld {
  PlayWorld() {
    for (const char* s : kWarriorSprites) warrior_sprite(s);
    warrior_sprite("playerdummy");
    sprite("mainfloor", 32, 16);
    sprite("mainfloorsolid", 32, 32);
    sprite("ledgefloor", 32, 8);
    sprite("ledgefloortwo", 32, 8);
    sprite("movingfloor", 96, 16);
    sprite("hmovlightfloor", 96, 16);
    sprite("iceplatform", 96, 16);
    sprite("glacierfloor", 96, 16);
    sprite("raft", 128, 16);
    sprite("turtlegodR", 96, 32);
    sprite("moondinoR", 96, 48);
    sprite("turnmark", 4, 64);
    sprite("climbzone", 32, 32);
    sprite("springpad", 32, 16);
    sprite("waterzone", 32, 32);
    sprite("jadefloor", 64, 16);
    sprite("phoenixballR", 16, 16, 8, 8);
    sprite("enemy", 32, 32);
    install_hits_and_display(assets);
    install_body_and_warriors(assets);
    install_floors(assets);
    define_thrown_rows(assets, {obj::WEAPONphoenixballR, obj::WEAPONphoenixballL});
    install_unlock_items(assets);
    install_enemy_kinds(assets);
    for (int kind : kEnemyKinds) type(kind_member(kind), "MEMBER" + std::to_string(kind)).parent(kind).sprite("enemy");
  }

  // The first warrior's slash animations, sized like the warrior, and its marks.
  void slash_sprites(int frames) {
    for (const char* name : {"mercilessslashR", "mercilessslashL", "mercilessaltslashR", "mercilessaltslashL"}) {
      SpriteInfo s;
      s.name = name;
      s.width = 32, s.height = 64, s.xorigin = 16, s.yorigin = 64, s.frames = frames;
      s.bbox_left = 8, s.bbox_top = 4, s.bbox_right = 23, s.bbox_bottom = 63;
      assets.sprites.add(s);
    }
    for (const char* s : {"mercmarkR", "mercmarkL", "altmercmarkR", "altmercmarkL"}) sprite(s, 40, 52, 0, 26);
  }

  void warrior_sprite(const std::string& name) {
    SpriteInfo s;
    s.name = name;
    s.width = 32;
    s.height = 64;
    s.xorigin = 16;
    s.yorigin = 64;
    s.bbox_left = 8;
    s.bbox_top = 4;
    s.bbox_right = 23;
    s.bbox_bottom = 63;
    assets.sprites.add(s);
  }

  // A scene with the given instances; the body is turned into the warrior of `pone` at its start.
  World& play(std::vector<PlacedInstance> instances, double pone = 0, double width = 2000, double height = 1000) {
    SceneDef s;
    s.name = "PLAYSTAGE";
    s.width = width;
    s.height = height;
    s.instances = std::move(instances);
    if (!assets.types.finalized()) assets.types.finalize();
    assets.scenes.add(std::move(s));
    world = std::make_unique<World>(assets, 1);
    world->input.pad[0].connected = true;
    world->g.pone = pone;
    world->start_scene("PLAYSTAGE");
    return *world;
  }

  Instance& warrior() { return *w().first(obj::PLAYERDUMMY); }
  PadState& pad() { return w().input.pad[0]; }
  Instance* first(int type) { return w().first(type); }
  bool heard(const std::string& sound) const {
    for (const auto& r : world->sound.this_frame())
      if (r.op == SoundOp::Play && r.name == sound) return true;
    return false;
  }
};

}  // namespace veldra::test
