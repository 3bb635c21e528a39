// The floor kinds, markers, zones and waters (no code of their own: whoever
// touches them gives them their effect) and the floor pieces that have code.
#include "stage/floors.hpp"

#include "player/objects.hpp"
#include "stage/creatures.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"
#include "stage/platforms.hpp"

namespace veldra {

namespace {

// One floor, marker, zone or water that needs nothing beyond its registration. Adding such a kind
// takes an object number and a row here.
struct PlainKind {
  int number;
  const char* name;
  // May be shared between rows: several solid floors use "mainfloorsolid", so a change to that
  // sprite reaches all of them.
  const char* sprite;
  bool solid;
  // Hiding a kind does not take it out of collisions: the turn markers are invisible, yet
  // creatures turn on touching them.
  bool visible;
};

// Only the solid floors are solid (the barrels' and the shatter floor are
// solid too, as the barrels move down to contact on them); markers, the
// combo-break zone and the spike, acid and bouncing floors (masks laid over a
// visible floor) are invisible.
constexpr PlainKind kPlainKinds[] = {
    {obj::MAINFLOOR, "MAINFLOOR", "mainfloor", false, true},
    {obj::MAINFLOORSOLID, "MAINFLOORSOLID", "mainfloorsolid", true, true},
    {obj::LEDGEFLOOR, "LEDGEFLOOR", "ledgefloor", false, true},
    {obj::LEDGEFLOORTWO, "LEDGEFLOORTWO", "ledgefloortwo", false, true},
    {obj::LEDGEFLOORTHREE, "LEDGEFLOORTHREE", "ledgefloor", false, true},
    {obj::COMBOBREAKZONE, "COMBOBREAKZONE", "zonemask", false, false},
    {obj::MOVINGFLOOR, "MOVINGFLOOR", "movingfloor", false, true},
    {obj::GLACIEROBJ, "GLACIEROBJ", "glacierfloor", false, true},
    {obj::MAINFLOORFLAT, "MAINFLOORFLAT", "mainfloor", false, true},
    {obj::BARRELFLOOR, "BARRELFLOOR", "mainfloorsolid", true, true},
    {obj::BOSSFLOOR, "BOSSFLOOR", "mainfloorsolid", true, true},
    {obj::FLOOR143, "FLOOR143", "mainfloorsolid", true, true},
    {obj::FLOOR41, "FLOOR41", "throneroadfloor", false, true},
    {obj::FIERYLEDGE, "FIERYLEDGE", "fieryledge", false, true},
    {obj::SHATTERFLOOR, "SHATTERFLOOR", "mainfloorsolid", true, true},
    {obj::ICEMANFLOOR, "ICEMANFLOOR", "mainfloorsolid", true, true},
    {obj::THRONEFLOOR, "THRONEFLOOR", "mainfloorsolid", true, true},
    {obj::BEASTFLOOR, "BEASTFLOOR", "mainfloorsolid", true, true},
    {obj::EMERALDSPIKEFLOOR, "EMERALDSPIKEFLOOR", "zonemask", false, false},
    {obj::BUBBLESPIKEFLOOR, "BUBBLESPIKEFLOOR", "zonemask", false, false},
    {obj::UNDERSPIKEFLOOR, "UNDERSPIKEFLOOR", "zonemask", false, false},
    {obj::ACIDFLOOR, "ACIDFLOOR", "zonemask", false, false},
    {obj::BOUNCESURFACE, "BOUNCESURFACE", "zonemask", false, false},
    {obj::TURNLEFTMARK, "TURNLEFTMARK", "turnmark", false, false},
    {obj::TURNRIGHTMARK, "TURNRIGHTMARK", "turnmark", false, false},
    {obj::ENEMYWALL, "ENEMYWALL", "turnmark", false, false},
    {obj::STOPMARKER, "STOPMARKER", "turnmark", false, false},
    {obj::SMASHSTOPMARK, "SMASHSTOPMARK", "turnmark", false, false},
    {obj::GRAVITYUPZONE, "GRAVITYUPZONE", "gravityupzone", false, true},
    {obj::CLIMBZONE, "CLIMBZONE", "climbzone", false, true},
    {obj::SPRINGPAD, "SPRINGPAD", "springpad", false, true},
    {obj::WATERICEE, "WATERICEE", "waterzone", false, true},
    {obj::REDWATERS, "REDWATERS", "redwaterzone", false, true},
    {obj::GODWATERS, "GODWATERS", "waterzone", false, true},
    {obj::FALLOBLOOD, "FALLOBLOOD", "redwaterzone", false, true},
};

// Nothing here restores the first sprite, so the floor stays changed after the first touch, and
// later touches set the same sprite again.
void purple_touched(Ctx& c) { c.w.set_sprite(c.self, "purplefloorone"); }

// The look is drawn once at creation; if the draw fails, the sprite from the registration stays.
void big_green_create(Ctx& c) {
  if (c.w.rng.chance(2)) c.w.set_sprite(c.self, "bigreenyfloortwo");
}

// The static makes the name lookup happen once, on the first call; later calls reuse the key.
int mefall_key() {
  static const int key = var_key("mefall");
  return key;
}
void jade_create(Ctx& c) { c.self.set_var(mefall_key(), 0); }
// Counts steps of contact, not landings, and the count is not reset when the warrior leaves: 12
// steps on the floor and 8 more on a later visit make 20.
void jade_touched(Ctx& c) { c.self.var_ref(mefall_key()) += 1; }
// Runs at the end of the step and starts the fall when the count stands at 20. The motion then
// persists, so it need not be set again as the count grows.
void jade_end_step(Ctx& c) {
  if (c.self.var(mefall_key()) == 20) c.self.set_motion(270, 15);
}

// The explosion is found by name and skipped if that type is not defined, but the block is removed
// either way. It is created first, at the position of the block.
void ice_bombed(Ctx& c) {
  if (int t = c.w.types().number_of("PURPLEXPLOTOPLAYER"); t != kNoType) c.w.create(t, c.self.x, c.self.y);
  c.w.destroy(c.self);
}
void ice_pushed(Ctx& c) { c.self.set_motion(270, 8); }

// Acts on the toucher, not on the rock. Setting the whole motion replaces any sideways speed, so a
// warrior running into the rock drops straight down at 8.
void push_down_warrior(Ctx& c) { c.other->set_motion(270, 8); }
void push_down_slash_left(Ctx& c) { c.other->set_motion(270, 8); }
// Slower than the other two: the right slash is pushed down at 6 instead of 8.
void push_down_slash_right(Ctx& c) { c.other->set_motion(270, 6); }

// Only the vertical part is reversed: a warrior falling at 9 leaves at 9 upward and keeps his
// horizontal speed. One with no vertical speed is unaffected.
void bounce_warrior(Ctx& c) { c.other->set_vspeed(-c.other->vspeed()); }

// Picks a speed from 16 to 20 and a side, then adds that to the current motion instead of
// replacing it.
void rubble_create(Ctx& c) {
  double speed = c.w.rng.range(16, 20);
  c.self.add_motion(c.w.rng.chance(2) ? 0 : 180, speed);
}
// Contact costs the rubble only: this handler neither changes the warrior nor touches the score.
void rubble_touched(Ctx& c) {
  c.w.burst(BurstKind::Smoke, BurstSize::Medium, bgr(64, 0, 128), c.self.x, c.self.y, true);
  c.w.destroy(c.self);
}

void install_plain_kinds(Registry& t) {
  for (const PlainKind& k : kPlainKinds) t.define(k.number, k.name).sprite(k.sprite).solid(k.solid).visible(k.visible);
}

// The floor pieces count as the floor kind they look like, so the warriors
// stand on them: the collapsing, green and desert floors are jump-through,
// the purple floor and the ice block solid.
void install_floor_pieces(Registry& t) {
  t.define(obj::PURPLEFLOORSOLID, "PURPLEFLOORSOLID")
      .parent(obj::MAINFLOORSOLID)
      .sprite("purplefloor")
      .solid()
      .collide(obj::PLAYERDUMMY, purple_touched);
  t.define(obj::BIGGREENMAIN, "BIGGREENMAIN").parent(obj::MAINFLOOR).sprite("bigreenyfloor").on(Ev::Create, big_green_create);
  // The three handlers work on one counter: Create must set it to 0 before contacts raise it and
  // EndStep compares it. Once the floor has fallen out of the scene it is destroyed.
  t.define(obj::JADEFLOOROBJ, "JADEFLOOROBJ")
      .parent(obj::MAINFLOOR)
      .sprite("jadefloor")
      .on(Ev::Create, jade_create)
      .on(Ev::EndStep, jade_end_step)
      .on(Ev::OutsideScene, destroy_self)
      .collide(obj::PLAYERDUMMY, jade_touched);
  t.define(obj::SOLIDICE, "SOLIDICE")
      .parent(obj::MAINFLOORSOLID)
      .sprite("solidice")
      .solid()
      .collide(floor_partner::BOMBFUSER, ice_bombed)
      .collide(stage::ICESPIKEFALL, ice_pushed);
  // Has no floor parent, so it does not count as a floor kind; what it does to others comes from
  // these collision handlers. The same goes for the dungeon block and the rubble.
  t.define(obj::ROCBLU, "ROCBLU")
      .sprite("rocblu")
      .collide(obj::PLAYERDUMMY, push_down_warrior)
      .collide(obj::MERCILESSSLASHL, push_down_slash_left)
      .collide(obj::MERCILESSSLASHR, push_down_slash_right);
  t.define(obj::DUNGEONDBLOC, "DUNGEONDBLOC").sprite("dungeonblock").collide(obj::PLAYERDUMMY, bounce_warrior);
  t.define(obj::DESERTBREAK, "DESERTBREAK").parent(obj::MAINFLOOR).sprite("desertbreak").on(Ev::OutsideScene, destroy_self);
  t.define(obj::RUBBLEMOVING, "RUBBLEMOVING")
      .sprite("rubblemoving")
      .on(Ev::Create, rubble_create)
      .collide(obj::PLAYERDUMMY, rubble_touched);
}

}  // namespace

// The plain kinds go first, so MAINFLOOR and MAINFLOORSOLID are already defined when the floor
// pieces name them as parents. Platforms and creatures are installed from here too, so a caller
// needs only this one call for all four groups.
void install_floors(Assets& assets) {
  install_plain_kinds(assets.types);
  install_floor_pieces(assets.types);
  install_platforms(assets);
  install_creatures(assets);
}

}  // namespace veldra
