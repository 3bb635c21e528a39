/*
 * An invisible object sets one stage flag at scene start; setting it again at a later start
 * changes nothing.
 */
#include "world/new_game_standin.hpp"

#include "world/objects.hpp"

namespace veldra {

namespace {

void open_first_stage(Ctx& c) { c.g.towarhammerone = 1; }

}  // namespace

void install_new_game_standin(Assets& assets) {
  assets.types.define(obj::NEWGAMESTANDIN, "NEWGAMESTANDIN").visible(false).on(Ev::SceneStart, open_first_stage);
}

}  // namespace veldra
