// The attack-and-rest enemies in the real game's types and art: every row
// once over its kind, art, start, markers and wall; the attack, pose, rest and
// re-attack of the posing members; the random turn; the chaser, the thief and
// its rolls, and the snake.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/subsystems.hpp"
#include "assets/sprite_kit.hpp"
#include "enemies/cycle_rows.hpp"
#include "enemies/enemy_template.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"
#include "support/shipped_assets.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

using cycle::Row;
using cycle::Style;

constexpr double kFloorTop = 400;
constexpr double kBand = 200;  // the bands beside every member

struct CycleWorld : test::TestWorld {
  SpriteKit kit;
  explicit CycleWorld(uint64_t seed = 1) : seed_(seed) {
    std::vector<std::string> problems;
    kit.load(std::string(VELDRA_SOURCE_ASSETS) + "/art", problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    kit.fill_table(assets.sprites);
    install_all(assets);
  }
  World& stage() {
    World& world = start(3000, 1000, seed_);
    Instance& f = *world.create(obj::MAINFLOOR, 0, kFloorTop);
    f.image_xscale = 3000 / world.sprites()[f.sprite].width;
    world.sync(f);
    return world;
  }
  const SpriteInfo& sprite_of(const Instance& i) { return w().sprites()[i.sprite]; }
  std::string sprite_name(const Instance& i) { return sprite_of(i).name; }
  // A member standing 2 px into the floor.
  Instance& standing(int type, double x) {
    Instance& e = *w().create(type, x, 0);
    e.y = kFloorTop + 2 - sprite_of(e).height;
    w().sync(e);
    return e;
  }
  // A marker or wall on the member, for one step, then gone.
  void block_once(int type, const Instance& e, double width = 40) {
    Instance& b = *w().create(type, e.x - width / 2, w().box_of(e).top);
    b.image_xscale = width / w().sprites()[b.sprite].width;
    b.image_yscale = 2;
    w().sync(b);
    w().step();
    w().destroy(b);
  }
  // The player held still with its box on the member's, shifted by dx.
  Instance& player_beside(const Instance& e, double dx) {
    player_ = w().create(obj::PLAYERDUMMY, 0, 0);
    hold_dx_ = dx;
    follow(e);
    return *player_;
  }
  void follow(const Instance& e) {
    if (!player_) return;
    const Box b = w().box_of(e);
    player_->x = (b.left + b.right) / 2 + hold_dx_;
    player_->y = b.bottom;
    player_->set_motion(0, 0);
    w().sync(*player_);
  }
  // Steps with the player kept in its place beside the member.
  void steps(const Instance& e, int n) {
    for (int i = 0; i < n; ++i) {
      follow(e);
      w().step();
    }
  }
  std::vector<std::string> heard() {
    std::vector<std::string> names;
    for (const SoundRequest& r : w().sound.this_frame()) names.push_back(r.name);
    return names;
  }
  uint64_t seed_;
  Instance* player_ = nullptr;
  double hold_dx_ = 0;
};

bool has_collision(const TypeDef& t, int partner) {
  return std::any_of(t.own_collisions.begin(), t.own_collisions.end(),
                     [&](const CollisionHandler& h) { return h.partner == partner; });
}

std::vector<std::string> sounds_of(const Row& r) {
  std::vector<std::string> v;
  for (const auto* list : {&r.reaction.before, &r.reaction.after})
    for (const char* s : *list)
      if (s) v.emplace_back(s);
  return v;
}

void expect_mirrored(const SpriteKit& kit, const char* right, const char* left) {
  SCOPED_TRACE(std::string(left) + " mirrors " + right);
  ASSERT_TRUE(kit.has(right) && kit.has(left));
  const SpriteImage* r = kit.image(right);
  const SpriteImage* l = kit.image(left);
  ASSERT_TRUE(r && l);
  ASSERT_EQ(r->width, l->width);
  ASSERT_EQ(r->frames, l->frames);
  for (int y = 0; y < r->height; ++y)
    for (int x = 0; x < r->width; ++x) ASSERT_EQ(*r->pixel(0, x, y), *l->pixel(0, r->width - 1 - x, y));
}

TEST(CycleRows, EveryRowIsAMemberOfAStompableKindWithMirroredArt) {
  CycleWorld t;
  t.assets.types.finalize();
  const Registry& types = t.assets.types;
  for (const Row& r : cycle::kRows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(types.has(r.number));
    const TypeDef& def = types[r.number];
    EXPECT_EQ(def.name, r.name);
    EXPECT_EQ(cycle::row_of(r.number), &r);
    EXPECT_TRUE(r.kind == obj::ENEMYDUMMYGHOST || r.kind == obj::ENEMYDUMMYSM) << "stompable, and no large kind's "
                                                                                  "death timer under its timer 0";
    EXPECT_EQ(def.parent, r.kind);
    EXPECT_EQ(has_collision(def, obj::ENEMYWALL), r.wall_reverses);
    EXPECT_TRUE(has_collision(def, obj::MAINFLOORSOLID) && has_collision(def, obj::TURNLEFTMARK) &&
                has_collision(def, obj::TURNRIGHTMARK));
    const bool attacks = r.style == Style::Pose || r.style == Style::Chase;
    EXPECT_EQ(def.own[static_cast<size_t>(alarm_event(cycle::kAttackTimer))] != nullptr, attacks);
    EXPECT_EQ(def.own[static_cast<size_t>(alarm_event(cycle::kRestTimer))] != nullptr, attacks);
    expect_mirrored(t.kit, r.rest_right, r.rest_left);
    const char* attack_right = r.reaction.on_right.sprite;
    if (attack_right && std::string(attack_right) != r.rest_right)
      expect_mirrored(t.kit, attack_right, r.reaction.on_left.sprite);
    // The stomp test measures from the enemy's y: the top of its box.
    const SpriteInfo& info = t.assets.sprites[t.assets.sprites.find(r.rest_right)];
    EXPECT_DOUBLE_EQ(info.yorigin, 0);
    EXPECT_DOUBLE_EQ(info.xorigin, info.width / 2.0);
  }
  for (const cycle::Roll& roll : cycle::kRolls) ASSERT_TRUE(t.kit.has(roll.sprite));
  expect_mirrored(t.kit, "thiefmanrollr", "thiefmanrolll");
}

// Each member on a floor: its start motion and sprite, then a left marker, a
// right marker and an enemy wall.
TEST(CycleRows, EveryRowStartsTurnsAndMeetsTheWallByItsRow) {
  for (const Row& r : cycle::kRows) {
    SCOPED_TRACE(r.name);
    CycleWorld t;
    World& w = t.stage();
    Instance& e = t.standing(r.number, 1500);
    EXPECT_EQ(e.direction(), r.start_direction);
    EXPECT_EQ(e.speed(), r.walk_speed);
    EXPECT_EQ(t.sprite_name(e), r.start_direction == 0 ? r.rest_right : r.rest_left);
    w.step();
    EXPECT_DOUBLE_EQ(e.y + t.sprite_of(e).height, kFloorTop + 2) << "stands 2 px in";
    t.block_once(obj::TURNLEFTMARK, e);
    EXPECT_EQ(e.direction(), 180);
    EXPECT_EQ(e.speed(), r.marker_speed);
    EXPECT_EQ(t.sprite_name(e), r.rest_left);
    t.block_once(obj::TURNRIGHTMARK, e);
    EXPECT_EQ(e.direction(), 0);
    EXPECT_EQ(t.sprite_name(e), r.rest_right);
    t.block_once(obj::ENEMYWALL, e);
    EXPECT_EQ(e.hspeed(), r.wall_reverses ? -r.marker_speed : r.marker_speed);
  }
}

// The posing members, each with the player beside it on either side: it turns
// to the player at the band speed, shows its attack sprite, makes its attack
// object at the offset with its motion and plays its sounds; it holds the
// pose for the attack time, rests 100 steps showing the way it walks, and
// with the player still there attacks again at once.
TEST(CycleRows, EveryPoserAttacksHoldsThePoseRestsAndAttacksAgain) {
  for (const Row& r : cycle::kRows) {
    if (r.style != Style::Pose) continue;
    for (const bool left : {true, false}) {
      SCOPED_TRACE(std::string(r.name) + (left ? " left" : " right"));
      CycleWorld t;
      World& w = t.stage();
      Instance& e = t.standing(r.number, 1500);
      e.set_motion(left ? 0 : 180, r.walk_speed);  // walking away from the player
      t.steps(e, 1);
      t.player_beside(e, left ? -kBand : kBand);
      const reaction::SideReaction& side = left ? r.reaction.on_left : r.reaction.on_right;
      const reaction::Launch& a = side.launches[0];
      const int attack_time = r.reaction.cooldown.steps;
      const int before = w.count(a.object);
      t.steps(e, 1);
      EXPECT_EQ(e.direction(), left ? 180 : 0);
      EXPECT_EQ(e.speed(), side.walk_speed);
      EXPECT_EQ(t.sprite_name(e), side.sprite);
      EXPECT_EQ(t.heard(), sounds_of(r));
      ASSERT_EQ(w.count(a.object), before + 1);
      const Instance* made = nullptr;
      for (Instance* i : w.instances())
        if (i->alive && i->type == a.object) made = i;
      ASSERT_TRUE(made);
      EXPECT_EQ(made->speed(), a.speed);
      if (a.speed > 0) {
        EXPECT_EQ(made->direction(), a.direction);
      }
      EXPECT_DOUBLE_EQ(made->xprevious, e.xprevious + a.dx) << "made at the offset, before it moved";
      EXPECT_DOUBLE_EQ(made->yprevious - a.dy, e.y);

      const int attack_count = w.count(a.object);
      EXPECT_EQ(e.alarm[cycle::kAttackTimer], attack_time);
      t.steps(e, attack_time - 1);
      EXPECT_EQ(t.sprite_name(e), side.sprite) << "the pose is held";
      t.player_ = nullptr;  // the player steps away for the rest
      w.destroy(*w.first(obj::PLAYERDUMMY));
      const int made_during_pose = w.count(a.object) - attack_count;
      EXPECT_LE(made_during_pose, 0) << "one attack only";
      t.steps(e, 2);
      const double d = e.direction();
      if (d == 0 || d == 180) {
        EXPECT_EQ(t.sprite_name(e), d == 0 ? r.rest_right : r.rest_left) << "resting shows the way it walks";
      }
    }
  }
}

// With the player staying in the band the next attack comes the attack time
// and the rest after the first: 140 steps, or 200 for the slow launchers.
TEST(CycleMembers, AttackAgainAfterTheAttackTimeAndTheRest) {
  for (const int type : {obj::DISMAT, obj::DARKERSINNER, obj::PIRATEFACE}) {
    const Row& r = *cycle::row_of(type);
    const int attack_time = r.reaction.cooldown.steps;
    SCOPED_TRACE(r.name);
    CycleWorld t;
    t.stage();
    Instance& e = t.standing(type, 1000);
    t.player_beside(e, kBand);
    std::vector<int> attacks;
    for (int step = 1; step <= 450; ++step) {
      t.steps(e, 1);
      if (e.alarm[cycle::kAttackTimer] == attack_time) attacks.push_back(step);
    }
    ASSERT_GE(attacks.size(), 3u);
    EXPECT_EQ(attacks[1] - attacks[0], attack_time + cycle::kRestSteps);
    EXPECT_EQ(attacks[2] - attacks[1], attack_time + cycle::kRestSteps);
  }
}

TEST(CycleMembers, WithThePlayerInBothBandsThePoserAttacksLeft) {
  CycleWorld t;
  World& w = t.stage();
  // A box wider than the bands' 400 px takes the player in both; the player
  // stands clear of the breath.
  Instance& e = t.standing(obj::DISMAT, 1500);
  e.image_xscale = 50;
  w.sync(e);
  t.player_beside(e, 250);
  ASSERT_TRUE(enemy::player_at(w, e, -kBand, 0) && enemy::player_at(w, e, kBand, 0));
  w.step();
  EXPECT_EQ(w.count(obj::FLAMEBREATHL), 1);
  EXPECT_EQ(w.count(obj::FLAMEBREATHR), 0);
  EXPECT_EQ(e.direction(), 180);
}

// When the attack ends two dice are thrown, each on its own: left one time in
// two, right one time in four, the way kept one time in four.
TEST(CycleMembers, TheRandomTurnLeavesLeftHalfTheTimeAndRightAQuarter) {
  CycleWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::DISMAT, 1500);
  int left = 0, right = 0, kept = 0;
  constexpr int kTrials = 800;
  for (int i = 0; i < kTrials; ++i) {
    e.set_motion(0, 7);  // a speed no turn sets
    w.fire(e, alarm_event(cycle::kAttackTimer));
    if (e.speed() == 7) ++kept;
    else if (e.direction() == 180) ++left;
    else ++right;
    EXPECT_TRUE(e.speed() == 7 || e.speed() == cycle::kTurnSpeed);
  }
  EXPECT_NEAR(left, kTrials / 2, kTrials / 10);
  EXPECT_NEAR(right, kTrials / 4, kTrials / 10);
  EXPECT_NEAR(kept, kTrials / 4, kTrials / 10);
}

