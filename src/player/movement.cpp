// The warrior handlers: creation, water entry, the step (riding, climbing,
// walking, jumping, throwing, the slash start), the end-step checks and the
// warrior's own floor, zone, water and pickup contacts. Every handler reads
// the row of the acting instance's type.
#include <array>
#include <unordered_map>
#include <vector>

#include "player/coins.hpp"
#include "player/combo.hpp"
#include "player/death.hpp"
#include "player/items.hpp"
#include "player/objects.hpp"
#include "player/warrior.hpp"
#include "player/warrior_input.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"

namespace veldra {

namespace {

// Rows by type number; the same for every world, as rows are static data.
std::vector<const WarriorRow*>& rows_by_type() {
  static std::vector<const WarriorRow*> rows;
  return rows;
}

const WarriorRow& row_of(const Instance& self) {
  const WarriorRow* r = warrior_row(self.type);
  return r ? *r : kWarriorRows[0];
}

// Whether the pad's left and right were held in the previous step, to see them released.
int pad_left_key() {
  static const int key = var_key("pad_left_held");
  return key;
}
int pad_right_key() {
  static const int key = var_key("pad_right_held");
  return key;
}

// Sprite ids of the rows' names, checked against the table at every use, so
// that another table (another world's assets) just has the name looked up
// again. A step may set two sprites in turn (hanging still: the climbing
// sprite, then the standing one), and neither is looked up by name each step.
SpriteId sprite_id(World& w, std::string_view name) {
  static std::unordered_map<const char*, SpriteId> ids;
  auto [it, fresh] = ids.try_emplace(name.data(), kNoSprite);
  SpriteTable& table = w.sprites();
  if (fresh || !table.valid(it->second) || table[it->second].name != name) it->second = table.id(name);
  return it->second;
}

// Sets a sprite of the row. It goes on from the frame shown, at animation
// speed 1; the sprite the player sees is the last one the step sets.
void show(World& w, Instance& s, std::string_view name) {
  if (name.empty()) return;  // a role the row leaves empty sets nothing: no placeholder box moves the feet
  w.set_sprite(s, sprite_id(w, name));
  s.image_speed = 1;
}

// The sprite of the side the warrior faces, or none while it has never turned.
std::string_view facing(const GameState& g, std::string_view right, std::string_view left) {
  return g.direc == 1 ? right : g.direc == -1 ? left : std::string_view{};
}
void show_facing(World& w, Instance& s, const GameState& g, std::string_view right, std::string_view left) {
  if (std::string_view name = facing(g, right, left); !name.empty()) show(w, s, name);
}

// ---- creation ----

// The rest position a quake's end puts view 0's port back to. While a quake
// shakes the port it is not at rest, so a form created then (a slash ending
// mid-quake) keeps the stored rest position: taking the shaken one would
// leave the screen off-centre for good once the quake ends.
void store_shake_rest(World& w) {
  if (w.exists(stage::CONTROLQUAKE)) return;
  w.g.defaultshake_x = w.views[0].port_x;
  w.g.defaultshake_y = w.views[0].port_y;
}

}  // namespace

void warrior_create(Ctx& c) {
  const WarriorRow& r = row_of(c.self);
  if (r.activates_body) c.w.activate_type(obj::PLAYERDUMMY);
  GameState& g = c.g;
  g.fallndie = 0, g.okswing = 1, g.swing = 0, g.stopsplashing = 0, g.jump = 0, g.jumpok = 1;
  g.okshoot = 1, g.shooting = 0, g.enemygothit = 0, g.hide = 0, g.oksuper = 1, g.hanged = 0;
  g.hangme = 1, g.sandpit = 0, g.sinking = 0, g.superpow = 6, g.hurtme = 1;
  if (r.still_on_create) g.still = 1;
  c.w.views[0].follow = r.number;
  c.self.gravity_direction = 270;
  store_shake_rest(c.w);
}

namespace {

// ---- begin step: water entry, seen one step after the contact ----

void warrior_begin_step(Ctx& c) {
  if (c.g.inwater == 0) {
    c.g.stopsplashing = 0;
    return;
  }
  if (c.g.inwater != 1 || c.g.stopsplashing != 0) return;
  World& w = c.w;
  Instance& s = c.self;
  auto splash = [&](std::string_view effect) {
    if (int t = w.types().number_of(effect); t != kNoType) w.create(t, s.x, s.y);
    w.sound.play("SPLASH");
    c.g.stopsplashing = 1;
  };
  if (w.instance_position(s.x, s.y, obj::GODWATERS)) return splash("WATERSPLASH");
  if (w.instance_position(s.x, s.y, obj::REDWATERS)) {
    splash("BLOODSPLASH");
    s.image_blend = bgr(64, 0, 0);
    s.image_alpha = 1;
    return;
  }
  if (w.instance_position(s.x, s.y, obj::FALLOBLOOD)) s.image_blend = bgr(64, 0, 0);
  if (w.instance_position(s.x, s.y, obj::WATERICEE)) splash("WATERSPLASH");
}

// ---- the step ----

constexpr std::array<int, 3> kRiddenKinds = {obj::RIVERMOVINGFLOOR, obj::MOVINGFLOOR, obj::TURTLEGOD};
constexpr std::array<int, 5> kJumpFromKinds = {obj::MOVINGFLOOR, obj::HMOVLIGHTFLOOR, obj::GLACIEROBJ,
                                               obj::RIVERMOVINGFLOOR, obj::TURTLEGOD};

Instance* under_foot(World& w, const Instance& s, int kind) {
  Point f = foot_point(w, s);
  return w.instance_position(f.x, f.y, kind);
}

// Sets the gravity pulling down: every riding test also ends the upward pull
// of a gravity-up zone.
void pull_down(Instance& s, double gravity) {
  s.gravity = gravity;
  s.gravity_direction = 270;
}

// Riding: gravity off on a platform, a fast fall onto one halved, and the
// rider held 2 px into the platform's top and carried by its horizontal speed.
// Once one ridden kind holds the rider, the kinds tested after it (which are
// not under its feet) leave the gravity at 0, so a slash started there keeps
// gravity 0 and stays where it began.
void ride(Ctx& c, const WarriorRow& r) {
  World& w = c.w;
  Instance& s = c.self;
  if (c.g.hanged == 1) {
    s.set_vspeed(0);
    pull_down(s, 0);
    return;
  }
  bool held = false;
  for (int kind : kRiddenKinds) {
    Instance* on = under_foot(w, s, kind);
    bool rising = s.vspeed() < 0;
    if (!held) pull_down(s, (w.place_free(s, s.x, s.y + 1) && !on) || (on && rising) ? r.gravity : 0);
    if (s.vspeed() > r.fast_fall && w.place_meeting(s, s.x, s.y + s.vspeed(), kind)) s.set_vspeed(s.vspeed() / 2);
    if (on && !rising) {
      held = true;
      s.set_vspeed(0);
      s.gravity = 0;
      Point f = foot_point(w, s);
      s.y += w.box_of(*on).top + 2 + on->vspeed() - f.y;
      s.x += on->hspeed();
    }
  }
}

void climb(Ctx& c, const WarriorRow& r, const WarriorControls& in) {
  World& w = c.w;
  Instance& s = c.self;
  if (w.place_meeting(s, s.x, s.y, obj::CLIMBZONE)) {
    c.g.hangme = 1;
    if (in.up) {
      show(w, s, r.sprites.climb);
      c.g.hanged = 1;
      s.gravity = 0;
      s.set_vspeed(0);
    }
  } else {
    c.g.hanged = 0;
  }
  if (c.g.hanged != 1 || c.g.swing != 0) return;
  // Every climbing move needs a free spot, so a climb never enters a solid floor or wall.
  struct Move {
    bool held;
    double dx, dy, direc;
  };
  const Move moves[] = {{in.climb_up, 0, -r.climb_step, 0},
                        {in.down, 0, r.climb_step, 0},
                        {in.left, -r.climb_step, 0, -1},
                        {in.right, r.climb_step, 0, 1}};
  for (const Move& m : moves) {
    if (!m.held || !w.place_free(s, s.x + m.dx, s.y + m.dy)) continue;
    s.x += m.dx;
    s.y += m.dy;
    if (m.direc != 0) c.g.direc = m.direc;
    c.g.still = 0;
    show(w, s, r.sprites.climb);
  }
  // With no direction the climbing sprite stands on its first frame, or,
  // for a form whose row says so, goes on running from the frame it shows.
  if (c.g.still == 1 || in.joy_centred) {
    show(w, s, r.sprites.climb);
    if (r.climb_holds_first_frame) {
      s.image_index = 0;
      s.image_speed = 0;
    }
  }
  if (in.drop) {  // let go
    c.g.hanged = 0;
    s.gravity = r.drop_gravity;
    s.gravity_direction = 270;
  }
}

void stand_on_release(Ctx& c, const WarriorRow& r, const WarriorControls& in) {
  Instance& s = c.self;
  bool was_left = s.var(pad_left_key()) != 0, was_right = s.var(pad_right_key()) != 0;
  s.set_var(pad_left_key(), in.pad_left);
  s.set_var(pad_right_key(), in.pad_right);
  if (c.g.hanged != 0) return;
  if ((was_left && !in.pad_left) || (in.joy_centred && c.g.direc == -1)) show(c.w, s, r.sprites.release_l);
  if ((was_right && !in.pad_right) || (in.joy_centred && c.g.direc == 1)) show(c.w, s, r.sprites.release_r);
}

// One side of walking: a free spot is walked into; a blocked one is climbed
// when it is at most a step high, landing back down on the step.
void walk_side(Ctx& c, const WarriorRow& r, double side) {
  World& w = c.w;
  Instance& s = c.self;
  double dx = side * r.walk_step;
  if (w.place_free(s, s.x + dx, s.y)) {
    s.x += dx;
    c.g.direc = side;
    c.g.still = 0;
    if (c.g.jump == 0) show(w, s, side > 0 ? r.sprites.walk_r : r.sprites.walk_l);
  } else if (w.place_free(s, s.x + dx, s.y - r.step_up)) {
    s.x += dx;
    s.y -= r.step_up;
    w.sync(s);
    w.move_contact_solid(s, 270, r.step_up);
  }
  w.sync(s);
}

void walk(Ctx& c, const WarriorRow& r, const WarriorControls& in) {
  if (r.rides || c.g.hanged != 0 || c.g.swing != 0) return;
  if (in.left) walk_side(c, r, -1);
  if (in.right) walk_side(c, r, 1);
}

bool has_ground(World& w, const Instance& s) {
  const double below = s.y + 1;
  if (w.place_meeting(s, s.x, below, obj::MAINFLOOR) || w.place_meeting(s, s.x + 40, below, obj::MAINFLOOR) ||
      w.place_meeting(s, s.x - 40, below, obj::MAINFLOOR))
    return true;
  if (w.place_meeting(s, s.x + 10, below, obj::MAINFLOORSOLID) ||
      w.place_meeting(s, s.x - 10, below, obj::MAINFLOORSOLID))
    return true;
  if (!w.place_free(s, s.x, below)) return true;
  for (int kind : kJumpFromKinds)
    if (under_foot(w, s, kind)) return true;
  return false;
}

// A press in the air spends the jump until the next landing, ground or not.
void jump(Ctx& c, const WarriorRow& r, const WarriorControls& in) {
  GameState& g = c.g;
  if (!in.a) return;
  bool ready = g.still == 1 ? (g.jump == 0 && g.jumpok == 1 && g.hanged == 0) : (g.jumpok == 1 && g.hanged == 0);
  if (!ready) return;
  g.jumpok = 0, g.jump = 1, g.hanged = 0, g.hangme = 1;
  if (has_ground(c.w, c.self)) c.self.set_vspeed(r.jump_speed);
}

// The jump sprite of the facing side; the standing sprites while `still` is 1
// (right, then left, the throw's pose below setting the facing one), or on
// the centred joystick on the ground, facing that side. A warrior that has
// never turned stands facing right, the way the stages run.
void pose(Ctx& c, const WarriorRow& r, const WarriorControls& in) {
  const GameState& g = c.g;
  if (g.jump == 1 && g.hanged == 0) show_facing(c.w, c.self, g, r.sprites.jump_r, r.sprites.jump_l);
  const bool centred_at_rest = in.joy_centred && g.jump == 0 && g.jumpok == 1 && g.hanged == 0;
  if (g.still == 1 || (centred_at_rest && g.direc == 1)) show(c.w, c.self, r.sprites.idle_r);
  if ((g.still == 1 && g.direc != 0) || (centred_at_rest && g.direc == -1)) show(c.w, c.self, r.sprites.idle_l);
}

// The thrown object starts at the row's offset and flies on by itself. A
// warrior that has never turned (`direc` 0) throws nothing.
void throw_weapon(Ctx& c, const WarriorRow& r, const WarriorControls& in) {
  GameState& g = c.g;
  World& w = c.w;
  Instance& s = c.self;
  if (in.b && g.okshoot == 1 && (r.rides || g.direc == 1 || g.direc == -1)) {
    bool right = r.rides || g.direc == 1;
    int type = right ? r.thrown_r : r.thrown_l;
    if (w.types().has(type)) w.create_moving(type, s.x + r.throw_dx, s.y + r.throw_dy, r.throw_speed,
                                          right ? r.throw_dir_r : r.throw_dir_l);
    g.okshoot = 0;
    g.shooting = 1;
    s.alarm[1] = r.throw_cooldown;
  }
  // At rest (on the ground, in the air or hanging) the warrior shows the
  // ready sprite of its facing, or the shoot one through the cooldown.
  if (g.still == 1 || in.joy_centred) {
    show_facing(w, s, g, r.sprites.ready_r, r.sprites.ready_l);
    if (g.okshoot == 0) show_facing(w, s, g, r.sprites.shoot_r, r.sprites.shoot_l);
  }
}

// The slash is a change of form; a form not in the game yet starts nothing.
// A rider slashes the way it rides whatever it faces, and its slash starts
// the throw cooldown too.
void slash(Ctx& c, const WarriorRow& r, const WarriorControls& in) {
  GameState& g = c.g;
  if (!in.x || g.hanged != 0) return;
  for (double side : {1.0, -1.0}) {
    int form = side > 0 ? r.slash_r : r.slash_l;
    bool faces = r.rides ? side > 0 : g.direc == side;
    if (!faces || g.okswing != 1 || !c.w.types().has(form)) continue;
    if (r.rides) {
      g.okshoot = 0;
      c.self.alarm[1] = r.throw_cooldown;
    }
    c.w.change(c.self, form, true);
    g.okswing = 0;
    g.swing = 1;
  }
}

void warrior_step(Ctx& c) {
  const WarriorRow& r = row_of(c.self);
  const bool battle = r.kit == WarriorKit::Battle;
  const WarriorControls in = battle ? read_battle_controls(c.w.input) : read_controls(c.w.input);
  if (in.pad_connected && !in.pad_direction) c.g.still = 1;
  if (r.unstill_by_other_pad && in.other_pad_connected) c.g.still = 0;
  c.g.inwater = 0;  // the water contacts after the motion set it again
  ride(c, r);
  if (!battle) climb(c, r, in);
  stand_on_release(c, r, in);
  walk(c, r, in);
  jump(c, r, in);
  pose(c, r, in);
  throw_weapon(c, r, in);
  slash(c, r, in);
}

void warrior_alarm1(Ctx& c) {
  c.g.shooting = 0;
  c.g.okshoot = 1;
}
void warrior_alarm3(Ctx& c) { remove_combo_displays(c.w); }
void warrior_end_step(Ctx& c) { warrior_end_step_checks(c); }
void warrior_outside(Ctx& c) {
  if (c.self.y > c.w.scene_height()) c.g.fallndie = 1;
}

// ---- contacts ----

}  // namespace

void touch_jump_through(Ctx& c) {
  land_and_bank(c);
  land_from_above(c.self, *c.other);
  c.g.jumpok = 1;
  c.g.jump = 0;
}

void touch_solid_floor(Ctx& c) {
  land_and_bank(c);
  c.w.move_contact_solid(c.self, c.self.direction(), 12);
  c.self.set_vspeed(0);
  c.g.jumpok = 1;
  c.g.jump = 0;
}

void touch_gravity_up(Ctx& c) {
  c.self.gravity = 1;
  c.self.gravity_direction = 90;
}

namespace {

void touch_spring(Ctx& c) {
  land_and_bank(c);
  c.g.jumpok = 1;
  c.g.jump = 0;
  c.w.sound.play("CPURUSH");
  c.self.set_vspeed(row_of(c.self).spring_speed);
}

void touch_spark(Ctx& c) {
  if (c.g.hurtme == 1 && (c.g.direc == 1 || c.g.direc == -1)) {
    c.w.create(obj::HURTBIG, c.self.x, c.self.y);
    c.g.hurtme = 0;
  }
}

void touch_water(Ctx& c) { c.g.inwater = 1; }
void touch_coin_one(Ctx& c) { collect_coin(c, 1); }

struct WarriorContact {
  int partner;
  Handler handler;
};

constexpr WarriorContact kWarriorContacts[] = {
    {obj::MAINFLOOR, touch_jump_through},
    {obj::LEDGEFLOOR, touch_jump_through},
    {obj::LEDGEFLOORTWO, touch_jump_through},
    {obj::MOONDINO, touch_jump_through},
    {obj::TURTLEGOD, touch_jump_through},
    {obj::MAINFLOORSOLID, touch_solid_floor},
    {obj::SPRINGPAD, touch_spring},
    {obj::GRAVITYUPZONE, touch_gravity_up},
    {obj::ELECTRIC, touch_spark},
    {obj::WATERICEE, touch_water},
    {obj::REDWATERS, touch_water},
    {obj::GODWATERS, touch_water},
    {obj::COINONE, touch_coin_one},
    {obj::CONTINUEITEM, collect_continue},
    {obj::EXTRALIFEITEM, collect_extra_life},
    {obj::HEALTHFULL, collect_full_health},
};

}  // namespace

void land_from_above(Instance& self, const Instance& floor) {
  if (self.vspeed() > 0 && self.yprevious <= floor.y + 1) {
    self.set_vspeed(0);
    self.y = floor.y;
  }
}

Point foot_point(const World& w, const Instance& inst) {
  if (!w.assets.sprites.valid(inst.sprite)) return {inst.x, inst.y};
  const SpriteInfo& sp = w.assets.sprites[inst.sprite];
  return {inst.x + (sp.width / 2.0 - sp.xorigin) * inst.image_xscale,
          inst.y + (sp.height - sp.yorigin) * inst.image_yscale};
}

const WarriorRow* warrior_row(int type) {
  const auto& rows = rows_by_type();
  return type >= 0 && static_cast<size_t>(type) < rows.size() ? rows[static_cast<size_t>(type)] : nullptr;
}

TypeBuilder define_warrior(Assets& assets, const WarriorRow& row) {
  auto& rows = rows_by_type();
  if (rows.size() <= static_cast<size_t>(row.number)) rows.resize(static_cast<size_t>(row.number) + 1, nullptr);
  rows[static_cast<size_t>(row.number)] = &row;
  TypeBuilder t = assets.types.define(row.number, std::string(row.name))
                      .sprite(std::string(row.sprites.idle_r))
                      .depth(kWarriorDepth)
                      .on(Ev::Create, warrior_create)
                      .on(Ev::Step, warrior_step)
                      .alarm(1, warrior_alarm1)
                      .alarm(3, warrior_alarm3);
  if (row.kit == WarriorKit::Battle) return t;
  t.parent(obj::PLAYERDUMMY)
      .on(Ev::BeginStep, warrior_begin_step)
      .on(Ev::EndStep, warrior_end_step)
      .on(Ev::OutsideScene, warrior_outside);
  for (const WarriorContact& k : kWarriorContacts) t.collide(k.partner, k.handler);
  return t;
}

}  // namespace veldra
