#include "bosses/sea_beast.hpp"

#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/objects.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"

namespace veldra::boss {

namespace {

const BossRow& kRow = rows::kSeaBeast;

void bar_touched(Ctx& c) {
  c.w.for_each(obj::PLAYERDUMMY, [&](Instance& body) {
    c.w.create(obj::SEABEAST, body.x + kBeastRelease, body.y + kBeastRelease);
  });
  c.w.destroy(c.self);
}

void beast_create(Ctx& c) { c.self.set_motion(kBeastLeapDirection, kBeastLeapSpeed); }

// The beast leaps up and to the left and never comes back: once its box is
// wholly past the scene's top or left edge it is removed. It may start below
// the scene, so the bottom and right edges do not count.
void beast_step(Ctx& c) {
  const Box b = c.w.box_of(c.self);
  if (b.right <= 0 || b.bottom <= 0) c.w.destroy(c.self);
}

// The player's touch is met as a weapon would be, but the player body is
// never used up: a counted touch costs one heavy hit, and only while the
// player can be hurt (which it closes), so the body stays in the stage and
// the player's ordinary hurt and death rules decide what follows.
void beast_touch(Ctx& c) {
  const bool counts = c.g.seabeastkill > 0 && hitme(c.self) == 1;
  body_touch(c);
  if (counts && c.g.hurtme == 1) {
    c.w.create(obj::HURTBIG, c.self.x, c.self.y);
    c.g.hurtme = 0;
  }
}

}  // namespace

void install_sea_beast(Assets& assets) {
  assets.types.define(obj::SEABEASTATTACKBAR, "SEABEASTATTACKBAR")
      .sprite("seabeastattackbar")
      .visible(false)
      .collide(obj::PLAYERDUMMY, bar_touched);
  register_boss(assets, kRow, {.create = beast_create, .step = beast_step})
      .depth(-5)
      .collide(obj::PLAYERDUMMY, beast_touch);
}

}  // namespace veldra::boss
