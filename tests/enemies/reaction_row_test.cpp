// The reaction row on a tiny stage: one stand-in member whose step runs the
// row under test, a stand-in player, a shot and a form to change into.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/reaction_row.hpp"
#include "player/objects.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

using enemy::Side;
using reaction::Flight;
using reaction::Gate;
using reaction::Order;
using reaction::Pose;
using reaction::Ready;
using reaction::Row;

constexpr int kMember = 30101;
constexpr int kShot = 30102;
constexpr int kOtherShot = 30103;
constexpr int kForm = 30104;
constexpr double kX = 600, kY = 300;

const Row* g_row = nullptr;
void member_step(Ctx& c) { reaction::react(c, *g_row); }
void member_alarm(Ctx& c) { reaction::ready_again(c.self, *g_row); }
void form_create(Ctx& c) { c.w.sound.play("FORMED"); }

// A row that launches kShot each way, with sounds and a burst.
Row launcher(Gate gate = Gate::Open, Order order = Order::LeftFirst, Ready ready = Ready::ShootOk) {
  Row r;
  r.gate = gate;
  r.left = "memberL";
  r.right = "memberR";
  r.order = order;
  r.ready = ready;
  r.cooldown = {0, 100};
  r.before = {"FIRST", nullptr};
  r.burst = reaction::rising_smoke(0x123456);
  r.after = {"LAST", nullptr};
  r.on_left = {.sprite = "memberfireL", .launches = {{{kShot, -5, 30, 12, 200}}}};
  r.on_right = {.sprite = "memberfireR", .launches = {{{kShot, 5, 30, 12, 340}}}};
  return r;
}

struct ReactionWorld : test::TestWorld {
  ReactionWorld() {
    for (const char* s : {"memberL", "memberR", "memberfireL", "memberfireR", "other"}) sprite(s, 32, 64, 16, 0);
    sprite("warrior", 32, 64);
    sprite("wide", 600, 64);
    sprite("shot", 8, 8);
    type(obj::PLAYERDUMMY, "PLAYERDUMMY").sprite("warrior");
    type(kMember, "MEMBER").sprite("other").on(Ev::Step, member_step).alarm(0, member_alarm);
    type(kShot, "SHOT").sprite("shot");
    type(kOtherShot, "OTHERSHOT").sprite("shot");
    type(kForm, "FORM").sprite("other").on(Ev::Create, form_create);
    start(2000, 1000);
  }
  // The member standing still, facing `direction`.
  Instance& member(const Row& row, double direction = 180) {
    g_row = &row;
    Instance& m = *w().create(kMember, kX, kY);
    m.set_motion(direction, 0);
    reaction::make_ready(m, row);
    return m;
  }
  // The player in the left band (dx -200), the right one, or both (a wide body).
  Instance& player(Side side, bool both = false) {
    const double x = side == Side::Left ? kX - 200 - 16 : kX + 200 - 16;
    Instance& p = *w().create(obj::PLAYERDUMMY, x, kY);
    if (both) w().set_sprite(p, "wide");
    w().sync(p);
    return p;
  }
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (const SoundRequest& r : world->sound.this_frame()) out.push_back(r.name);
    return out;
  }
  std::string sprite_of(const Instance& i) { return w().sprites()[i.sprite].name; }
};

struct GateCase {
  Gate gate;
  double direction;
  bool fires;
  const char* sprite;  // after the step
};

void PrintTo(const GateCase& k, std::ostream* os) { *os << static_cast<int>(k.gate) << "_at_" << k.direction; }
class ReactionGate : public testing::TestWithParam<GateCase> {};

// The shape of the facing tests decides the sprite and whether the
// reaction may run; 270 stands for a member that falls.
TEST_P(ReactionGate, TheFacingTestsSetTheSpriteAndOpenTheGate) {
  const GateCase& k = GetParam();
  ReactionWorld t;
  const Row row = launcher(k.gate);
  Instance& m = t.member(row, k.direction);
  t.player(Side::Right);
  t.run(1);
  EXPECT_EQ(t.w().count(kShot), k.fires ? 1 : 0);
  EXPECT_EQ(t.sprite_of(m), k.sprite);
}

INSTANTIATE_TEST_SUITE_P(
    ReactionRow, ReactionGate,
    testing::Values(GateCase{Gate::Open, 0, true, "memberfireR"}, GateCase{Gate::Open, 180, true, "memberfireR"},
                    GateCase{Gate::LeftTestFirst, 0, false, "memberR"},
                    GateCase{Gate::LeftTestFirst, 180, true, "memberfireR"},
                    GateCase{Gate::RightTestFirst, 0, true, "memberfireR"},
                    GateCase{Gate::RightTestFirst, 180, false, "memberL"},
                    GateCase{Gate::Chained, 0, false, "memberR"}, GateCase{Gate::Chained, 180, false, "memberL"},
                    GateCase{Gate::Chained, 270, true, "memberfireR"}));