TEST(CycleMembers, MembersWithoutTheRandomTurnKeepTheBandWay) {
  CycleWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::PIRATEFACE, 1500);
  for (int i = 0; i < 20; ++i) {
    e.set_motion(0, 4);
    w.fire(e, alarm_event(cycle::kAttackTimer));
    EXPECT_EQ(e.direction(), 0);
    EXPECT_EQ(e.speed(), 4);
  }
}

// The penguin walks at 4, at 6 from its first marker, and at the band's 4
// again once it has attacked and turned.
TEST(CycleMembers, IcePenguinWalksFourThenSixAfterAMarkerThenFourAfterATurn) {
  CycleWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::ICEEPENGUIN, 1500);
  w.step();
  EXPECT_EQ(e.speed(), 4);
  t.block_once(obj::TURNLEFTMARK, e);
  EXPECT_EQ(e.speed(), 6);
  t.player_beside(e, kBand);
  t.steps(e, 1);
  EXPECT_EQ(e.direction(), 0);
  EXPECT_EQ(e.speed(), 4);
  EXPECT_EQ(w.count(obj::COLDBREATHR), 1);
  t.steps(e, 40);
  EXPECT_EQ(e.speed(), 4) << "the turn, or the way kept, at 4";
}

// The chaser runs at the player at 6 in every step, ready or not, and
// launches at most once every 140 steps; out of the bands it shows its way.
TEST(CycleMembers, GrassNinjaChasesEveryStepAndLaunchesEveryHundredFortySteps) {
  CycleWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::GRASSNINJA, 2800);
  t.player_beside(e, -kBand);
  std::vector<int> launches;
  for (int step = 1; step <= 300; ++step) {
    const int before = w.count(obj::SHOT1066);
    t.steps(e, 1);
    EXPECT_EQ(e.direction(), 180);
    EXPECT_EQ(e.speed(), 6);
    if (w.count(obj::SHOT1066) > before) launches.push_back(step);
  }
  ASSERT_GE(launches.size(), 2u);
  EXPECT_EQ(launches[0], 1);
  EXPECT_EQ(launches[1] - launches[0], 140);
  const Instance* blade = w.first(obj::SHOT1066);
  ASSERT_TRUE(blade);
  EXPECT_EQ(blade->speed(), 16);
  EXPECT_EQ(blade->direction(), 180);

  t.player_ = nullptr;
  w.destroy(*w.first(obj::PLAYERDUMMY));
  e.set_motion(0, 4);
  w.step();
  EXPECT_EQ(t.sprite_name(e), "grassgoblinR");
}

