// The boss sequences that no fight starts: one table of (sequence, runner
// direction) to what each moment makes, where and how it moves; then the
// bats' endless empty lap, the death chains' end in body parts (run once,
// the ground's flag only at the end), the aimed moments without a player,
// and the dragons' random points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/boss_sequences.hpp"
#include "bosses/objects.hpp"
#include "enemies/flier_objects.hpp"
#include "enemies/shot_objects.hpp"
#include "player/objects.hpp"
#include "stage/gibs.hpp"
#include "stage/objects.hpp"
#include "support/test_world.hpp"

namespace veldra::test {
namespace {

struct SequenceWorld {
  TestWorld tw;
  World* w = nullptr;

  SequenceWorld() {
    tw.sprite("sequencerunner", 32, 48, 16, 48);
    tw.sprite("seqbody", 32, 32);
    tw.type(obj::PLAYERDUMMY, "PLAYERDUMMY").sprite("seqbody");
    // What the moments make, as plain stand-ins: what each then does is its own.
    const std::pair<int, const char*> made[] = {
        {obj::ICEFUSER, "ICEFUSER"}, {stage::PURPLEXPLOTOPLAYER, "PURPLEXPLOTOPLAYER"},
        {obj::ICEBALLSPTWENTY, "ICEBALLSPTWENTY"}, {obj::ICEBALLSPTEN, "ICEBALLSPTEN"},
        {obj::ICEBALLSPFIVE, "ICEBALLSPFIVE"}, {stage::PURPLEEXPLODETOENEMY, "PURPLEEXPLODETOENEMY"},
        {obj::GREENFIREBALL, "GREENFIREBALL"}, {obj::DRAGONLEFT, "DRAGONLEFT"},
        {obj::LARGEEGGWEAPON, "LARGEEGGWEAPON"}};
    for (auto [number, name] : made) tw.type(number, name);
    stage::install_gibs(tw.assets);
    boss::install_boss_sequences(tw.assets);
  }
  World& start() { return *(w = &tw.start(30000, 2000)); }
  Instance& runner(double direction, double x = 1000, double y = 900) {
    Instance& r = *w->create(obj::SEQUENCERUNNER, x, y);
    r.set_motion(direction, 0);
    return r;
  }
  const boss::SequenceTimes& sequence(std::string_view name) {
    for (const boss::SequenceTimes& s : boss::kStarterlessSequences)
      if (s.name == name) return s;
    ADD_FAILURE() << name;
    return boss::kStarterlessSequences[0];
  }
};

// One made instance, from the runner where it stood at the moment.
struct Made {
  int type;
  double dx = 0, dy = 0, speed = 0, direction = 0;
  bool operator==(const Made&) const = default;
};
void PrintTo(const Made& m, std::ostream* os) {
  *os << "{" << m.type << " at " << m.dx << "," << m.dy << " speed " << m.speed << " dir " << m.direction << "}";
}

using Moment = std::vector<Made>;

struct SequenceCase {
  const char* what;
  const char* sequence;
  double direction;
  std::vector<Moment> moments;
};
void PrintTo(const SequenceCase& k, std::ostream* os) { *os << k.what; }

std::vector<Moment> times(int n, const Moment& each) { return std::vector<Moment>(static_cast<size_t>(n), each); }

const Made kIceRight{obj::ICEFUSER, 0, 0, 20, 15}, kIceLeft{obj::ICEFUSER, 0, 0, 16, 165};
const Moment kVolley = {{stage::PURPLEXPLOTOPLAYER},
                        {obj::ICEBALLSPTWENTY, 0, -304},
                        {obj::ICEBALLSPTEN, 0, -304},
                        {obj::ICEBALLSPFIVE, 0, -304}};
Made blast(double dx, double dy) { return {stage::PURPLEEXPLODETOENEMY, dx, dy}; }
const std::vector<Moment> kChain = {{blast(-80, 80)}, {blast(20, -40)}, {blast(0, 0)}, {blast(-30, 60)},
                                    {blast(-30, 60)}, {blast(0, 0)},    {blast(20, 90)}};
const Made kAcidRight{obj::GREENFIREBALL, 0, -160, 10, 0}, kAcidLeft{obj::GREENFIREBALL, 0, -160, 10, 180};

const SequenceCase kCases[] = {
    {"ice bombs, moving right", "ICEBOMBTHROWONE", 0, times(5, {kIceRight})},
    {"ice bombs, moving left", "ICEBOMBTHROWONE", 180, times(5, {kIceLeft})},
    {"ice bombs, moving up: none", "ICEBOMBTHROWONE", 90, times(5, {})},
    {"ice bombs, moving a little off right: none", "ICEBOMBTHROWONE", 1, times(5, {})},
    {"bats, moving right", "BATTHROW", 0, times(11, {})},
    {"cannons", "CANNONLINE", 0, times(5, {})},
    {"ice volley", "ICERBALLS", 0, times(3, kVolley)},
    {"Draconan's shots", "DRACONANSHOOT", 0, times(2, {})},
    {"the mid boss's death", "MIDBOSSDEATH", 0, kChain},
    {"the skuller's death", "SKULLERBOSSDEATH", 0, kChain},
    {"acid balls", "ACIDBALLS", 0, {{kAcidRight}, {}, {kAcidLeft}, {}, {kAcidLeft}, {}, {kAcidLeft}, {}, {kAcidLeft}, {}}},
    {"eggs", "EGGERS", 0, times(7, {{obj::LARGEEGGWEAPON}})},
};

class SequenceMoments : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceMoments, EachMomentMakesWhatItsRowSays) {
  const SequenceCase& k = GetParam();
  SequenceWorld sw;
  World& w = sw.start();
  w.create(obj::PLAYERDUMMY, 1400, 900);
  Instance& r = sw.runner(k.direction);
  const int runner = r.id;
  const boss::SequenceTimes& s = sw.sequence(k.sequence);
  ASSERT_EQ(s.times.size(), k.moments.size());
  EXPECT_EQ(s.times[0], 0) << "the first moment at 0";
  w.timeline_start(r, k.sequence, false, 0);
  int frame = 0;
  for (size_t m = 0; m < s.times.size(); ++m) {
    SCOPED_TRACE(m);
    const int due = static_cast<int>(s.times[m]) + 1;  // a moment at t runs in frame t + 1
    for (; frame < due - 1; ++frame) {
      const int seen = w.next_id();
      sw.tw.run(1);
      EXPECT_EQ(w.next_id(), seen) << "nothing between the moments";
    }
    const int seen = w.next_id();
    sw.tw.run(1);
    ++frame;
    const Instance& at = *w.find(runner);
    Moment made;
    for (const Instance* i : w.instances())
      if (i->id >= seen && i->type != stage::BODYPIECEONE && i->type != stage::BODYPIECETWO &&
          i->type != stage::BODYPIECETHREE && i->type != stage::BODYPIECEFOUR && i->type != stage::POINTSUP)
        made.push_back({i->type, i->xprevious - at.xprevious, i->yprevious - at.yprevious, std::round(i->speed() * 1e6) / 1e6,
                        i->speed() ? std::round(i->direction() * 1e6) / 1e6 : 0});
    EXPECT_EQ(made, k.moments[m]);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, SequenceMoments, ::testing::ValuesIn(kCases));

// Moving straight right, the empty lap starts again for ever, one pass a
// frame; moving any other way it runs once.
TEST(StarterlessSequences, TheBatsLapRepeatsWhileMovingStraightAndEndsOtherwise) {
  SequenceWorld sw;
  World& w = sw.start();
  Instance& right = sw.runner(0);
  Instance& up = sw.runner(90);
  w.timeline_start(right, "BATTHROW", false, 0);
  w.timeline_start(up, "BATTHROW", false, 0);
  double highest = 0;
  int restarts = 0;
  for (int frame = 0; frame < 500; ++frame) {
    const double before = right.timeline.position;
    sw.tw.run(1);
    highest = std::max(highest, right.timeline.position);
    restarts += right.timeline.position < before;
  }
  EXPECT_EQ(restarts, 4) << "a lap of 101 steps";
  EXPECT_LE(highest, 100);
  EXPECT_GT(up.timeline.position, 100) << "past its last moment: ended";
}

// The chain's end: the runner becomes body parts, which go a step later;
// the chain never runs again, and only the skuller's last moment opens the
// ground.
TEST(StarterlessSequences, TheDeathChainsEndInBodyPartsOnceAndOnlyTheSkullersOpensTheGround) {
  for (const char* chain : {"MIDBOSSDEATH", "SKULLERBOSSDEATH"}) {
    SCOPED_TRACE(chain);
    SequenceWorld sw;
    World& w = sw.start();
    Instance& r = sw.runner(0);
    const int id = r.id;
    w.timeline_start(r, chain, true, 0);  // even looping, the chain runs once
    const int last = static_cast<int>(boss::sequence_times::kDeathChain.back());
    sw.tw.run(last);
    EXPECT_EQ(w.count(stage::PURPLEEXPLODETOENEMY), 6);
    EXPECT_EQ(w.g.togroundone, 0) << "not before the end";
    sw.tw.run(1);
    EXPECT_EQ(w.count(stage::PURPLEEXPLODETOENEMY), 7);
    EXPECT_EQ(w.g.togroundone, std::string(chain) == "SKULLERBOSSDEATH" ? 1 : 0);
    ASSERT_NE(w.find(id), nullptr);
    EXPECT_EQ(w.find(id)->type, stage::BODYPARTS);
    EXPECT_EQ(w.count(stage::BODYPIECEONE), 1) << "its creation threw the pieces";
    sw.tw.run(1);
    EXPECT_EQ(w.find(id), nullptr) << "the body parts end a step after they are made";
    sw.tw.run(200);
    EXPECT_EQ(w.count(stage::PURPLEEXPLODETOENEMY), 7) << "the chain is not run again";
  }
}

// The volley and the dragons aim by the player: without one, the moment
// passes; every other moment still comes.
TEST(StarterlessSequences, WithoutAPlayerTheVolleyAndTheDragonsMakeNothing) {
  for (const char* aimed : {"ICERBALLS", "DARKDRAGGONCREATE"}) {
    SCOPED_TRACE(aimed);
    SequenceWorld sw;
    World& w = sw.start();
    Instance& r = sw.runner(0);
    w.timeline_start(r, aimed, false, 0);
    const int seen = w.next_id();
    sw.tw.run(200);
    EXPECT_EQ(w.next_id(), seen);
  }
}

// Each dragon starts at a whole-number point: x from 0 to 20000 and y 100
// to 300 px above the player, moving left at 12, wherever the runner is.
TEST(StarterlessSequences, EachDragonStartsAtARandomPointAboveThePlayerMovingLeft) {
  SequenceWorld sw;
  World& w = sw.start();
  w.create(obj::PLAYERDUMMY, 5000, 1500);
  Instance& r = sw.runner(0, 100, 100);
  w.timeline_start(r, "DARKDRAGGONCREATE", false, 0);
  int dragons = 0;
  for (int frame = 0; frame < 100; ++frame) {
    const int seen = w.next_id();
    sw.tw.run(1);
    for (const Instance* i : w.instances()) {
      if (i->id < seen || i->type != obj::DRAGONLEFT) continue;
      ++dragons;
      EXPECT_EQ(i->xprevious, std::floor(i->xprevious));
      EXPECT_GE(i->xprevious, 0);
      EXPECT_LE(i->xprevious, 20000);
      EXPECT_GE(i->yprevious, 1500 - 300);
      EXPECT_LE(i->yprevious, 1500 - 100);
      EXPECT_EQ(i->hspeed(), -12);
    }
  }
  EXPECT_EQ(dragons, 4);
}

}  // namespace
}  // namespace veldra::test
