#pragma once
// The fight pattern's harness: a boss registered from its row (with or
// without its hooks) in a tiny world, a weapon or the player body put on it
// for one frame, and what came of it. Every boss row reuses it: a row's
// cases say, for a counter, a `hitme` and an event, what the counter,
// `hitme`, the restore alarm, the score, the weapon, the boss and the sounds
// must be after that frame.
#include <algorithm>
#include <string>
#include <vector>

#include "bosses/boss_pattern.hpp"
#include "bosses/objects.hpp"
#include "player/hits_objects.hpp"
#include "player/hurt.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"
#include "support/test_world.hpp"

namespace veldra::test {

// What meets the boss in the frame.
enum class Event { Weapon, Stomp, Side };

struct PatternCase {
  const char* what;
  const boss::BossRow* row;
  double counter;
  int hitme;
  Event event;
  int direc = 1;   // the player's facing, for the contacts
  int kind = 811;  // the weapon's kind, for weapon hits
  // After the frame:
  double counter_after = 0;
  int hitme_after = -1;        // -1: the boss is gone
  int alarm = -1;              // the alarm armed with 12 steps, -1: none
  long long score = 0;
  bool weapon_kept = false;    // the weapon flies on (weapon events only)
  bool dies = false;           // the death step ran
  const char* sound = nullptr;  // the one sound heard, nullptr: none
};
// Cases print as their `what`.
template <class Case>
  requires requires(const Case& k) { k.what; }
void PrintTo(const Case& k, std::ostream* os) {
  *os << k.what;
}

// The boss's world: the pattern's partners as plain stand-ins under their
// real numbers (the growl and controller too, so a death is counted, not
// heard). Sprites: the boss 64 x 64, the body 32 x 32, a weapon 16 x 16, all
// with their origin at the top-left.
struct BossHarness {
  TestWorld tw;
  World* w = nullptr;

  // The hurt tokens as stand-ins (counted), or the player's real ones (which take health).
  enum Hurts { StandInHurts, RealHurts };

  // The row registered with these hooks, drawn as a 64 x 64 box.
  explicit BossHarness(const boss::BossRow& row, const boss::BossHooks& hooks = {}, Hurts hurts = StandInHurts) {
    define_partners(row, hurts);
    boss::register_boss(tw.assets, row, hooks).sprite("harnessboss");
  }
  // The boss as its own fight installs it (its sprites are the test's to add);
  // a death controller of its own comes with it.
  BossHarness(void (*install)(Assets&), const boss::BossRow& row, Hurts hurts = StandInHurts) {
    define_partners(row, hurts, false);
    install(tw.assets);
  }

  void define_partners(const boss::BossRow& row, Hurts hurts, bool controller_stand_in = true) {
    tw.sprite("harnessboss", 64, 64);
    tw.sprite("harnessbody", 32, 32);
    tw.sprite("harnessweapon", 16, 16);
    tw.sprite("harnessfloor", 200, 16);
    tw.type(obj::PLAYERDUMMY, "PLAYERDUMMY").sprite("harnessbody");
    tw.type(obj::MAINFLOOR, "MAINFLOOR").sprite("harnessfloor");
    tw.sprite("harnessmarker", 4, 64);
    tw.type(obj::TURNLEFTMARK, "TURNLEFTMARK").sprite("harnessmarker");
    tw.type(obj::TURNRIGHTMARK, "TURNRIGHTMARK").sprite("harnessmarker");
    for (int kind = boss::kFirstKind; kind <= boss::kLastKind; ++kind)
      tw.type(kind, "KIND" + std::to_string(kind)).sprite("harnessweapon");
    if (hurts == RealHurts)
      install_hurts(tw.assets);
    else
      tw.type(obj::HURTBIG, "HURTBIG");
    tw.type(stage::ENEMYBLOODSPLATTER, "ENEMYBLOODSPLATTER");
    tw.type(stage::BODYXLPARTS, "BODYXLPARTS");
    tw.type(obj::RANDOMGROWL, "RANDOMGROWL");
    tw.type(obj::BOSSDEADQUEU, "BOSSDEADQUEU");
    if (controller_stand_in && row.controller && row.controller != obj::BOSSDEADQUEU) tw.type(row.controller, "CONTROLLER");
  }
  World& start(uint64_t seed = 3) {
    w = &tw.start(1000, 800, seed);
    return *w;
  }

