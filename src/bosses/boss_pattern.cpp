/*
 * Turns a BossRow and its BossHooks into engine handlers: register_boss stores both in a list,
 * defines the object and attaches the handlers the row calls for. When an event fires, the handler
 * looks its entry up again by registry and type, then follows the row. They share two values:
 * hitme on the instance and the boss's counter in GameState. A counted hit or stomp lowers the
 * counter, flips hitme and arms an alarm. Reaching 0 kills nothing by itself; a later touch finds
 * the 0 and runs death_step.
 */
#include "bosses/boss_pattern.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "bosses/objects.hpp"
#include "player/body_rules.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "stage/gibs.hpp"
#include "stage/objects.hpp"

namespace veldra::boss {

namespace {

// Holds addresses, not copies: the registry and the row must outlive every handler call. The hooks
// are copied in.
struct Entry {
  const Registry* types;
  const BossRow* row;
  BossHooks hooks;
};

// Handlers are plain functions: they find their boss's row and hooks here,
// by the registry and the number the boss was registered under.
std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}

// Returns the first ancestor with an entry. The type itself is not tested apart, so its own number
// must be in `ancestors`. The pointer leads into the vector, so don't hold it across a
// register_boss call, which may move the entries.
const Entry* entry_of(const World& w, int type) {
  if (type < 0 || !w.types().has(type)) return nullptr;
  for (int t : w.types()[type].ancestors)
    for (const Entry& e : entries())
      if (e.types == &w.types() && e.row->number == t) return &e;
  return nullptr;
}

int hitme_key() {
  static const int k = var_key("hitme");
  return k;
}
int shootok_key() {
  static const int k = var_key("shootok");
  return k;
}
int platform_key() {
  static const int k = var_key("platformm");
  return k;
}

// Needs a row with a counter: callers test `row.counter` first. The reference is to the GameState
// field itself, so two instances of one boss would share one count.
double& counter(Ctx& c, const BossRow& row) { return c.g.*row.counter; }

// A restore alarm to 12 steps; a row without that alarm arms nothing.
void arm(Ctx& c, int alarm) {
  // The range test also turns away kNoAlarm (-1).
  if (alarm >= 0 && alarm < kAlarmCount) c.w.set_alarm(c.self, alarm, kRestoreSteps);
}

void play(World& w, const char* sound) {
  if (sound) w.sound.play(sound);
}

// A counted weapon hit (or, on a boss met as a weapon, a counted touch):
// `weapon` is used up unless it is the player body.
void count_hit(Ctx& c, const BossRow& row, Instance* weapon) {
  if (weapon) c.w.destroy(*weapon);
  if (row.sound_at == SoundAt::BeforeFall) play(c.w, row.hit_sound);
  counter(c, row) -= 1;
  // Closes the boss to further weapon hits: 0 on a standard row, 1 on an inverted one. The weapon
  // alarm gives the open value back.
  set_hitme(c.self, row.inverted ? 1 : 0);
  arm(c, row.weapon_alarm);
  if (row.sound_at == SoundAt::AfterFall) play(c.w, row.hit_sound);
  if (row.blood) c.w.create(stage::ENEMYBLOODSPLATTER, c.self.x, c.self.y);
  c.w.score += kHitScore;
}

// The weapon handler's four cases; `weapon` is nullptr when the player body
// is met this way (it is never used up).
void meet_as_weapon(Ctx& c, const BossRow& row, Instance* weapon) {
  // Read once, before any hit, so the hit that brings the counter from 1 to 0 does not kill. The
  // Ogre starts at 10: ten counted hits reach 0 and the eleventh meeting runs the death.
  const double n = counter(c, row);
  if (n < 0 && !row.kills_below_zero) {
    if (weapon) c.w.destroy(*weapon);
    return;
  }
  if (n <= 0) {
    if (weapon && row.killing_weapon == KillingWeapon::Destroyed) c.w.destroy(*weapon);
    death_step(c, row, weapon ? Blow::Weapon : Blow::Body);
    return;
  }
  // A weapon that meets a closed boss is neither counted nor destroyed here.
  const bool open = row.inverted ? hitme(c.self) == 0 : hitme(c.self) == 1;
  if (open) count_hit(c, row, weapon);
}

bool facing_set(const GameState& g) { return g.direc == 1 || g.direc == -1; }

// The side hurt: one heavy hit, whatever the player's own hurt gate holds.
void side_hurt(Ctx& c, const BossRow& row) {
  // Also closes the boss to stomps until the contact alarm has run, so a lasting touch does not
  // hurt in every step.
  if (hitme(c.self) != 1 || !facing_set(c.g)) return;
  c.w.sound.play("HEEAHH");
  c.w.create(obj::HURTBIG, c.self.x, c.self.y);
  set_hitme(c.self, 0);
  arm(c, row.contact_alarm);
}

void stomp(Ctx& c, const BossRow& row) {
  if (hitme(c.self) != 1 || !row.counter) return;  // a closed boss neither bounces nor counts
  bounce(*c.other, 6);
  counter(c, row) -= 1;
  set_hitme(c.self, 0);
  arm(c, row.contact_alarm);
  c.w.sound.play("ZOMBIEONE");
  c.w.score += kHitScore;
}

void pattern_create(Ctx& c) {
  const Entry* e = entry_of(c.w, c.self.type);
  if (!e) return;
  // The counter lives in GameState and outlasts the instance, so a new boss has to set it back to
  // its start. The hook comes last and can override both values.
  if (e->row->counter) counter(c, *e->row) = e->row->start;
  set_hitme(c.self, e->row->hitme_start);
  if (e->hooks.create) e->hooks.create(c);
}

void pattern_step(Ctx& c) {
  const Entry* e = entry_of(c.w, c.self.type);
  if (!e) return;
  // Runs before the hook so that platform() already gives this step's floor there. An id of 0
  // stands for no floor.
  if (e->row->floor_follow) {
    Instance* floor = stage::floor_follow(c.w, c.self);
    c.self.set_var(platform_key(), floor ? floor->id : 0);
  }
  if (e->hooks.step) e->hooks.step(c);
}

// A Handler receives only the Ctx, so the alarm number is built in as N. Where both restore alarms
// share a number, as on the Ogre (2), the weapon branch wins and weapon_restores is the value
// given.
template <int N>
void pattern_alarm(Ctx& c) {
  const Entry* e = entry_of(c.w, c.self.type);
  if (!e) return;
  const BossRow& row = *e->row;
  if (N == row.weapon_alarm)
    set_hitme(c.self, row.weapon_restores);
  else if (N == row.contact_alarm && row.contact_restores)
    set_hitme(c.self, 1);
  if (Handler h = e->hooks.alarms[N]) h(c);
}

template <int... N>
constexpr std::array<Handler, kAlarmCount> alarm_table(std::integer_sequence<int, N...>) {
  return {pattern_alarm<N>...};
}
constexpr std::array<Handler, kAlarmCount> kAlarmHandlers = alarm_table(std::make_integer_sequence<int, kAlarmCount>{});

template <int Direction>
void marker_set(Ctx& c) {
  const Entry* e = entry_of(c.w, c.self.type);
  if (!e) return;
  const BossRow& row = *e->row;
  c.self.set_motion(Direction, row.marker_speed);
  const char* sprite = Direction == 0 ? row.marker_sprite_right : row.marker_sprite_left;
  if (sprite) show(c.w, c.self, sprite);
  if (Handler h = Direction == 0 ? e->hooks.marker_right : e->hooks.marker_left) h(c);
}

template <bool Right>
void marker_reverse(Ctx& c) {
  // Turned before the hook runs, so the hook sees the new speed.
  c.self.set_hspeed(-c.self.hspeed());
  const Entry* e = entry_of(c.w, c.self.type);
  if (!e) return;
  if (Handler h = Right ? e->hooks.marker_right : e->hooks.marker_left) h(c);
}

void own_contact(Ctx& c) {
  const Entry* e = entry_of(c.w, c.self.type);
  if (e && e->hooks.contact) e->hooks.contact(c);
}

}  // namespace