// Firing: the sounds in order around the launch, the burst in the member's
// colour at its position, the shot at its offset with its motion, the
// cooldown started.
TEST(ReactionRow, FiringPlaysLaunchesAndCoolsDownInOrder) {
  ReactionWorld t;
  const Row row = launcher();
  Instance& m = t.member(row);
  t.player(Side::Left);
  t.run(1);
  EXPECT_EQ(t.sounds(), (std::vector<std::string>{"FIRST", "LAST"}));
  ASSERT_EQ(t.w().count(kShot), 1);
  const Instance& shot = *t.w().first(kShot);
  EXPECT_DOUBLE_EQ(shot.direction(), 200);
  EXPECT_DOUBLE_EQ(shot.speed(), 12);
  // Made at the offset, then moved once by its motion in the same frame.
  EXPECT_NEAR(shot.x - shot.hspeed(), kX - 5, 1e-9);
  EXPECT_NEAR(shot.y - shot.vspeed(), kY + 30, 1e-9);
  ASSERT_EQ(t.w().particles.bursts.size(), 1u);
  const ParticleBurst& b = t.w().particles.bursts[0];
  EXPECT_EQ(b.kind, BurstKind::RisingSmoke);
  EXPECT_EQ(b.color, 0x123456);
  EXPECT_DOUBLE_EQ(b.x, kX);
  EXPECT_FALSE(reaction::is_ready(m, row));
  EXPECT_EQ(m.alarm[0], 100);
}

struct OrderCase {
  Order order;
  bool both;          // the player in both bands
  Side player_side;   // else in this one
  int shots;
  double direction;   // of the shot fired
  const char* sprite;
};

void PrintTo(const OrderCase& k, std::ostream* os) { *os << static_cast<int>(k.order) << (k.both ? "_both" : "_one"); }
class ReactionOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ReactionOrder, TheBandsAreTriedInTheRowsOrder) {
  const OrderCase& k = GetParam();
  ReactionWorld t;
  const Row row = launcher(Gate::Open, k.order, k.order == Order::BothRightThenLeft ? Ready::Shoot : Ready::ShootOk);
  Instance& m = t.member(row);
  t.player(k.player_side, k.both);
  t.run(1);
  ASSERT_EQ(t.w().count(kShot), k.shots);
  if (k.shots) {
    EXPECT_DOUBLE_EQ(t.w().first(kShot)->direction(), k.direction);
  }
  EXPECT_EQ(t.sprite_of(m), k.sprite);
}

INSTANTIATE_TEST_SUITE_P(
    ReactionRow, ReactionOrder,
    testing::Values(OrderCase{Order::LeftFirst, true, Side::Left, 1, 200, "memberfireL"},
                    OrderCase{Order::LeftFirst, false, Side::Right, 1, 340, "memberfireR"},
                    OrderCase{Order::RightFirst, true, Side::Left, 1, 340, "memberfireR"},
                    OrderCase{Order::LeftOnly, false, Side::Right, 0, 0, "memberL"},
                    OrderCase{Order::RightOnly, true, Side::Left, 1, 340, "memberfireR"},
                    // Both bands tried; the first throw clears the flag.
                    OrderCase{Order::BothRightThenLeft, true, Side::Left, 1, 340, "memberfireR"}));

// With the pose on sight, the second band still shows its sprite.
TEST(ReactionRow, ASideSeenWhileCoolingShowsItsPoseOnlyWhenThePoseFollowsSight) {
  for (Pose pose : {Pose::WhenReacting, Pose::WhenSeen}) {
    ReactionWorld t;
    Row row = launcher(Gate::Open, Order::BothRightThenLeft, Ready::Shoot);
    row.pose = pose;
    Instance& m = t.member(row);
    t.player(Side::Left, true);
    t.run(1);
    EXPECT_EQ(t.w().count(kShot), 1);
    EXPECT_EQ(t.sprite_of(m), pose == Pose::WhenSeen ? "memberfireL" : "memberfireR");
  }
}