  // A boss standing at (x, y) on a floor of its own (it stands 2 px into
  // it), no motion, the counter and hitme as given.
  Instance& boss(const boss::BossRow& row, double counter, int hitme, double x = 400, double y = 400) {
    w->create(obj::MAINFLOOR, x - 68, y + 62);
    Instance& b = *w->create(row.number, x, y);
    b.set_motion(0, 0);
    if (row.counter) w->g.*row.counter = counter;
    boss::set_hitme(b, hitme);
    return b;
  }
  // A weapon of `kind` inside the boss at (x, y).
  Instance& weapon(int kind, const Instance& b, double dx = 24) { return *w->create(kind, b.x + dx, b.y + 24); }
  // The body falling onto the boss's top.
  Instance& stomper(const Instance& b) {
    Instance& p = *w->create(obj::PLAYERDUMMY, b.x + 16, b.y - 28);
    p.set_vspeed(4);
    return p;
  }
  // The body standing against the boss's side.
  Instance& sider(const Instance& b) { return *w->create(obj::PLAYERDUMMY, b.x - 24, b.y + 20); }

  std::vector<std::string> plays() const {
    std::vector<std::string> out;
    for (const SoundRequest& r : w->sound.this_frame())
      if (r.op == SoundOp::Play) out.push_back(r.name);
    return out;
  }
  int armed_alarm(const Instance& b) const {
    for (int n = 0; n < kAlarmCount; ++n)
      if (b.alarm[static_cast<size_t>(n)] == boss::kRestoreSteps) return n;
    return -1;
  }
  void run(int frames) { tw.run(frames); }
};

// Runs one case: one frame with the event, then every expectation.
inline void expect_pattern_case(const PatternCase& k, const boss::BossHooks& hooks = {}) {
  const boss::BossRow& row = *k.row;
  BossHarness h(row, hooks);
  World& w = h.start();
  Instance& b = h.boss(row, k.counter, k.hitme);
  const int boss_id = b.id;
  w.g.direc = k.direc;
  int weapon_id = 0, body_id = 0;
  if (k.event == Event::Weapon) weapon_id = h.weapon(k.kind, b).id;
  if (k.event == Event::Stomp) body_id = h.stomper(b).id;
  if (k.event == Event::Side) body_id = h.sider(b).id;
  h.run(1);

  Instance* after = w.find(boss_id);
  EXPECT_EQ(after == nullptr || !after->active, k.dies);
  if (row.counter) {
    EXPECT_EQ(w.g.*row.counter, k.counter_after);
  }
  if (after && after->active) {
    EXPECT_EQ(boss::hitme(*after), k.hitme_after);
    EXPECT_EQ(h.armed_alarm(*after), k.alarm);
  }
  EXPECT_EQ(w.score, k.score);
  if (k.event == Event::Weapon) {
    EXPECT_EQ(w.find(weapon_id) != nullptr, k.weapon_kept);
  }
  const std::vector<std::string> heard = h.plays();
  if (k.sound)
    EXPECT_EQ(heard, std::vector<std::string>{k.sound});
  else
    EXPECT_TRUE(heard.empty()) << heard.front();
  // What the sound stands for: a hurt is one heavy hit token, a counted stomp a bounce.
  const bool hurt = k.sound && std::string(k.sound) == "HEEAHH";
  EXPECT_EQ(w.count(obj::HURTBIG), hurt ? 1 : 0);
  if (k.event == Event::Stomp) {
    const Instance& body = *w.find(body_id);
    const bool bounced = k.score > 0;
    EXPECT_EQ(body.vspeed(), bounced ? -6 : 4);
    EXPECT_EQ(body.hspeed(), 0);
  }
  // A death: the rewards, the body pieces, the growl and the controller.
  EXPECT_EQ(w.count(stage::BODYXLPARTS), k.dies ? 1 : 0);
  if (row.controller) {
    EXPECT_EQ(w.count(row.controller), k.dies ? 1 : 0);
  }
  for (boss::Global flag : row.rewards)
    if (flag) {
      EXPECT_EQ(w.g.*flag, k.dies ? 1 : 0);
    }
  (void)body_id;
}

}  // namespace veldra::test
