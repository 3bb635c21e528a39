/*
 * Creation sets alarm 0 to kLoaderWait, and the alarm's handler moves on to the next scene; no
 * input shortens the wait.
 */
#include "world/loader_next_level.hpp"

#include "world/objects.hpp"

namespace veldra {

namespace {

void loader_create(Ctx& c) { c.self.alarm[0] = kLoaderWait; }
void loader_alarm(Ctx& c) { c.w.next_scene(); }

}  // namespace

void install_loader_next_level(Assets& assets) {
  assets.types.define(obj::LOADERNEXTLEV, "LOADERNEXTLEV").visible(false).on(Ev::Create, loader_create).alarm(0, loader_alarm);
}

}  // namespace veldra
