#include "world/stage_exits.hpp"

namespace veldra {

namespace {

// Every frame of the touch: the flag first, then the scene change, which
// takes effect at the end of the frame. Nothing else changes.
void exit_touched(Ctx& c) {
  const exits::Row& row = exits::kRows[static_cast<size_t>(c.self.type - obj::FIRSTSTAGEEXIT)];
  if (row.flag) c.g.*row.flag = 1;
  c.w.goto_scene(row.scene);
}

}  // namespace

void install_stage_exits(Assets& assets) {
  for (size_t i = 0; i < exits::kRows.size(); ++i) {
    const exits::Row& row = exits::kRows[i];
    TypeBuilder t = assets.types.define(stage_exit_number(i), row.name);
    t.sprite(kStageExitSprite).visible(false).collide(obj::PLAYERDUMMY, exit_touched);
    if (row.also_touched_by >= 0) t.collide(row.also_touched_by, exit_touched);
  }
}

}  // namespace veldra
