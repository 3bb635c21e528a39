/*
 * Builds the explosions and decides what each one destroys. The killing ones come from the
 * kKilling table: for each row, install_explosions attaches one collision handler per object
 * number in the kill lists. Each explosion instance keeps its own "hurt" counter, zeroed at
 * creation and raised by contact with tough kinds. The remaining explosions have no collision
 * handlers and end with their animation.
 */
#include "stage/explosions.hpp"

#include <array>

#include "stage/effects.hpp"

namespace veldra::stage {

namespace {

// One-touch kinds that every killing explosion removes.
constexpr std::array<int, 51> kListA = {149, 150, 151, 155, 157, 158, 160, 161, 164, 165, 166, 173, 175,
                                        176, 177, 178, 179, 180, 181, 182, 186, 187, 188, 189, 190, 191,
                                        192, 193, 203, 204, 205, 207, 210, 211, 212, 213, 214, 215, 216,
                                        217, 218, 219, 220, 226, 229, 230, 235, 236, 237, 328, 329};
// One-touch kinds only the "to all" explosions remove: the rideable dinosaur and the decor fishes among them.
constexpr std::array<int, 7> kListB = {267, 268, 270, 271, 272, 273, 274};
// Tough kinds: three steps of overlap, over all of them together, kill one.
constexpr std::array<int, 10> kListT = {323, 324, 327, 330, 331, 332, 333, 334, 336, 340};

struct Explosion {
  int number;
  const char* name;
  const char* sprite;
  // Adds the kListB kinds to the victims; kListA and kListT apply to every row.
  bool list_b;
  // Lets the explosion remove chemical barrels as well; oil barrels go with every row.
  bool chemical_barrel;
};

constexpr std::array<Explosion, 3> kKilling = {{
    {EXPLODETOENEMY, "EXPLODETOENEMY", "explodetoenemy", false, false},
    {EXPLODETOALL, "EXPLODETOALL", "explodetoall", true, false},
    {PURPLEEXPLODETOALL, "PURPLEEXPLODETOALL", "purpleexplodetoall", true, true},
}};

int hurt_key() {
  static const int key = var_key("hurt");
  return key;
}

void start_count(Ctx& c) { c.self.set_var(hurt_key(), 0); }

// The explosion itself survives, so one blast can score several times: two victims give 200
// points.
void kill_one_touch(Ctx& c) {
  c.w.destroy(*c.other);
  c.w.score += 100;
}

// The counter belongs to the explosion, not to the victim. Touching two tough enemies at once adds
// 2 in the first step, and the first contact of the next step makes 3 and kills that enemy.
void wear_tough(Ctx& c) {
  double& hurt = c.self.var_ref(hurt_key());
  hurt += 1;
  // Testing for exactly 3 limits the blast to one tough kill: a further contact in the same step
  // would raise the count to 4 and return here.
  if (hurt != 3) return;
  c.w.burst(BurstKind::RisingSmoke, BurstSize::Medium, bgr(255, 128, 0), c.self.x, c.self.y, true);
  c.w.destroy(*c.other);
  c.w.destroy(c.self);
  c.w.score += 100;
}

// Barrels give no points, unlike the enemies.
void remove_barrel(Ctx& c) { c.w.destroy(*c.other); }


void bang(Ctx& c) { c.w.sound.play("EXPLOSIVES"); }

void ice_bang(Ctx& c) {
  c.w.sound.play("EXPLOSIVES");
  c.self.image_blend = bgr(128, 255, 255);
  c.self.image_alpha = 1;
}

}  // namespace

std::span<const int> one_touch_list_a() { return kListA; }
std::span<const int> one_touch_list_b() { return kListB; }
std::span<const int> tough_list() { return kListT; }

void install_explosions(Assets& assets) {
  Registry& r = assets.types;
  for (const Explosion& e : kKilling) {
    TypeBuilder b = r.define(e.number, e.name);
    b.sprite(e.sprite).depth(-50).on(Ev::Create, start_count).on(Ev::AnimationEnd, destroy_self);
    for (int n : kListA) b.collide(n, kill_one_touch);
    if (e.list_b)
      for (int n : kListB) b.collide(n, kill_one_touch);
    for (int n : kListT) b.collide(n, wear_tough);
    b.collide(OILDEBARREL, remove_barrel);
    if (e.chemical_barrel) b.collide(CHEMDBARREL, remove_barrel);
    // Touching a stopper ends the blast at once, before its animation is over.
    b.collide(EXPLOSIONSTOPPER, destroy_self);
  }
  r.define(EXPLODETOPLAYER, "EXPLODETOPLAYER").sprite("explodetoplayer").depth(-50).on(Ev::Create, bang).on(Ev::AnimationEnd, destroy_self);
  r.define(ICETOPLAYER, "ICETOPLAYER").sprite("icetoplayer").depth(-50).on(Ev::Create, ice_bang).on(Ev::AnimationEnd, destroy_self);
  // Touches nothing; it only has to go when its animation ends, or every broken target would leave one.
  r.define(PURPLEEXPLODETOENEMY, "PURPLEEXPLODETOENEMY").sprite("purpleexplodetoenemy").depth(-50).on(Ev::AnimationEnd, destroy_self);
  r.define(PURPLEXPLOTOPLAYER, "PURPLEXPLOTOPLAYER").sprite("purplexplotoplayer").depth(-50).on(Ev::AnimationEnd, destroy_self);
}

}  // namespace veldra::stage
