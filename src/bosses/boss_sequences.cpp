#include "bosses/boss_sequences.hpp"

#include "bosses/objects.hpp"
#include "bosses/rider_horde.hpp"
#include "enemies/flier_objects.hpp"
#include "enemies/shot_objects.hpp"
#include "player/objects.hpp"
#include "stage/objects.hpp"

namespace veldra::boss {

namespace {

void nothing(Ctx&) {}

// The riders' bomb throw in ice, from the runner alone, by its direction;
// any other direction throws nothing.
void ice_bomb(Ctx& c) {
  const double d = c.self.direction();
  const BombThrow* bombs = d == 0 ? &kBombsRight : d == 180 ? &kBombsLeft : nullptr;
  if (bombs) c.w.create_moving(obj::ICEFUSER, c.self.x, c.self.y, bombs->speed, bombs->direction);
}

// Back to the start while moving straight right or left: the engine runs
// one pass a frame, so the empty lap repeats without hanging.
void bats_again(Ctx& c) {
  const double d = c.self.direction();
  if (d == 0 || d == 180) c.self.timeline.position = 0;
}

// A purple flash at the runner and three ice balls from one point high
// above it, each aiming at the player as it sets off. With no player there
// is nothing to aim at, and the moment passes.
void ice_volley(Ctx& c) {
  if (!c.w.exists(obj::PLAYERDUMMY)) return;
  c.w.create(stage::PURPLEXPLOTOPLAYER, c.self.x, c.self.y);
  for (int ball : {obj::ICEBALLSPTWENTY, obj::ICEBALLSPTEN, obj::ICEBALLSPFIVE})
    c.w.create(ball, c.self.x, c.self.y - kIceVolleyRise);
}

template <size_t N>
void chain_blast(Ctx& c) {
  c.w.create(stage::PURPLEEXPLODETOENEMY, c.self.x + kDeathChainBlasts[N].dx, c.self.y + kDeathChainBlasts[N].dy);
}

// The last blast, then the runner becomes body parts. The change keeps the
// timeline, so it is stopped first: the chain never runs again.
template <bool OpensTheGround>
void chain_end(Ctx& c) {
  chain_blast<kDeathChainBlasts.size() - 1>(c);
  if (OpensTheGround) c.g.togroundone = 1;
  c.self.timeline.running = false;
  c.w.change(c.self, stage::BODYPARTS, true);
}

void acid_first(Ctx& c) { c.w.create_moving(obj::GREENFIREBALL, c.self.x, c.self.y - kAcidRise, kAcidBallSpeed, 0); }
void acid_run(Ctx& c) {
  c.self.set_motion(180, kAcidRunSpeed);
  c.w.create_moving(obj::GREENFIREBALL, c.self.x, c.self.y - kAcidRise, kAcidBallSpeed, 180);
}

// Anywhere across 20000 px, 100 to 300 px above the player; with no player
// there is no height to draw, and the moment passes.
void dragon(Ctx& c) {
  const Instance* player = c.w.first(obj::PLAYERDUMMY);
  if (!player) return;
  const int x = c.w.rng.range(0, kDragonFarthestX);
  const int py = static_cast<int>(player->y);
  const int y = c.w.rng.range(py - kDragonHighest, py - kDragonLowest);
  c.w.create_moving(obj::DRAGONLEFT, x, y, kDragonSpeed, 180);
}

void egg(Ctx& c) { c.w.create(obj::LARGEEGGWEAPON, c.self.x, c.self.y); }

// Each sequence's moments, in the order of kStarterlessSequences.
constexpr Handler kIceBombMoments[] = {ice_bomb, ice_bomb, ice_bomb, ice_bomb, ice_bomb};
constexpr Handler kBatMoments[] = {nothing, nothing, nothing, nothing, nothing, nothing,
                                   nothing, nothing, nothing, nothing, bats_again};
constexpr Handler kCannonMoments[] = {nothing, nothing, nothing, nothing, nothing};
constexpr Handler kIceBallMoments[] = {ice_volley, ice_volley, ice_volley};
constexpr Handler kDraconanMoments[] = {nothing, nothing};
constexpr Handler kMidDeathMoments[] = {chain_blast<0>, chain_blast<1>, chain_blast<2>, chain_blast<3>,
                                        chain_blast<4>, chain_blast<5>, chain_end<false>};
constexpr Handler kSkullerDeathMoments[] = {chain_blast<0>, chain_blast<1>, chain_blast<2>, chain_blast<3>,
                                            chain_blast<4>, chain_blast<5>, chain_end<true>};
constexpr Handler kAcidMoments[] = {acid_first, nothing, acid_run, nothing, acid_run,
                                    nothing,    acid_run, nothing, acid_run, nothing};
constexpr Handler kDragonMoments[] = {dragon, dragon, dragon, dragon};
constexpr Handler kEggMoments[] = {egg, egg, egg, egg, egg, egg, egg};

constexpr std::array<std::span<const Handler>, kStarterlessSequences.size()> kMoments = {
    kIceBombMoments, kBatMoments,  kCannonMoments, kIceBallMoments, kDraconanMoments,
    kMidDeathMoments, kSkullerDeathMoments, kAcidMoments, kDragonMoments, kEggMoments};

// --- the development scene ---

// The k-th runner placed runs the k-th sequence once from moment 0; the two
// whose moments read the direction walk right.
void sequences_start(World& w, const SceneDef&) {
  size_t k = 0;
  w.for_each(obj::SEQUENCERUNNER, [&](Instance& runner) {
    if (k >= kStarterlessSequences.size()) return;
    const SequenceTimes& s = kStarterlessSequences[k++];
    if (s.name == "ICEBOMBTHROWONE" || s.name == "BATTHROW") runner.set_motion(0, kRunnerWalk);
    w.timeline_start(runner, s.name, false, 0);
  });
}

}  // namespace

void install_boss_sequences(Assets& assets) {
  for (size_t i = 0; i < kStarterlessSequences.size(); ++i) {
    const SequenceTimes& s = kStarterlessSequences[i];
    assets.timelines.define(s.timeline, std::string(s.name));
    for (size_t m = 0; m < s.times.size(); ++m) assets.timelines.add_moment(s.timeline, s.times[m], kMoments[i][m]);
  }
  assets.types.define(obj::SEQUENCERUNNER, "SEQUENCERUNNER").sprite("sequencerunner").on(Ev::OutsideScene, destroy_self);
  assets.scenes.set_start_code(kSequencesScene, sequences_start);
}

}  // namespace veldra::boss
