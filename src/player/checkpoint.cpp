/*
 * Holds one restart position per stage scene and the flag objects that switch those positions on.
 * Touching a flag sets the game-wide checkpoint value to 1; the start code registered for each
 * table row then looks its scene up by name and moves the player bodies that already exist there.
 * The red flag reads the same value when created, so a stage entered with the checkpoint reached
 * shows the spent flag instead.
 */
#include "player/checkpoint.hpp"

#include "player/hits_objects.hpp"
#include "player/objects.hpp"

namespace veldra {

namespace {

using P2 = PlayerTwoMove;

// The scene name is the lookup key and must match the scene's own name exactly.
// install_checkpoints walks this table too, so a new row also gets its start code registered. For
// a duplicate name the first row wins.
constexpr CheckpointRow kCheckpoints[] = {
    {"WARHAMMERCUTSCENE", 8164, 860, P2::Always},
    {"WARHAMMERTWO", 9420, 860, P2::InTwoPlayerGame},
    {"WARHAMMERTHREE", 10340, 860, P2::InTwoPlayerGame},
    {"DARKSOULSONE", 8164, 860, P2::InTwoPlayerGame},
    {"DARKSOULSTWO", 8220, 860, P2::InTwoPlayerGame},
    {"DARKSOULSTHREE", 14960, 520, P2::InTwoPlayerGame},
    {"DARKWATERONE", 3590, 1110, P2::Always},
    {"SACREDGODSONE", 7904, 2100, P2::InTwoPlayerGame},
    {"SACREDGODSTWO", 5320, 7380, P2::InTwoPlayerGame},
    {"INDUSTRIALLIGHTONE", 9280, 740, P2::InTwoPlayerGame},
    {"INDUSTRIALLIGHTTWO", 8860, 860, P2::InTwoPlayerGame},
    {"INDUSTRIALLIGHTTHREE", 10990, 780, P2::InTwoPlayerGame},
    {"SANDSOFVELDRAONE", 10430, 740, P2::InTwoPlayerGame},
    {"SANDSOFVELDRATWO", 21920, 380, P2::InTwoPlayerGame},
    {"SANDSOFVELDRATHREE", 14560, 860, P2::InTwoPlayerGame},
    {"DARKWATERTWO", 3590, 1110, P2::InTwoPlayerGame},
    {"WATERFRONTONE", 12610, 810, P2::InTwoPlayerGame},
    {"WATERFRONTTHREE", 15130, 690, P2::InTwoPlayerGame},
    {"RIVEROFDEATHONE", 7880, 330, P2::InTwoPlayerGame},
    {"RIVEROFDEATHTWO", 14440, 680, P2::InTwoPlayerGame},
    {"RIVEROFDEATHTHREE", 14780, 570, P2::InTwoPlayerGame},
    {"ROTTENUNDERGROUNDTWO", 1920, 1370, P2::InTwoPlayerGame},
    {"ROTTENUNDERGROUNDTHREE", 5850, 1220, P2::InTwoPlayerGame},
    {"DARKWATERTHREE", 6540, 660, P2::Always},
    {"MOONNIGHTBRIDGE", 5140, 680, P2::InTwoPlayerGame},
    {"BRIMSTONEDUNGEONS", 2540, 2530, P2::InTwoPlayerGame},
    {"BRIMSTONECOURTYARD", 7710, 860, P2::InTwoPlayerGame},
    {"STONEHEIGHTSONE", 15250, 1350, P2::InTwoPlayerGame},
    {"STONEHEIGHTSTWO", 15020, 240, P2::InTwoPlayerGame},
    {"STONEHEIGHTSTHREE", 15700, 350, P2::InTwoPlayerGame},
    {"EMERALDSTONESONE", 14420, 560, P2::InTwoPlayerGame},
    {"EMERALDSTONESTWO", 20440, 860, P2::InTwoPlayerGame},
    {"EMERALDSTONESTHREE", 20040, 1340, P2::InTwoPlayerGame},
    {"JUNGLEOFMONSTERSONE", 16016, 980, P2::InTwoPlayerGame},
    {"JUNGLEOFMONSTERSTWO", 10140, 640, P2::InTwoPlayerGame},
    {"JUNGLEOFMONSTERSTHREE", 14920, 720, P2::InTwoPlayerGame},
    {"COLDMOONCAVERNSONE", 2500, 780, P2::Never},
    {"COLDMOONCAVERNSTWO", 10050, 3010, P2::InTwoPlayerGame},
    {"COLDMOONCAVERNSTHREE", 1420, 1440, P2::Never},
    {"COLDMOONPASTURESONE", 17550, 2620, P2::InTwoPlayerGame},
    {"LANDOFCOLDWATERONE", 30080, 558, P2::InTwoPlayerGame},
    {"LANDOFCOLDWATERTWO", 14680, 850, P2::InTwoPlayerGame},
    {"LANDOFCOLDWATERTHREE", 14480, 850, P2::InTwoPlayerGame},
    {"KINGDOMOFDARKNESSONE", 17868, 860, P2::InTwoPlayerGame},
    {"KINGDOMOFDARKNESSTWO", 40640, 724, P2::InTwoPlayerGame},
    {"KINGDOMOFDARKNESSTHREE", 22790, 700, P2::InTwoPlayerGame},
};

// Moves every instance of the type to the same point; a type that is not defined is skipped.
void move_all(World& w, int type, double x, double y) {
  if (!w.types().has(type)) return;
  w.for_each(type, [&](Instance& i) {
    i.x = x;
    i.y = y;
    // Comes after both writes so that the sync sees the new position.
    w.sync(i);
  });
}

// The replacement takes its position from this flag, so it is created before the flag is
// destroyed.
void flagred_create(Ctx& c) {
  if (c.g.checkpoint != 1) return;
  c.w.create(obj::FLAGBLAC, c.self.x, c.self.y);
  c.w.destroy(c.self);
}

void flagblac_create(Ctx& c) {
  c.self.image_blend = bgr(64, 0, 128);
  c.self.image_alpha = 0.5;
}

}  // namespace

std::span<const CheckpointRow> checkpoint_rows() { return kCheckpoints; }

// Scenes outside the table give nullopt, which stage_checkpoint_start takes as nothing to move.
std::optional<CheckpointRow> checkpoint_of(std::string_view scene) {
  for (const CheckpointRow& r : kCheckpoints)
    if (r.scene == scene) return r;
  return std::nullopt;
}

void stage_checkpoint_start(World& w, const SceneDef& scene) {
  auto row = checkpoint_of(scene.name);
  if (!row || w.g.checkpoint != 1) return;
  move_all(w, obj::PLAYERDUMMY, row->x, row->y);
  // DARKWATERONE moves the second body even when twoplayer is 0, WARHAMMERTWO only when it is 1,
  // and COLDMOONCAVERNSONE leaves it in place either way.
  bool two = row->player_two == P2::Always || (row->player_two == P2::InTwoPlayerGame && w.g.twoplayer == 1);
  if (two) move_all(w, obj::PLAYERDUMMYTWO, row->x, row->y);
}

void touch_checkpoint_flag(Ctx& c) {
  c.g.checkpoint = 1;
  c.g.healthpone = 100;
  c.w.sound.play("DISAPPEARS");
  // Without a partner the checkpoint, health and sound still take effect; only the flag swap is
  // left out.
  if (!c.other) return;
  c.w.create(obj::FLAGBLAC, c.other->x, c.other->y);
  c.w.destroy(*c.other);
}

void install_checkpoints(Assets& assets) {
  assets.types.define(obj::FLAGRED, "FLAGRED").sprite("flagred").on(Ev::Create, flagred_create);
  assets.types.define(obj::FLAGBLAC, "FLAGBLAC").sprite("flagblac").on(Ev::Create, flagblac_create);
  for (const CheckpointRow& r : kCheckpoints) assets.scenes.set_start_code(std::string(r.scene), stage_checkpoint_start);
}

}  // namespace veldra