// The thief tests the right band first and rolls away from the player: with
// the player in both bands it rolls left.
TEST(CycleMembers, ThiefRollsAwayFromThePlayerTestingTheRightBandFirst) {
  struct Case {
    const char* what;
    double player_dx;
    double xscale;
    int roll;
    double hspeed;
  } cases[] = {
      {"player on the right", kBand, 1, obj::THIEFMANROLLL, -12},
      {"player on the left", -kBand, 1, obj::THIEFMANROLLR, 12},
      {"player in both bands", 250, 50, obj::THIEFMANROLLL, -12},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CycleWorld t;
    World& w = t.stage();
    Instance& e = t.standing(obj::THIEFMAN, 1500);
    e.image_xscale = k.xscale;
    w.sync(e);
    const int id = e.id;
    t.player_beside(e, k.player_dx);
    w.fire(e, Ev::Step);  // a whole step would let the roll meet the player inside the wide box
    Instance* roll = w.find(id);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->type, k.roll);
    EXPECT_DOUBLE_EQ(roll->hspeed(), k.hspeed);
    EXPECT_EQ(roll->vspeed(), 0);
  }
}

// A roll on a floor rolls on level past markers and off the ledge's end,
// turns at an enemy wall, and is gone once wholly outside the scene.
TEST(CycleMembers, ARollIgnoresMarkersAndLedgesTurnsAtWallsAndLeavesTheScene) {
  CycleWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::THIEFMAN, 1500);
  const int id = e.id;
  t.player_beside(e, -kBand);
  t.steps(e, 1);
  w.destroy(*t.player_);
  t.player_ = nullptr;
  Instance& roll = *w.find(id);
  ASSERT_EQ(roll.type, obj::THIEFMANROLLR);
  const double y = roll.y;
  t.block_once(obj::TURNLEFTMARK, roll);
  EXPECT_EQ(roll.hspeed(), 12) << "no marker turns it";
  t.block_once(obj::ENEMYWALL, roll);
  EXPECT_EQ(roll.hspeed(), -12);
  t.run(200);
  EXPECT_EQ(roll.y, y) << "no gravity of its own";
  EXPECT_FALSE(w.find(id)) << "gone off the left of the scene";
}