// Landing on a solid floor kind: moving down onto it, drop to contact; then,
// in every step of the touch, no vertical speed.
void land(Ctx& c) {
  // Looks one step ahead: at a vertical speed of 9 it tests y + 9. It must come before the speed
  // is zeroed, which also stops a boss moving up.
  if (c.self.vspeed() > 0 && !c.w.place_free(c.self, c.self.x, c.self.y + c.self.vspeed()))
    c.w.move_contact_solid(c.self, 270, -1);
  c.self.set_vspeed(0);
}

int hitme(const Instance& boss) { return static_cast<int>(boss.var(hitme_key())); }
void set_hitme(Instance& boss, int value) { boss.set_var(hitme_key(), value); }
int shootok(const Instance& boss) { return static_cast<int>(boss.var(shootok_key())); }
void set_shootok(Instance& boss, int value) { boss.set_var(shootok_key(), value); }

Instance* platform(World& w, const Instance& boss) {
  const int id = static_cast<int>(boss.var(platform_key()));
  return id ? w.find(id) : nullptr;
}

const BossRow* registered_row(const World& w, int type) {
  const Entry* e = entry_of(w, type);
  return e ? e->row : nullptr;
}

void weapon_hit(Ctx& c) {
  const Entry* e = entry_of(c.w, c.self.type);
  // A row without a counter has to stop here, since counter() would go through a null member
  // pointer.
  if (!e || !e->row->counter || !c.other) return;
  meet_as_weapon(c, *e->row, c.other);
}

