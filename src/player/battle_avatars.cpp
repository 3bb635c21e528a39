// The battle avatars' own handlers. What they share with the first warrior
// (walking, jumping, riding, throwing, slashing) is the warrior machinery read
// through their rows; here is only where they differ: no player body behind
// them, their own landings and pickups, the trades of blows, and leaving the
// scene for the cutscene.
#include "player/battle_avatars.hpp"

#include <array>

#include "enemies/objects.hpp"
#include "player/battle_rows.hpp"
#include "player/coins.hpp"
#include "player/combo.hpp"
#include "player/items.hpp"
#include "player/objects.hpp"
#include "player/slash.hpp"
#include "player/warrior.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"

namespace veldra {

namespace {

constexpr std::array<int, 11> kBattleEnemies = {
    obj::KINGDOMFOE, obj::KINGDOMFOETWO, obj::DARKMANHORSE, obj::DARKSINNER, obj::DEADROTT, obj::POSSESOR,
    obj::GARKON,     obj::DARKERSINNER,  obj::HORSEANDMAN,  obj::WOLFER,     obj::DARKTARMON,
};

int hit_key() {
  static const int key = var_key("hit");
  return key;
}

bool shows(World& w, const Instance& s, std::string_view picture) {
  return w.sprites().valid(s.sprite) && w.sprites()[s.sprite].name == picture;
}

// ---- creation, timers, the end step and the way out ----

void rider_create(Ctx& c) {
  warrior_create(c);
  c.w.sound.play("HORSEWALK");
  c.self.set_var(hit_key(), 0);
  c.self.set_motion(0, kRideSpeed);
}

void rider_alarm3(Ctx& c) { c.self.set_var(hit_key(), 0); }

// Alarm 0 leads on into the darkness; nothing sets it.
void avatar_alarm0(Ctx& c) { c.w.goto_scene("KINGDOMOFDARKNESSONE"); }

void avatar_end_step(Ctx& c) {
  if (c.g.fallndie != 1) return;
  c.w.health = 0;
  c.w.create(obj::ISCREAM, c.self.x, c.self.y);
}

// Leaving the battle by any side ends it; below the scene it is a fall too.
void avatar_outside(Ctx& c) {
  if (c.self.y > c.w.scene_height()) c.g.fallndie = 1;
  c.w.sound.stop("36");
  c.w.goto_scene("DARKNESSCUTSCENE");
}

// ---- contacts ----

// The rider's landings bank the combo but leave alarm 3 alone: on the rider
// it is the 60 steps of `hit`, which a combo timer restarted at every step
// on the ground would hold at 1 for good.
void rider_land_through(Ctx& c) {
  bank_combo(c.w);
  slash_land_through(c);
}
void rider_land_solid(Ctx& c) {
  bank_combo(c.w);
  slash_land_solid(c);
}

// Every coin rings the higher select sound.
template <int value>
void coin(Ctx& c) {
  collect_coin(c, value, "CPUSELECTHIGH");
}
void points100(Ctx& c) { collect_points(c, 100); }
void points1000(Ctx& c) { collect_points(c, 1000); }

// One step in four of contact trades blows: the swing's picture kills the
// enemy and throws a body piece; the ride's picture costs the engine's health
// once until alarm 3 clears `hit`.
void trade_blows(Ctx& c) {
  World& w = c.w;
  Instance& s = c.self;
  if (!w.rng.chance(kTradeChance)) return;
  w.sound.play("HEEAHH");
  if (shows(w, s, kSwingPicture)) {
    w.destroy(*c.other);
    w.create_moving(stage::BODYPIECEONE, s.x, s.y, kBodyPieceSpeed, kBodyPieceDirection);
  } else if (s.var(hit_key()) == 0 && shows(w, s, kRidePicture)) {
    w.health -= kTradeDamage;
  } else {
    return;
  }
  s.set_var(hit_key(), 1);
  s.alarm[3] = kTradeRecoverSteps;
}

struct AvatarContact {
  int partner;
  Handler handler;
};

constexpr AvatarContact kAvatarContacts[] = {
    {obj::MAINFLOOR, touch_jump_through},
    {obj::FLOOR41, touch_jump_through},
    {obj::MAINFLOORSOLID, touch_solid_floor},
    {obj::GRAVITYUPZONE, touch_gravity_up},
    {obj::COINONE, coin<1>},
    {obj::COINTEN, coin<10>},
    {obj::COINFIFTY, coin<50>},
    {obj::COINHUNDRED, coin<100>},
    {obj::COINTWOHUNDRED, coin<200>},
    {obj::CONTINUEITEM, collect_continue},
    {obj::POINTSHUNDREDITEM, points100},
    {obj::POINTSTHOUSANDITEM, points1000},
};

void nothing(Ctx&) {}

TypeBuilder define_avatar(Assets& assets, const WarriorRow& row) {
  TypeBuilder t = define_warrior(assets, row)
                      .on(Ev::EndStep, avatar_end_step)
                      .on(Ev::OutsideScene, avatar_outside)
                      .alarm(0, avatar_alarm0);
  for (const AvatarContact& k : kAvatarContacts) t.collide(k.partner, k.handler);
  for (int enemy : kBattleEnemies) t.collide(enemy, trade_blows);
  return t;
}

}  // namespace

void install_battle_avatars(Assets& assets) {
  define_avatar(assets, kWarhammerMercRow);
  define_avatar(assets, kDarkthroneAutowalkRow)
      .on(Ev::Create, rider_create)
      .alarm(3, rider_alarm3)
      .collide(obj::MAINFLOOR, rider_land_through)
      .collide(obj::FLOOR41, rider_land_through)
      .collide(obj::MAINFLOORSOLID, rider_land_solid);
  define_mark(assets, kStallionMarkRow);
  // The swing is the rider's child: it takes the rider's trades of blows, the
  // way out of the scene, the end step and both timers, but none of its
  // steering, as a swing reads no input.
  define_slash_form(assets, kBattleSwingRow).on(Ev::Step, nothing).collide(obj::FLOOR41, slash_land_through);
}

}  // namespace veldra
