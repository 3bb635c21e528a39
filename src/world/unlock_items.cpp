#include "world/unlock_items.hpp"

#include "player/objects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

namespace bp = body_partner;

constexpr double kFallSpeed = 8;

struct UnlockItem {
  int number;
  const char* name;
  const char* sprite;
  bool falls;
};

constexpr UnlockItem kUnlockItems[] = {
    {bp::STAFFSPOT, "STAFFSPOT", "unlockspot", false},
    {bp::SABRESPOT, "SABRESPOT", "unlockspot", false},
    {bp::AREOSITEM, "AREOSITEM", "unlockitem", false},
    {bp::RAVENFELLITEM, "RAVENFELLITEM", "unlockitem", false},
    {bp::GETEMERALDKING, "GETEMERALDKING", "unlockitem", false},
    {bp::UREKALTITEM, "UREKALTITEM", "unlockitem", false},
    {bp::STAFFOUREK, "STAFFOUREK", "unlockstaff", true},
    {bp::SENTRYSABRE, "SENTRYSABRE", "unlocksabre", true},
    {bp::CMOON, "CMOON", "unlockmoon", false},
};

void fall_create(Ctx& c) { c.self.set_motion(270, kFallSpeed); }
void land(Ctx& c) {
  if (c.self.vspeed() > 0) c.self.set_speed(0);
}
// Something that falls past every floor is gone for good.
void gone_below(Ctx& c) {
  if (c.self.y > c.w.scene_height()) c.w.destroy(c.self);
}

}  // namespace

void install_unlock_items(Assets& assets) {
  for (const UnlockItem& u : kUnlockItems) {
    TypeBuilder t = assets.types.define(u.number, u.name).sprite(u.sprite);
    if (!u.falls) continue;
    t.on(Ev::Create, fall_create)
        .on(Ev::OutsideScene, gone_below)
        .collide(obj::MAINFLOOR, land)
        .collide(obj::MAINFLOORSOLID, land);
  }
}

}  // namespace veldra