void body_touch(Ctx& c) {
  const Entry* e = entry_of(c.w, c.self.type);
  if (!e || !c.other) return;
  const BossRow& row = *e->row;
  switch (row.contact) {
    case Contact::Standard:
      // Tested before the stomp, so at 0 a side touch kills instead of hurting. At -1 this holds
      // only with kills_below_zero.
      if (row.counter && (counter(c, row) == 0 || (row.kills_below_zero && counter(c, row) < 0))) {
        death_step(c, row, Blow::Body);  // from any side, costing the player nothing
        return;
      }
      if (stomp_test(c.w, *c.other, c.self, 0))
        stomp(c, row);
      else
        side_hurt(c, row);
      return;
    case Contact::SideHurtOnly:
      // The stomp test is still made: a stomp does nothing at all.
      if (!stomp_test(c.w, *c.other, c.self, 0)) side_hurt(c, row);
      return;
    case Contact::AsWeapon:
      if (row.counter) meet_as_weapon(c, row, nullptr);
      return;
    case Contact::Own:
      own_contact(c);
      return;
  }
}

void death_step(Ctx& c, const BossRow& row, Blow blow) {
  const Entry* e = entry_of(c.w, c.self.type);
  // The hook replaces just the rewards and the controller; the pieces, the growl and the boss's
  // removal below still follow.
  if (e && e->hooks.death) {
    e->hooks.death(c, blow);
  } else {
    for (Global flag : row.rewards)
      if (flag) c.g.*flag = 1;
    if (row.controller) c.w.create(row.controller, 0, 0);
  }
  c.w.create(stage::BODYXLPARTS, c.self.x, c.self.y);
  const bool growls = row.growl == Growl::Always || (row.growl == Growl::NotOnWeaponDeath && blow == Blow::Body);
  if (growls) c.w.create(obj::RANDOMGROWL, c.self.x, c.self.y);
  if (row.death_end == DeathEnd::InactiveOnWeaponDeath && blow == Blow::Weapon)
    c.self.active = false;
  else
    c.w.destroy(c.self);
}

void show(World& w, Instance& boss, std::string_view sprite) {
  w.set_sprite(boss, sprite);
  boss.image_speed = 1;
}

bool player_in_band(World& w, const Instance& boss, double dx) {
  return w.place_meeting(boss, boss.x + dx, boss.y, obj::PLAYERDUMMY);
}

void start_at_random_moment(World& w, Instance& inst, std::string_view timeline, int latest) {
  const TimelineDef* def = w.assets.timelines.get(w.assets.timelines.index_of(timeline));
  const double last = def ? def->last_time() : 0;
  // Drawn even when the timeline has no definition, so the stream advances alike. With `latest`
  // 300 and a last moment of 250, a draw of 280 starts at 250.
  const double drawn = w.rng.range(0, latest);
  w.timeline_start(inst, timeline, true, std::min(drawn, last));
}

void start_rider_paths(World& w) {
  w.for_each(obj::HORDEBOSS, [&](Instance& rider) { w.path_start(rider, kRiderPath, kRiderPathSpeed, PathEnd::Reverse, false); });
}

TypeBuilder register_boss(Assets& assets, const BossRow& row, const BossHooks& hooks) {
  auto& list = entries();
  const Entry entry{&assets.types, &row, hooks};
  // Registering the same number in the same registry again replaces the entry, so a handler cannot
  // find outdated hooks.
  auto same = std::ranges::find_if(list, [&](const Entry& e) { return e.types == entry.types && e.row->number == row.number; });
  if (same != list.end())
    *same = entry;
  else
    list.push_back(entry);

  TypeBuilder t = assets.types.define(row.number, row.name);
  if (row.sprite) t.sprite(row.sprite);
  t.on(Ev::Create, pattern_create);
  if (row.floor_follow || hooks.step) t.on(Ev::Step, pattern_step);
  for (int n = 0; n < kAlarmCount; ++n) {
    // Must agree with the restore branches of pattern_alarm: an alarm without a handler here would
    // leave hitme closed.
    const bool restores = n == row.weapon_alarm || (n == row.contact_alarm && row.contact_restores);
    if (restores || hooks.alarms[static_cast<size_t>(n)]) t.alarm(n, kAlarmHandlers[static_cast<size_t>(n)]);
  }
  t.collide(obj::PLAYERDUMMY, body_touch);
  if (row.counter)
    for (int kind = kFirstKind; kind <= kLastKind; ++kind)
      if (handles(row.kinds_handled, kind)) t.collide(kind, weapon_hit);
  switch (row.markers) {
    case Markers::Set:
      t.collide(obj::TURNRIGHTMARK, marker_set<0>).collide(obj::TURNLEFTMARK, marker_set<180>);
      break;
    case Markers::Reverse:
      t.collide(obj::TURNRIGHTMARK, marker_reverse<true>).collide(obj::TURNLEFTMARK, marker_reverse<false>);
      break;
    case Markers::None:
      break;
  }
  for (int floor : row.landing_floors)
    if (floor) t.collide(floor, land);
  return t;
}

}  // namespace veldra::boss