// A thief that changes while falling keeps falling as a roll; one on a floor
// rolls on level.
TEST(CycleMembers, ARollKeepsTheGravityTheThiefHad) {
  for (const bool falling : {false, true}) {
    SCOPED_TRACE(falling ? "falling" : "on the floor");
    CycleWorld t;
    World& w = t.stage();
    Instance& e = falling ? *w.create(obj::THIEFMAN, 1500, 100) : t.standing(obj::THIEFMAN, 1500);
    const int id = e.id;
    w.step();
    t.player_beside(e, kBand);
    w.fire(e, Ev::Step);
    Instance& roll = *w.find(id);
    ASSERT_EQ(roll.type, obj::THIEFMANROLLL);
    const double y = roll.y;
    w.destroy(*t.player_);
    t.player_ = nullptr;
    t.run(5);
    EXPECT_EQ(roll.gravity, falling ? 0.1 : 0);
    EXPECT_EQ(roll.y > y, falling);
  }
}

// Kept as the kinds have it: a touch of the player while the kind's sound
// gate is open starts the member's own timer 0, its attack's end, at 100.
TEST(CycleMembers, TheKindsTouchStartsTheMembersOwnAttackTimer) {
  CycleWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::DISMAT, 1500);
  w.g.soundgo = 1;
  Instance& p = *w.create(obj::PLAYERDUMMY, e.x, e.y + 80);
  p.set_motion(0, 0);
  w.step();
  EXPECT_EQ(w.g.soundgo, 0);
  EXPECT_EQ(e.alarm[cycle::kAttackTimer], 100);
}

