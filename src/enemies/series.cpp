// The second-series ground enemies: the walker rows with the handlers a few
// members add, and the reactions of the shooters, the egg layer, the charger
// and the skull thrower.
#include "enemies/series.hpp"

#include "enemies/enemy_template.hpp"
#include "enemies/objects.hpp"
#include "enemies/series_rows.hpp"
#include "enemies/walkers.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

using series::Member;

// The touch of the frost king and the titan: a player standing on the floor
// they walk on (which they stand 2 px into) is hurt through the protocol, as
// heavily as a side touch of their large kind hurts, so the hurt is the same
// whichever of the two handlers runs first.
void hurts_level_player(Ctx& c, bool only_on_foot) {
  const SpriteInfo& s = c.w.sprites()[c.self.sprite];
  const double floor_top = c.self.y - s.yorigin + s.height - 2;
  if (walker::hurt_level_player(c, floor_top, only_on_foot, obj::HURTBIG)) c.w.sound.play("HEEAHH");
}
void king_touch(Ctx& c) { hurts_level_player(c, false); }
void titan_touch(Ctx& c) { hurts_level_player(c, true); }

// While the king touches its own large egg it bounces off what is solid.
void king_on_egg(Ctx& c) { c.w.move_bounce_solid(c.self); }

}  // namespace

void install_series(Assets& assets) {
  for (const Member& m : series::kMembers) {
    TypeBuilder b = walker::define(assets, m.walk);
    switch (m.walk.number) {
      case obj::PENGUINOKING:
        b.collide(obj::PLAYERDUMMY, king_touch).collide(obj::LARGEEGGWEAPON, king_on_egg);
        break;
      case obj::DARKGROM: b.collide(obj::PLAYERDUMMY, titan_touch); break;
      default: break;
    }
  }
}

}  // namespace veldra
