#include "player/body.hpp"

#include "player/body_rules.hpp"
#include "player/checkpoint.hpp"
#include "player/coins.hpp"
#include "player/combo.hpp"
#include "player/death.hpp"
#include "player/items.hpp"
#include "player/objects.hpp"
#include "player/warrior.hpp"
#include "player/warrior_index.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

namespace bp = body_partner;

constexpr int kWhite = 0xFFFFFF;
constexpr int kFlashyTimeline = 0;
constexpr int kFlashyLayer = 7;  // the background layer the unlock flash and the sabre spot show
constexpr int kRandomHitOdds = 4;

// ---- the body's own events ----

void body_create(Ctx& c) { c.g.healthpone = 100; }

// The body becomes the warrior of `pone`; an index outside the table leaves
// it as it is. Every warrior of the table is in the game.
void body_scene_start(Ctx& c) {
  c.g.hide = 0;
  c.g.hurtme = 1;
  c.w.for_each(obj::PLAYERDUMMY, [](Instance& i) {
    i.image_blend = kWhite;
    i.image_alpha = 1;
  });
  const WarriorIndexRow* row = warrior_index_row(c.g.pone);
  if (!row) return;
  if (!c.w.types().has(row->number)) return;
  c.w.change(c.self, row->number, true);
  c.w.views[0].follow = row->number;
}

void body_step(Ctx& c) { c.g.stopsplashing = 0; }
void body_end_step(Ctx& c) { take_death_if_dead(c); }
void body_alarm3(Ctx& c) { remove_combo_displays(c.w); }
void body_alarm10(Ctx& c) { c.w.goto_scene("LANDSOFVELDRA"); }
void body_scene_end(Ctx& c) { c.g.iamultra = 0; }

// ---- enemy kinds ----

void hurt_by(Ctx& c, int token) {
  c.w.create(obj::RANDOMHITSOUNDS, c.self.x, c.self.y);
  c.w.create(token, c.self.x, c.self.y);
  c.g.hurtme = 0;
}

bool facing_set(const GameState& g) { return g.direc == 1 || g.direc == -1; }

void touch_hurting_kind(Ctx& c) {
  if (c.g.hide == 0 && c.g.hurtme == 1 && facing_set(c.g)) hurt_by(c, obj::HURTS);
}

// The stomp of a ghost or small enemy: one more in the chain, the enemy gone,
// and from the third stomp on a combo display for each.
void stomp_small(Ctx& c) {
  c.g.enemygothit += 1;
  bounce(c.self, 9);
  c.w.create(obj::ISCREAM, c.self.x, c.self.y);
  create_if_known(c.w, "ENEMYBLOODSPLATTER", c.other->x, c.other->y);
  c.w.destroy(*c.other);
  if (c.g.enemygothit > 2) c.w.create(obj::DRAWCOMBOSYSTEM, c.self.x, c.self.y);
}

// Side contact: the body stops; while no combo display is up it is hurt. A
// body that has never turned (`direc` 0) is not hurt from the side.
void side_contact(Ctx& c, int token, bool hurts) {
  if (c.g.hurtme == 0) return;
  c.g.hurtme = 1;
  c.self.set_speed(0);
  if (hurts && facing_set(c.g) && !combo_display_exists(c.w)) hurt_by(c, token);
}

void touch_ghost(Ctx& c) {
  if (stomp_test(c.w, c.self, *c.other)) stomp_small(c);
  else side_contact(c, obj::HURTS, true);
}

void touch_small(Ctx& c) {
  if (stomp_test(c.w, c.self, *c.other)) stomp_small(c);
  else side_contact(c, obj::HURTS, false);
}

// A large enemy takes three stomps, counted on the one shared counter. At 3
// or more it dies, so a counter pushed past 3 by other hits cannot make the
// enemy unstompable.
void touch_large(Ctx& c) {
  if (!stomp_test(c.w, c.self, *c.other)) {
    side_contact(c, obj::HURTBIG, true);
    return;
  }
  c.g.hurtbigenemy += 1;
  c.g.enemygothit += 1;
  bounce(c.self, 9);
  create_if_known(c.w, "RANDOMGROWL", c.self.x, c.self.y);
  if (c.g.hurtbigenemy >= 3) {
    c.w.create(obj::DRAWCOMBOSYSTEM, c.self.x, c.self.y);
    for (double dx : {0.0, 40.0, -40.0}) create_if_known(c.w, "BODYPARTS", c.other->x + dx, c.other->y);
    c.w.destroy(*c.other);
    c.g.hurtbigenemy = 0;
  }
}