// Both senses of the ready flag, and the cooldown running on while the
// player is away: back in the band after it, the member reacts at once.
TEST(ReactionRow, TheReadyFlagHasItsSenseAndTheCooldownRunsOnWithoutThePlayer) {
  for (Ready ready : {Ready::ShootOk, Ready::Shoot}) {
    ReactionWorld t;
    const Row row = launcher(Gate::Open, Order::LeftFirst, ready);
    Instance& m = t.member(row);
    EXPECT_EQ(m.var(ready == Ready::ShootOk ? enemy::shootok_key() : reaction::shoot_key()),
              ready == Ready::ShootOk ? 1 : 0);
    Instance& p = t.player(Side::Left);
    t.run(1);
    EXPECT_EQ(m.var(ready == Ready::ShootOk ? enemy::shootok_key() : reaction::shoot_key()),
              ready == Ready::ShootOk ? 0 : 1);
    p.x = 0;
    t.w().sync(p);
    t.run(100);
    EXPECT_TRUE(reaction::is_ready(m, row));
    EXPECT_EQ(t.w().count(kShot), 1);
    p.x = kX - 216;
    t.w().sync(p);
    t.run(1);
    EXPECT_EQ(t.w().count(kShot), 2);
  }
}

// Without a ready flag the member reacts in every step, and a motion turns
// it toward the side.
TEST(ReactionRow, AMotionReactionWalksTowardTheSideEveryStepWithoutAFlag) {
  ReactionWorld t;
  Row row;
  row.ready = Ready::Always;
  row.band = {-40, 0, 40, 0};
  row.burst = {true, BurstKind::Smoke, BurstSize::Medium, 0xFFFFFF, true};
  row.on_left = {.sprite = "memberfireL", .walk_speed = 8};
  row.on_right = {.sprite = "memberfireR", .walk_speed = 8};
  Instance& m = t.member(row, 0);
  Instance& p = *t.w().create(obj::PLAYERDUMMY, kX - 16 - 40, kY);
  t.w().sync(p);
  t.run(1);
  EXPECT_DOUBLE_EQ(m.direction(), 180);
  EXPECT_DOUBLE_EQ(m.speed(), 8);
  EXPECT_EQ(t.sprite_of(m), "memberfireL");
  p.x -= 8;  // keep pace with the member
  t.w().sync(p);
  t.run(1);
  EXPECT_EQ(t.w().particles.bursts.size(), 2u);
}

// A change of type runs the new type's creation, and nothing more runs.
TEST(ReactionRow, AChangeOfTypeRunsTheNewCreationAndEndsTheReaction) {
  ReactionWorld t;
  Row row = launcher(Gate::Open, Order::RightFirst);
  row.on_right = {.change_into = kForm};
  Instance& m = t.member(row);
  const int id = m.id;
  t.player(Side::Left, true);
  t.run(1);
  ASSERT_EQ(t.w().count(kForm), 1);
  EXPECT_EQ(t.w().first(kForm)->id, id);
  EXPECT_EQ(t.sounds(), (std::vector<std::string>{"FIRST", "FORMED"}));
  EXPECT_EQ(t.w().count(kShot), 0);
}

// Two objects on one side, each at its own offset.
TEST(ReactionRow, ASideMayLaunchTwoObjects) {
  ReactionWorld t;
  Row row = launcher();
  row.on_left.launches = {{{kShot, -100, 40, 12, 90}, {kShot, -200, 40, 12, 90}}};
  t.member(row);
  t.player(Side::Left);
  t.run(1);
  std::vector<double> xs;
  t.w().for_each(kShot, [&](Instance& s) { xs.push_back(s.x); });
  EXPECT_EQ(xs, (std::vector<double>{kX - 100, kX - 200}));
}

// A throw at the player re-aims every earlier throw of that type, and only
// of that type.
TEST(ReactionRow, AThrowAtThePlayerBendsEveryEarlierThrowOfItsType) {
  ReactionWorld t;
  Instance& p = *t.w().create(obj::PLAYERDUMMY, 1000, 300);
  Instance& thrower = *t.w().create(kForm, 400, 300);
  Instance& earlier = *t.w().create(kShot, 500, 100);
  earlier.set_motion(90, 12);
  Instance& other = *t.w().create(kOtherShot, 500, 100);
  other.set_motion(90, 12);
  reaction::throw_at_player(t.w(), thrower, kShot, 12);
  EXPECT_EQ(t.w().count(kShot), 2);
  EXPECT_NEAR(earlier.hspeed(), 12 * 500 / std::hypot(500.0, 200.0), 1e-9);
  EXPECT_NEAR(earlier.vspeed(), 12 * 200 / std::hypot(500.0, 200.0), 1e-9);
  EXPECT_DOUBLE_EQ(other.direction(), 90);
  Instance* newest = nullptr;
  t.w().for_each(kShot, [&](Instance& s) { newest = &s; });
  ASSERT_NE(newest, nullptr);
  EXPECT_DOUBLE_EQ(newest->direction(), 0);
  // With no player, the throws keep their motion.
  t.w().destroy(p);
  t.run(1);
  reaction::throw_at_player(t.w(), thrower, kShot, 20);
  EXPECT_DOUBLE_EQ(earlier.speed(), 12);
}

}  // namespace
}  // namespace veldra
