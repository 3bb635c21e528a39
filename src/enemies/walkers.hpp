#pragma once
// The patrol walkers: fifty-five enemies that walk (three float) between the
// turn markers, each a child of its enemy kind.
#include "engine/world.hpp"

namespace veldra {

void install_walkers(Assets& assets);

namespace walker {
struct Row;
// One walker type from its row, for members that add handlers of their own.
TypeBuilder define(Assets& assets, const Row& r);
// The walkers' creation (start motion) and step (floor-follow and facing),
// for members whose own handlers add to them.
void create(Ctx& c);
void step(Ctx& c);
// The touch of the walkers that hurt a player standing level with them (the
// player's feet at `level`, not moving up or down; `only_on_foot`: also not
// hidden and not jumping) through the hurt protocol, in place of their
// kind's touch: the hurt token `token`, and the player unhurtable until it
// has been taken. True when it hurt.
bool hurt_level_player(Ctx& c, double level, bool only_on_foot, int token);
}  // namespace walker

}  // namespace veldra
