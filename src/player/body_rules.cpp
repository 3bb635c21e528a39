/*
 * Stateless helpers for stomping, bouncing and spawning by name, working on what the caller passes
 * in.
 */
#include "player/body_rules.hpp"

namespace veldra {

bool stomp_test(World& w, const Instance& body, const Instance& partner, double margin) {
  double height = 0;
  // Without a valid sprite the height stays 0, leaving only the margin below partner.y.
  if (w.assets.sprites.valid(body.sprite)) height = w.assets.sprites[body.sprite].height * body.image_yscale;
  return body.vspeed() > 0 && body.y < partner.y + height + margin;
}

void bounce(Instance& body, double speed) { body.set_motion(90, speed); }

Instance* create_if_known(World& w, std::string_view name, double x, double y) {
  int type = w.types().number_of(name);
  return type == kNoType ? nullptr : w.create(type, x, y);
}

}  // namespace veldra
