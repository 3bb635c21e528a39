/*
 * Applies what a pickup gives and registers the item types, which have no touch handlers here. The
 * collect functions run in the toucher's context: they play a sound, change one value of the game
 * or world, then destroy the item in `c.other`. ITEMSRANDOM instead changes into one of seven
 * items at creation.
 */
#include "player/items.hpp"

#include "player/hits_objects.hpp"
#include "player/objects.hpp"

namespace veldra {

namespace {

// Indexed by the roll, so 3 gives EXTRALIFEITEM; a new entry also needs the 0 to 6 bounds below
// widened.
constexpr int kRandomItems[7] = {
    obj::HEALTHFULL,    obj::POINTSHUNDREDITEM, obj::POINTSTHOUSANDITEM,    obj::EXTRALIFEITEM,
    obj::CONTINUEITEM,  obj::COINONE,           obj::POINTSFIVEHUNDREDITEM,
};

void remove_item(Ctx& c) {
  if (c.other) c.w.destroy(*c.other);
}

void itemsrandom_create(Ctx& c) {
  int roll = c.w.rng.range(0, 6);
  c.g.randomitemm = roll;
  c.w.change(c.self, random_item_type(roll), true);
}

void lifeorb_create(Ctx& c) {
  c.self.image_blend = bgr(255, 255, 255);
  c.self.image_alpha = 0.5;
}

}  // namespace

void collect_points(Ctx& c, int points) {
  c.w.sound.play("CPUSELECTDOWN");
  c.w.score += points;
  remove_item(c);
}

void collect_continue(Ctx& c) {
  c.g.unocontinue += 1;
  c.w.sound.play("DISAPPEARS");
  remove_item(c);
}

void collect_extra_life(Ctx& c) {
  c.w.sound.play("LIFESFX");
  c.g.ponelives += 1;
  remove_item(c);
}

// Sets the health instead of adding: 30 and 90 both end at 100.
void collect_full_health(Ctx& c) {
  c.w.sound.play("MAGICDOWN");
  c.g.healthpone = 100;
  remove_item(c);
}

// A roll outside the table falls back to entry 0: 7 gives HEALTHFULL.
int random_item_type(int roll) { return kRandomItems[roll < 0 || roll > 6 ? 0 : roll]; }

void install_items(Assets& assets) {
  auto& t = assets.types;
  t.define(obj::HEALTHFULL, "HEALTHFULL").sprite("healthfull");
  t.define(obj::POINTSHUNDREDITEM, "POINTSHUNDREDITEM").sprite("pointshundreditem");
  t.define(obj::POINTSFIVEHUNDREDITEM, "POINTSFIVEHUNDREDITEM").sprite("pointsfivehundreditem");
  t.define(obj::POINTSTHOUSANDITEM, "POINTSTHOUSANDITEM").sprite("pointsthousanditem");
  t.define(obj::EXTRALIFEITEM, "EXTRALIFEITEM").sprite("extralifeitem");
  t.define(obj::CONTINUEITEM, "CONTINUEITEM").sprite("continueitem");
  t.define(obj::ITEMSRANDOM, "ITEMSRANDOM").sprite("itemsrandom").on(Ev::Create, itemsrandom_create);
  t.define(obj::LIFEORB, "LIFEORB").sprite("lifeorb").on(Ev::Create, lifeorb_create);
}

}  // namespace veldra