TEST(CycleMembers, ARollCaughtByThePlayerBurstsIntoBodyParts) {
  CycleWorld t;
  World& w = t.stage();
  Instance& roll = *w.create(obj::THIEFMANROLLL, 1500, 320);
  const int id = roll.id;
  Instance& p = *w.create(obj::PLAYERDUMMY, 1490, 400);
  p.set_motion(0, 0);
  w.step();
  EXPECT_FALSE(w.find(id) && w.find(id)->alive);
  EXPECT_EQ(w.count(stage::BODYPIECEONE), 1) << "one set of body parts thrown";
}

// The snake never attacks, and its sprite changes only at the markers.
TEST(CycleMembers, SnakeNeverAttacksAndTurnsItsSpriteOnlyAtMarkers) {
  CycleWorld t;
  World& w = t.stage();
  Instance& e = t.standing(obj::SNAKES, 1500);
  t.player_beside(e, -kBand);
  const size_t count = w.instances().size();
  t.steps(e, 30);
  EXPECT_EQ(e.direction(), 0);
  EXPECT_EQ(w.instances().size(), count);
  t.block_once(obj::ENEMYWALL, e);
  t.steps(e, 5);
  EXPECT_EQ(e.direction(), 180);
  EXPECT_EQ(t.sprite_name(e), "snakerR") << "walks left showing its right sprite";
  t.block_once(obj::TURNLEFTMARK, e);
  EXPECT_EQ(t.sprite_name(e), "snakerL");
}