void touch_frost_target(Ctx& c) {
  if (!stomp_test(c.w, c.self, *c.other, 0)) return;
  c.g.frostkill -= 1;
  bounce(c.self, 10);
  c.w.sound.play("SQUISH");
  if (!combo_display_exists(c.w) && c.g.frostkill == -3) {
    c.g.hurtbigenemy += 1;
    c.w.create(obj::DRAWCOMBOSYSTEM, c.self.x, c.self.y);
  }
}

// ---- blocks and floors ----

void touch_shatter_block(Ctx& c) {
  if (!stomp_test(c.w, c.self, *c.other)) return;
  bounce(c.self, 9);
  c.w.sound.play("SHATTER");
  c.w.burst(BurstKind::Smoke, BurstSize::Medium, bgr(205, 192, 143), c.self.x, c.self.y, true);
  c.w.destroy(*c.other);
}

void touch_bump_block(Ctx& c) {
  if (!stomp_test(c.w, c.self, *c.other)) c.self.set_vspeed(-c.self.vspeed());
}

void touch_ledge_three(Ctx& c) {
  land_and_bank(c);
  land_from_above(c.self, *c.other);
  c.g.jumpok = 1;
  c.g.jump = 0;
}

void touch_chain_breaker(Ctx& c) { break_combo(c.w); }

// ---- pickups ----

void touch_coin10(Ctx& c) { collect_coin(c, 10); }
void touch_coin50(Ctx& c) { collect_coin(c, 50); }
void touch_coin100(Ctx& c) { collect_coin(c, 100); }
void touch_coin200(Ctx& c) { collect_coin(c, 200); }
void touch_points100(Ctx& c) { collect_points(c, 100); }
void touch_points500(Ctx& c) { collect_points(c, 500); }
void touch_points1000(Ctx& c) { collect_points(c, 1000); }
void touch_continue(Ctx& c) { collect_continue(c); }

// The staff spot reads the gamepad alone: A, then X, then B, each held. B
// drops a staff only while none is about, so holding it does not pour staffs
// on the stage (each one bounces on the floor until it is taken).
void touch_staff_spot(Ctx& c) {
  const PadState& pad = c.w.input.pad[0];
  if (pad.button[1]) c.g.igotdstaff = 1;
  if (c.g.igotdstaff == 1 && pad.button[3]) c.g.igotdstaff = 2;
  if (c.g.igotdstaff == 2 && pad.button[2] && !c.w.exists(bp::STAFFOUREK))
    c.w.create(bp::STAFFOUREK, c.w.views[0].x, c.w.views[0].y - 480);
}

void touch_sabre_spot(Ctx& c) {
  c.w.backgrounds[kFlashyLayer].visible = true;
  c.w.sound.play("ROBO");
  c.w.create(bp::SENTRYSABRE, 640, 20);
  c.w.destroy(*c.other);
}

void flashy(Ctx& c) { c.w.timeline_start(c.self, "FLASHY", false, 0); }
void phoex_and_remove(Ctx& c) {
  c.w.sound.play("PHOEX");
  c.w.destroy(*c.other);
}

void touch_cronin_shroud(Ctx& c) {
  c.g.alaareos = 1;
  c.self.alarm[0] = 4;
  phoex_and_remove(c);
  flashy(c);
}
void touch_ravenfell_item(Ctx& c) {
  c.g.alaravenfell = 1;
  c.self.alarm[2] = 4;
  phoex_and_remove(c);
  flashy(c);
}
// The stomp bonus is the item's own (it acts before this touch).
void touch_emerald_king(Ctx& c) {
  c.g.alaemeraldking = 1;
  c.self.alarm[1] = 4;
  phoex_and_remove(c);
}
void touch_urekalt_item(Ctx& c) {
  c.g.alaurekalt = 1;
  flashy(c);
  phoex_and_remove(c);
}
void touch_staff(Ctx& c) {
  c.g.alaurek = 1;
  flashy(c);
  c.self.alarm[0] = 4;
  phoex_and_remove(c);
}
void touch_sabre(Ctx& c) {
  c.g.alasentry = 1;
  c.self.alarm[0] = 4;
  phoex_and_remove(c);
  flashy(c);
  c.self.alarm[10] = 240;
}
void touch_moon(Ctx& c) {
  c.g.igotgods = 1;
  c.self.alarm[0] = 4;
  flashy(c);
  phoex_and_remove(c);
}

struct BodyContact {
  int partner;
  Handler handler;
};

