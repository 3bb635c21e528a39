#include "weapons/phoenix_powers.hpp"

#include "stage/objects.hpp"
#include "stage/quakes.hpp"
#include "weapons/kind_assignment.hpp"

namespace veldra {

namespace {

using enum PowerAct;
constexpr PowerStep sound(const char* name) { return {Sound, name}; }

// Views' offsets of the shots: beams along the top edge from 20 px, risers
// along the bottom from 0 px, 100 px apart; the great phoenix at the top centre.
constexpr int kRowOfSeven = 7;
constexpr double kRowGap = 100, kBeamFirstX = 20, kRiserY = 470, kGreatPhoenixX = 320;
constexpr int kGreatPhoenixLife = 40;
constexpr int kLightYellow = bgr(255, 255, 128);
constexpr double kYellowAlpha = 0.6;

// The blast's fan, in the order it is made.
constexpr int kFan[] = {obj::SUPERPOWERphoenixUP,  obj::SUPERPOWERphoenixDW, obj::SUPERPOWERphoenixRUP,
                        obj::SUPERPOWERphoenixR,   obj::SUPERPOWERphoenixRDW, obj::SUPERPOWERphoenixLUP,
                        obj::SUPERPOWERphoenixL,   obj::SUPERPOWERphoenixLDW};

}  // namespace

// The player-two copies address their explosion, phoenixes and beams to no
// instance, so those steps are simply not in their rows. Every power puts the
// port back when it ends its shakes: the rapture and the uprising too, so that
// a shake they end never leaves the screen off its rest position.
const std::array<PowerRow, 8> kPowers = {{
    {obj::PHOENIXPOWERblast, "PHOENIXPOWERblast",
     {{{Shake}, sound("EXPLOSIVES"), {ExplosionAtPlayer}, {FanAtPlayer}, sound("PHOEX"), sound("QUAKE")}},
     kEndsShakes | kPortBack},
    {obj::PHOENIXPOWERrapture, "PHOENIXPOWERrapture", {{sound("PHOEX"), {BeamsForPlayer}}}, kEndsShakes | kPortBack},
    {obj::PHOENIXPOWERuprising, "PHOENIXPOWERuprising",
     {{{Shake}, sound("EXPLOSIVES"), {Risers}, sound("PHOEX")}},
     kEndsShakes | kPortBack},
    {obj::PHOENIXPOWERphoenixlg, "PHOENIXPOWERphoenixlg",
     {{sound("PHOEX"), sound("QUAKE"), {Shake}, {GreatPhoenix}}},
     kEndsShakes | kPortBack | kRemovesItself},
    {obj::TWOPHOENIXPOWERblast, "TWOPHOENIXPOWERblast", {{{Shake}, sound("EXPLOSIVES"), sound("QUAKE")}},
     kEndsShakes | kPortBack},
    {obj::TWOPHONIXPOWERrapture, "TWOPHONIXPOWERrapture", {}, kEndsShakes | kPortBack},
    {obj::TWOPHOENIXPOWERuprising, "TWOPHOENIXPOWERuprising", {{{Shake}, sound("EXPLOSIVES"), {Risers}}},
     kEndsShakes | kPortBack},
    {obj::TWOPHOENIXPOWERphoenixlg, "TWOPHOENIXPOWERphoenixlg", {{sound("QUAKE"), {Shake}, {GreatPhoenix}}},
     kEndsShakes | kPortBack | kRemovesItself},
}};

namespace {

// A phoenix flies off at 20 px a step and has no end of its own.
constexpr PowerShotRow phoenix(int number, const char* name, const char* sprite, double direction) {
  return {number, name, sprite, direction, kPowerShotSpeed, false, nullptr, 0, false, true};
}

}  // namespace

// The upward phoenix of the fan flies up like its siblings, so the fan is
// whole; it and the risers and the other phoenixes, which have no end of their
// own, go once wholly outside the scene.
const std::array<PowerShotRow, 11> kPowerShots = {{
    {obj::SUPERWEAPONbeam, "SUPERWEAPONbeam", "superweaponbeam", 0, 0, true, nullptr, 0, true, false},
    {obj::WEAPONphoenixlg, "WEAPONphoenixlg", "weaponphoenixlg", 0, 0, true, "EMBERS", kGreatPhoenixLife, false, false},
    phoenix(obj::WEAPONPhoenixup, "WEAPONPhoenixup", "weaponphoenixup", 90),
    phoenix(obj::SUPERPOWERphoenixUP, "SUPERPOWERphoenixUP", "superpowerphoenixUP", 90),
    phoenix(obj::SUPERPOWERphoenixDW, "SUPERPOWERphoenixDW", "superpowerphoenixDW", 270),
    phoenix(obj::SUPERPOWERphoenixRUP, "SUPERPOWERphoenixRUP", "superpowerphoenixRUP", 45),
    phoenix(obj::SUPERPOWERphoenixR, "SUPERPOWERphoenixR", "superpowerphoenixR", 0),
    phoenix(obj::SUPERPOWERphoenixRDW, "SUPERPOWERphoenixRDW", "superpowerphoenixRDW", 315),
    phoenix(obj::SUPERPOWERphoenixLUP, "SUPERPOWERphoenixLUP", "superpowerphoenixLUP", 135),
    phoenix(obj::SUPERPOWERphoenixL, "SUPERPOWERphoenixL", "superpowerphoenixL", 180),
    phoenix(obj::SUPERPOWERphoenixLDW, "SUPERPOWERphoenixLDW", "superpowerphoenixLDW", 225),
}};

namespace {

const PowerRow& power_of(const Instance& self) {
  for (const PowerRow& p : kPowers)
    if (p.number == self.type) return p;
  return kPowers[0];
}

const PowerShotRow& shot_of(const Instance& self) {
  for (const PowerShotRow& s : kPowerShots)
    if (s.number == self.type) return s;
  return kPowerShots[0];
}

// Every player body present and active; none while the player is dead,
// deactivated or frozen, and then the step makes nothing.
void for_each_player(World& w, const std::function<void(Instance&)>& fn) {
  if (w.types().has(obj::PLAYERDUMMY)) w.for_each(obj::PLAYERDUMMY, fn);
}

void row_of_seven(World& w, int type, double x, double y, double first) {
  for (int k = 0; k < kRowOfSeven; ++k) w.create(type, x + first + k * kRowGap, y);
}

void act(World& w, const PowerStep& s) {
  const View& v = w.views[0];
  const double vx = v.x, vy = v.y;  // the view as it stands now: the shots do not follow it
  switch (s.act) {
    case Shake:
      w.create(stage::CONTROLQUAKE, 0, 0);
      break;
    case Sound:
      w.sound.play(s.sound);
      break;
    case ExplosionAtPlayer:
      for_each_player(w, [&](Instance& p) { w.create(stage::EXPLODETOENEMY, p.x, p.y); });
      break;
    case FanAtPlayer:
      for_each_player(w, [&](Instance& p) {
        const double px = p.x, py = p.y;
        for (int type : kFan) w.create(type, px, py);
      });
      break;
    case BeamsForPlayer:
      for_each_player(w, [&](Instance&) { row_of_seven(w, obj::SUPERWEAPONbeam, vx, vy, kBeamFirstX); });
      break;
    case Risers:
      row_of_seven(w, obj::WEAPONPhoenixup, vx, vy + kRiserY, 0);
      break;
    case GreatPhoenix:
      w.create(obj::WEAPONphoenixlg, vx + kGreatPhoenixX, vy);
      break;
    case End:
      break;
  }
}

void power_create(Ctx& c) {
  for (const PowerStep& s : power_of(c.self).at_creation) {
    if (s.act == End) break;
    act(c.w, s);
  }
  c.self.alarm[0] = kPowerSteps;
}

void power_alarm(Ctx& c) {
  const uint8_t end = power_of(c.self).at_alarm;
  if (end & kPortBack) {
    stage::end_quakes(c.w);
  } else if (end & kEndsShakes) {
    c.w.for_each(stage::CONTROLQUAKE, [&](Instance& q) { c.w.destroy(q); });
  }
  if (end & kRemovesItself) c.w.destroy(c.self);
}

void shot_create(Ctx& c) {
  const PowerShotRow& s = shot_of(c.self);
  if (s.yellow) {
    c.self.image_blend = kLightYellow;
    c.self.image_alpha = kYellowAlpha;
  }
  if (s.sound) c.w.sound.play(s.sound);
  if (s.speed > 0) c.self.set_motion(s.direction, s.speed);
  if (s.life > 0) c.self.alarm[0] = s.life;
}

}  // namespace

void install_phoenix_powers(Assets& assets) {
  Registry& r = assets.types;
  for (const PowerRow& p : kPowers)
    r.define(p.number, p.name).visible(false).on(Ev::Create, power_create).alarm(0, power_alarm);
  for (const PowerShotRow& s : kPowerShots) {
    TypeBuilder b = r.define(s.number, s.name).sprite(s.sprite).on(Ev::Create, shot_create);
    if (const int kind = assigned_kind(s.number); kind != kNoType && r.defined(kind)) b.parent(kind);
    if (s.life > 0) b.alarm(0, destroy_self);
    if (s.ends_with_animation) b.on(Ev::AnimationEnd, destroy_self);
    if (s.ends_outside) b.on(Ev::OutsideScene, destroy_self);
  }
}

}  // namespace veldra