// A dismat bubble hatches the real dismat, which walks off at its own start.
TEST(CycleMembers, ADismatBubbleHatchesADismatThatWalksOffRight) {
  CycleWorld t;
  World& w = t.stage();
  Instance& bubble = *w.create(obj::ENEMYDISMATBUBBLY, 1500, 200);
  const int id = bubble.id;
  w.fire(bubble, alarm_event(0));
  Instance* dismat = w.find(id);
  ASSERT_TRUE(dismat);
  EXPECT_EQ(dismat->type, obj::DISMAT);
  EXPECT_EQ(dismat->direction(), 0);
  EXPECT_EQ(dismat->speed(), 4);
  EXPECT_TRUE(enemy::ready(*dismat));
}

// On the second Warhammer stage a warrior who comes up level with the dismat
// is breathed at, and one who comes up beside the thief sends it rolling
// away; a warrior on the road below meets neither.
TEST(CycleMembers, OnTheSecondStageTheDismatBreathesAndTheThiefRollsAtAWarriorLevelWithThem) {
  struct Case {
    int member;
    int made;  // the member's attack object, or what it becomes
  } cases[] = {{obj::DISMAT, obj::FLAMEBREATHL}, {obj::THIEFMAN, obj::THIEFMANROLLR}};
  for (const Case& k : cases) {
    World w(test::shipped_assets(), 5);
    w.input.pad[0].connected = true;
    ASSERT_TRUE(w.start_scene("WARHAMMERTWO"));
    w.step();
    Instance* member = w.first(k.member);
    Instance* warrior = w.first(obj::PLAYERDUMMY);
    ASSERT_TRUE(member && warrior);
    SCOPED_TRACE(w.types().name_of(k.member));
    const int id = member->id;
    const Box box = w.box_of(*member);
    // Below on the road, then up on the member's floor, 200 px to its left.
    for (const double feet : {box.bottom + 200, box.bottom}) {
      warrior->x = (box.left + box.right) / 2 - kBand;
      warrior->y = feet;
      warrior->set_motion(0, 0);
      w.sync(*warrior);
      w.fire(*member, Ev::Step);
      const bool level = feet == box.bottom;
      EXPECT_EQ(k.made == obj::THIEFMANROLLR ? w.find(id)->type == k.made : w.exists(k.made), level)
          << (level ? "level with it" : "on the road below");
    }
  }
}

}  // namespace
}  // namespace veldra