// What touching each partner does to the body (and, unless a warrior has its
// own handler for that partner, to every warrior form).
constexpr BodyContact kBodyContacts[] = {
    {bp::ENEMYDUMMYHURT, touch_hurting_kind},
    {bp::ENEMYDUMMYGHOST, touch_ghost},
    {bp::ENEMYDUMMYSM, touch_small},
    {bp::ENEMYDUMMYLG, touch_large},
    {bp::FROSTSTOMPTARGET, touch_frost_target},
    {bp::SHATTERBLOCK, touch_shatter_block},
    {bp::BUMPBLOCK, touch_bump_block},
    {bp::BUMPBLOCKTWO, touch_bump_block},
    {bp::BUMPBLOCKTHREE, touch_bump_block},
    {obj::LEDGEFLOORTHREE, touch_ledge_three},
    {obj::LEDGEFLOOR, touch_chain_breaker},
    {obj::COMBOBREAKZONE, touch_chain_breaker},
    {obj::COINTEN, touch_coin10},
    {obj::COINFIFTY, touch_coin50},
    {obj::COINHUNDRED, touch_coin100},
    {obj::COINTWOHUNDRED, touch_coin200},
    {obj::POINTSHUNDREDITEM, touch_points100},
    {obj::POINTSFIVEHUNDREDITEM, touch_points500},
    {obj::POINTSTHOUSANDITEM, touch_points1000},
    {obj::CONTINUEITEM, touch_continue},
    {obj::FLAGRED, touch_checkpoint_flag},
    {bp::STAFFSPOT, touch_staff_spot},
    {bp::SABRESPOT, touch_sabre_spot},
    {bp::CRONINSHROUD, touch_cronin_shroud},
    {bp::RAVENFELLITEM, touch_ravenfell_item},
    {bp::GETEMERALDKING, touch_emerald_king},
    {bp::UREKALTITEM, touch_urekalt_item},
    {bp::STAFFOUREK, touch_staff},
    {bp::SENTRYSABRE, touch_sabre},
    {bp::CMOON, touch_moon},
};

// ---- companions ----

void random_hit_sounds_create(Ctx& c) {
  if (!c.w.rng.chance(kRandomHitOdds)) return;
  for (const char* s : {"DEATHY", "AHHNO", "HITT", "HEEAHH"}) c.w.sound.play(s);
}

void revive_create(Ctx& c) { c.self.alarm[0] = 60; }
void revive_alarm(Ctx& c) {
  if (c.g.ptwodead == 1) {
    if (Instance* p = c.w.first(obj::PLAYERDUMMY)) c.w.create(obj::PLAYERDUMMYTWO, p->x, p->y);
  }
  c.w.destroy(c.self);
}

void flashy_show(Ctx& c) { c.w.backgrounds[kFlashyLayer].visible = true; }
void flashy_hide(Ctx& c) { c.w.backgrounds[kFlashyLayer].visible = false; }

}  // namespace

void install_body_and_warriors(Assets& assets) {
  auto& t = assets.types;
  TypeBuilder body = t.define(obj::PLAYERDUMMY, "PLAYERDUMMY")
                         .sprite("playerdummy")
                         .on(Ev::Create, body_create)
                         .on(Ev::SceneStart, body_scene_start)
                         .on(Ev::Step, body_step)
                         .on(Ev::EndStep, body_end_step)
                         .on(Ev::SceneEnd, body_scene_end)
                         .alarm(3, body_alarm3)
                         .alarm(10, body_alarm10);
  for (const BodyContact& b : kBodyContacts) body.collide(b.partner, b.handler);

  // Player two's place-holding body moves with the checkpoints but plays no
  // part of its own: it is never seen.
  t.define(obj::PLAYERDUMMYTWO, "PLAYERDUMMYTWO").sprite("playerdummy").visible(false);
  t.define(obj::RANDOMHITSOUNDS, "RANDOMHITSOUNDS").visible(false).on(Ev::Create, random_hit_sounds_create);
  t.define(obj::TWOPLAYEREVIVE, "TWOPLAYEREVIVE")
      .visible(false)
      .on(Ev::Create, revive_create)
      .alarm(0, revive_alarm);

  assets.timelines.define(kFlashyTimeline, "FLASHY");
  assets.timelines.add_moment(kFlashyTimeline, 0, flashy_show);
  assets.timelines.add_moment(kFlashyTimeline, 6, flashy_hide);

  for (const WarriorRow& row : kWarriorRows) define_warrior(assets, row);
}

}  // namespace veldra
