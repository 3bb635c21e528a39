// Every form of indexes 2 to 45 throws its own weapon as the thrown-weapon
// table has it; what each thrown object looks like; every thrown object ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "player/warrior_index.hpp"
#include "roster_cases.hpp"
#include "roster_fixture.hpp"
#include "weapons/thrown_rows.hpp"

namespace veldra {
namespace {

using test::kRosterThrows;
using test::placed;
using test::RosterWorld;
using test::ThrowCase;

// The thrown object starts at x offset 0 and the row's height, with its
// speed and direction, as the thrown-weapon table's row of that type has it
// (its sound at creation, its tint, its trail); the throw re-arms after 20
// steps; facing 0 throws nothing. The warrior throws in mid-air, where no
// floor turns a weapon into anything else. A weapon thrown both ways is told
// apart by its direction alone.
TEST(RosterThrows, EachFormThrowsItsOwnWeaponAsTheThrownTableHasIt) {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  const RosterWorld installed;  // the roster's rows are read once it is installed
  for (const ThrowCase& c : kRosterThrows) {
    const WarriorRow* warrior = warrior_row(kWarriorIndex[static_cast<size_t>(c.pone)].number);
    ASSERT_NE(warrior, nullptr) << c.pone;
    EXPECT_EQ(warrior->throw_speed, c.speed) << c.pone;
    EXPECT_EQ(warrior->throw_cooldown, 20) << c.pone;
    for (int side : {1, -1}) {
      RosterWorld t;
      World& w = t.play({placed("PLAYERDUMMY", 300, 300)}, c.pone);
      w.g.direc = side;
      const Instance& s = t.warrior();
      const double x = s.x, y = s.y;
      const int type = side > 0 ? c.right : c.left;
      t.pad().button[2] = true;
      w.step();
      t.pad().button[2] = false;
      const ThrownRow* row = thrown_row(w.types(), type);
      ASSERT_NE(row, nullptr) << c.pone;
      ASSERT_EQ(w.count(type), 1) << c.pone << " side " << side << ": one object a throw";
      const Instance& thrown = *w.first(type);
      EXPECT_DOUBLE_EQ(thrown.xstart, x) << c.pone;
      EXPECT_DOUBLE_EQ(thrown.ystart, y + c.dy) << c.pone;
      const double degrees = side > 0 ? c.dir_r : c.dir_l;
      const double dir = degrees * kDegree;
      EXPECT_NEAR(thrown.direction(), degrees, 1e-9) << c.pone << " side " << side;
      EXPECT_NEAR(thrown.hspeed(), c.speed * std::cos(dir), 1e-9) << c.pone << " side " << side;
      EXPECT_NEAR(thrown.vspeed(), -c.speed * std::sin(dir), thrown.gravity + 1e-9) << c.pone << " side " << side;
      if (c.sound) { EXPECT_EQ(row->sound, c.sound) << c.pone; }
      if (!row->sound.empty()) { EXPECT_TRUE(t.heard(std::string(row->sound))) << c.pone << " " << row->sound; }
      if (row->tint != kNoTint) {
        EXPECT_EQ(thrown.image_blend, row->tint) << c.pone;
        EXPECT_DOUBLE_EQ(thrown.image_alpha, row->alpha) << c.pone;
      } else {
        EXPECT_DOUBLE_EQ(thrown.image_alpha, 1) << c.pone;
      }
      // Its trail, if its row has one, puffs behind it from its own steps, and nothing else does.
      w.particles.clear();
      w.step();
      EXPECT_EQ(w.particles.bursts.size(), row->trail.size()) << c.pone << " side " << side;
      for (const Puff& puff : row->trail) {
        bool seen = false;
        for (const ParticleBurst& b : w.particles.bursts) seen |= b.kind == puff.kind && b.color == puff.colour;
        EXPECT_TRUE(seen) << c.pone << ": the trail of " << row->name;
      }
      EXPECT_EQ(w.g.okshoot, 0) << c.pone;
      for (int i = 1; i < 19; ++i) {
        w.step();
        EXPECT_EQ(w.g.okshoot, 0) << c.pone << " step " << i;
      }
      w.step();
      EXPECT_EQ(w.g.okshoot, 1) << c.pone << " side " << side;
    }
    RosterWorld t;
    World& w = t.play({placed("PLAYERDUMMY", 300, 300)}, c.pone);
    ASSERT_EQ(w.g.direc, 0);
    t.pad().button[2] = true;
    w.step();
    EXPECT_EQ(w.count(c.right) + w.count(c.left), 0) << c.pone << ": facing 0 throws nothing";
    EXPECT_EQ(w.g.okshoot, 1) << c.pone;
  }
}

// What some thrown objects do at their creation and every step, whether
// their own code or their coded twin's gives it: the sound, no tint, and the
// bursts in order (kind, size, colour as a whole number, above the objects).
TEST(RosterThrows, ThrownObjectsCarryTheirSoundAndTrail) {
  struct ThrownLook {
    int type;
    const char* sound;
    std::vector<Puff> trail;
  };
  const ThrownLook looks[] = {
      {obj::WEAPONphoenixstarbirdR, "PHOEX",
       {{BurstKind::Firework, BurstSize::Medium, 65408, true}, {BurstKind::Firework, BurstSize::Small, 16711808, true}}},
      {obj::WEAPONphoenixstarbirdL, "PHOEX",
       {{BurstKind::Firework, BurstSize::Small, 16711808, true}, {BurstKind::Firework, BurstSize::Medium, 65408, true}}},
      {obj::WEAPONskullfireL, "SPLASH", {}},
      {obj::WEAPONskullfireR, "SPLASH", {}},
      {obj::WEAPONhammerR, "ARROW", {}},
      {obj::WEAPONhammerL, "ARROW", {}},
      {obj::WEAPONharpoonR, "SPLASH", {{BurstKind::Firework, BurstSize::Small, 8454143, false}}},
      {obj::WEAPONharpoonL, "SPLASH", {{BurstKind::Firework, BurstSize::Small, 8454143, false}}},
      {obj::WEAPONphoenixballR, "LAZER", {{BurstKind::Smoke, BurstSize::Medium, 8454143, true}}},
      {obj::WEAPONphoenixballL, "LAZER", {{BurstKind::Smoke, BurstSize::Medium, 8454143, true}}},
      {obj::WEAPONtelekinises, "DISAPPEARS", {}},
      {obj::WEAPONbullet, "EXPLOSIVES", {}},
  };
  RosterWorld t;
  World& w = t.stand(30);
  for (const ThrownLook& look : looks) {
    const ThrownRow* row = thrown_row(w.types(), look.type);
    ASSERT_NE(row, nullptr) << look.type;
    EXPECT_EQ(row->sound, look.sound) << look.type;
    EXPECT_EQ(row->tint, kNoTint) << look.type;
    // A codeless twin's trail is its coded twin's, so it is read from the type's own row.
    const ThrownRow* own = nullptr;
    for (const ThrownRow& r : thrown_rows())
      if (r.number == look.type) own = &r;
    ASSERT_NE(own, nullptr) << look.type;
    const std::span<const Puff> trail = own->twin == kNoType ? own->trail : row->trail;
    ASSERT_EQ(trail.size(), look.trail.size()) << look.type;
    for (size_t i = 0; i < trail.size(); ++i) {
      EXPECT_EQ(trail[i].kind, look.trail[i].kind) << look.type << " burst " << i;
      EXPECT_EQ(trail[i].size, look.trail[i].size) << look.type << " burst " << i;
      EXPECT_EQ(trail[i].colour, look.trail[i].colour) << look.type << " burst " << i;
      EXPECT_EQ(trail[i].above, look.trail[i].above) << look.type << " burst " << i;
    }
  }
}

// Every object roster B's warriors throw ends, the codeless twins by their
// coded twin's removal. Thrown toward the scene's edge from near it, the
// blades (right and left) outlive the edge while they are still in view and
// go once they leave it; the water spheres go with their animation, wherever
// they are; every other weapon goes at the edge.
TEST(RosterThrows, EveryThrownObjectEndsAtTheEdge) {
  for (const ThrowCase& c : test::indexes(kRosterThrows, 16, 29))
    for (int side : {1, -1}) {
      RosterWorld t;
      World& w = t.play({placed("PLAYERDUMMY", side > 0 ? 1900 : 100, 300)}, c.pone);
      w.views[0].x = side > 0 ? 2000 - 640 : 0;
      w.g.direc = side;
      t.pad().button[2] = true;
      w.step();
      t.pad().button[2] = false;
      const int type = side > 0 ? c.right : c.left;
      ASSERT_EQ(w.count(type), 1) << c.pone << " side " << side;
      bool past_edge = false;
      int steps = 0;
      for (; steps < 120 && w.count(type) > 0; ++steps) {
        if (const Instance* o = w.first(type); o && (o->x < 0 || o->x > 2000)) past_edge = true;
        w.step();
      }
      EXPECT_EQ(w.count(type), 0) << c.pone << " side " << side << ": still there after " << steps;
      const bool sphere = type == obj::WEAPONhandR || type == obj::WEAPONhandL;
      if (!sphere) { EXPECT_EQ(past_edge, c.pone == 18) << c.pone << " side " << side; }
    }
}

// The form standing in the middle of a scene far wider than view 0, which
// follows it: a thrown object leaves the view long before the scene's edge.
World& stand_in_view(RosterWorld& t, int pone) {
  SceneDef s;
  s.name = "WIDESTAGE";
  s.width = 4000;
  s.height = 1000;
  s.views_enabled = true;
  s.views[0] = View{.visible = true, .x = 0, .y = 0, .w = 640, .h = 480};
  s.instances = {placed("MAINFLOORSOLID", 0, 600, 130, 1), placed("PLAYERDUMMY", 2000, 600)};
  if (!t.assets.types.finalized()) t.assets.types.finalize();
  t.assets.scenes.add(std::move(s));
  t.world = std::make_unique<World>(t.assets, 1);
  t.world->input.pad[0].connected = true;
  t.world->g.pone = pone;
  t.world->start_scene("WIDESTAGE");
  return *t.world;
}

// Roster C's twins that no code of their own removes (the right skull fire,
// the left hammer, the left phoenix ball) end as their coded twins do: none
// is left once it is out of the view, however many were thrown: they never
// pile up, though the scene's edge is more than 50 steps of flight away.
TEST(RosterThrows, NoThrownObjectOutlivesTheView) {
  for (const ThrowCase& c : test::indexes(kRosterThrows, 30, 44))
    for (int side : {1, -1}) {
      RosterWorld t;
      World& w = stand_in_view(t, c.pone);
      const int type = side > 0 ? c.right : c.left;
      w.g.direc = side;
      t.pad().button[2] = true;
      int most = 0;
      for (int i = 0; i < 41; ++i) {  // three throws
        w.step();
        most = std::max(most, w.count(type));
      }
      t.pad().button[2] = false;
      // Each is gone before the next throw, 20 steps on, long before the edge.
      EXPECT_EQ(most, 1) << c.pone << " side " << side;
      for (int i = 0; i < 30; ++i) w.step();
      EXPECT_EQ(w.count(type), 0) << c.pone << " side " << side;
    }
}

}  // namespace
}  // namespace veldra
