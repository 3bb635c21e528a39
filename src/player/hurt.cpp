#include "player/hurt.hpp"

#include "player/hits_objects.hpp"
#include "player/objects.hpp"

namespace veldra {

namespace {

constexpr int kRed = bgr(255, 0, 0), kWhite = bgr(255, 255, 255);
constexpr int kViolet = bgr(128, 0, 255), kDarkRed = bgr(128, 0, 0);

// --- the four hit flashes: moment 1 takes the health, 2 to 7 flash, 8 reopens a gate ---

// The hit lives in its token: run by anything else (the lives controller holds
// the flash at low health), the sequence only tints, whatever its times.
bool run_by_token(const Ctx& c) {
  return c.w.types().is_a(c.self.type, obj::HURTS) || c.w.types().is_a(c.self.type, obj::HURTBIG);
}

template <double GameState::*Health, int Amount>
void take_health(Ctx& c) {
  if (run_by_token(c)) c.g.*Health -= Amount;
  tint_player(c.w, kRed, 0.5);
}
void flash_white(Ctx& c) { tint_player(c.w, kWhite, 1); }
void flash_red(Ctx& c) { tint_player(c.w, kRed, 0.5); }
template <double GameState::*Gate>
void reopen_gate(Ctx& c) {
  if (run_by_token(c)) c.g.*Gate = 1;
  tint_player(c.w, kWhite, 1);
}

struct HitFlashRow {
  int number;
  const char* name;
  Handler first, last;
};

constexpr HitFlashRow kHitFlashes[] = {
    {kHurtFlash, "HURTFLASH", take_health<&GameState::healthpone, 10>, reopen_gate<&GameState::hurtme>},
    {kHurtFlashTwo, "HURTFLASHTWO", take_health<&GameState::healthptwo, 10>, reopen_gate<&GameState::hurtmetwo>},
    {kHurtBigFlash, "HURTBIGFLASH", take_health<&GameState::healthpone, 25>, reopen_gate<&GameState::hurtme>},
    {kHurtBigFlashTwo, "HURTBIGFLASHTWO", take_health<&GameState::healthptwo, 25>, reopen_gate<&GameState::hurtme>},
};

// --- flashes on the running instance itself (nothing in the game starts them) ---

void self_violet_half(Ctx& c) { c.self.image_blend = kViolet, c.self.image_alpha = 0.5; }
void self_white(Ctx& c) { c.self.image_blend = kWhite, c.self.image_alpha = 1; }
void self_dark_red(Ctx& c) { c.self.image_blend = kDarkRed, c.self.image_alpha = 1; }
void self_violet(Ctx& c) { c.self.image_blend = kViolet, c.self.image_alpha = 1; }
// The colour cycle adds to the blend value; kept within the 24 colour bits.
template <int Add>
void self_add_colour(Ctx& c) {
  c.self.image_blend = static_cast<int>((static_cast<unsigned>(c.self.image_blend) + Add) & 0xFFFFFFu);
}

void define_flashes(TimelineTable& t) {
  for (const HitFlashRow& row : kHitFlashes) {
    t.define(row.number, row.name);
    for (int m = 0; m < 8; ++m) {
      Handler h = m == 0 ? row.first : m == 7 ? row.last : (m % 2 == 1 ? flash_white : flash_red);
      t.add_moment(row.number, kHitFlashTimes[m], h);
    }
  }
  t.define(kShootFlash, "SHOOTFLASH");
  for (int m = 0; m < 8; ++m) t.add_moment(kShootFlash, 4.0 * m, m % 2 == 0 ? self_violet_half : self_white);
  t.define(kFlashRedBlue, "FLASHREDBLUE");
  t.add_moment(kFlashRedBlue, 0, self_dark_red);
  t.add_moment(kFlashRedBlue, 4, self_violet);
  t.define(kColourCycle, "COLOURCYCLE");
  t.add_moment(kColourCycle, 0, self_add_colour<255>);
  t.add_moment(kColourCycle, 4, self_add_colour<16711680>);
  t.add_moment(kColourCycle, 8, self_add_colour<12632256>);
  t.add_moment(kColourCycle, 12, self_add_colour<8388736>);
}

// --- the tokens: each starts its flash from the first moment and then idles ---

void start_from_first_moment(Ctx& c, int timeline) {
  const TimelineDef* def = c.w.assets.timelines.get(timeline);
  double first = def && !def->moments.empty() ? def->moments.front().time : 0;
  c.w.timeline_start(c.self, def ? def->name : "", false, first);
}
void hurts_create(Ctx& c) { start_from_first_moment(c, kHurtFlash); }
void hurtbig_create(Ctx& c) { start_from_first_moment(c, kHurtBigFlash); }

// A scream is made at every stomp and nothing ever asks for it again, so it
// goes once it has played: kept for the scene's life, stomps on spawned
// enemies would pile screams up for as long as the stage is played.
void iscream_create(Ctx& c) {
  c.w.sound.play("HEEAHH");
  c.self.alarm[0] = 1;
}

}  // namespace

void tint_player(World& w, int blend, double alpha) {
  w.for_each(obj::PLAYERDUMMY, [&](Instance& p) {
    p.image_blend = blend;
    p.image_alpha = alpha;
  });
}

void install_hurts(Assets& assets) {
  define_flashes(assets.timelines);
  assets.types.define(obj::HURTS, "HURTS").visible(false).on(Ev::Create, hurts_create);
  assets.types.define(obj::HURTBIG, "HURTBIG").visible(false).on(Ev::Create, hurtbig_create);
  assets.types.define(obj::ISCREAM, "ISCREAM").visible(false).on(Ev::Create, iscream_create).alarm(0, destroy_self);
}

}  // namespace veldra
