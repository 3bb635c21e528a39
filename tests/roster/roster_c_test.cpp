// Roster C on small stages: each form of indexes 30 to 44 starts, thaws and
// slashes back as itself; the shared marks; each throws its own weapon as
// the thrown-weapon table has it, and every thrown object ends; GHOSTMAN
// climbs with no climb sprite; a slash begun in the air.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "player/slash.hpp"
#include "player/warrior_index.hpp"
#include "roster/objects.hpp"
#include "roster_c_fixture.hpp"
#include "weapons/thrown_rows.hpp"

namespace veldra {
namespace {

using test::placed;
using test::RosterCWorld;

struct FormCase {
  int pone;
  int number;
  int mark_r, mark_l;
};

const FormCase kForms[] = {
    {30, obj::AREOS, obj::CRONINMARKR, obj::CRONINMARKL},
    {31, obj::AREOSALT, obj::CRONINALTMARKR, obj::CRONINALTMARKL},
    {32, obj::GHOSTMAN, obj::GHOSTMANMARKR, obj::GHOSTMANMARKL},
    {33, obj::GHOSTMANALT, obj::GHOSTMANALTMARKR, obj::GHOSTMANALTMARKL},
    {34, obj::GARGANTUAN, obj::GARGANTUANMARKR, obj::GARGANTUANMARKL},
    {35, obj::GARGANTUANALT, obj::GARGANTUANALTMARKR, obj::GARGANTUANALTMARKL},
    {36, obj::DIADEM, obj::DIADEMMARKR, obj::DIADEMMARKL},
    {37, obj::DIADEMALT, obj::DIADEMALTMARKR, obj::DIADEMALTMARKL},
    {38, obj::BLACKSTAR, obj::BLACKSTARMARKR, obj::BLACKSTARMARKR},
    {39, obj::BLACKSTARALT, obj::BLACKSTARALTMARKR, obj::BLACKSTARALTMARKL},
    {40, obj::MAGDELYN, obj::MAGDELYNMARKR, obj::MAGDELYNMARKL},
    {41, obj::MAGDELYNALT, obj::MAGDELYNMARKALTR, obj::MAGDELYNMARKALTL},
    {42, obj::CHARLIE, obj::CHARLIEHAMMERMARKER, obj::CHARLIEHAMMERMARLERL},
    {43, obj::CHARLIEALT, obj::CHARLIEHAMMERMARKER, obj::CHARLIEHAMMERMARLERL},
    {44, obj::DRACULADRAGON, obj::DRACULAALTMARK, obj::DRACULAALTMARKL},
};

TEST(RosterC, EveryIndexGivesItsFormByNumber) {
  for (int k = 30; k <= 44; ++k) EXPECT_EQ(kWarriorIndex[static_cast<size_t>(k)].number, 1509 + 3 * (k - 30)) << k;
  EXPECT_EQ(kWarriorIndex[30].number, obj::AREOS);
  EXPECT_EQ(kWarriorIndex[44].number, obj::DRACULADRAGON);
}

TEST(RosterC, SceneStartAndThawGiveTheFormAndTheViewFollowsIt) {
  for (const FormCase& c : kForms) {
    RosterCWorld t;
    World& w = t.stand(c.pone);
    Instance& s = t.warrior();
    ASSERT_EQ(s.type, c.number) << c.pone;
    EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
    w.views[0].follow = obj::PLAYERDUMMY;
    w.change(s, obj::ICEDPONE, true);
    for (int steps = 0; s.type != c.number && steps < 300; ++steps) w.step();
    EXPECT_EQ(s.type, c.number) << c.pone;
    EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
  }
}

// Each side's slash is the form's own slash form (its number +1 right, +2
// left), followed by the view, with its mark; its end returns that form.
TEST(RosterC, SlashesMakeTheirMarkAndReturnToTheirForm) {
  for (const FormCase& c : kForms)
    for (int side : {1, -1}) {
      RosterCWorld t;
      World& w = t.stand(c.pone);
      w.g.direc = side;
      t.pad().button[3] = true;
      w.step();
      t.pad().button[3] = false;
      const int form = c.number + (side > 0 ? 1 : 2);
      const int mark = side > 0 ? c.mark_r : c.mark_l;
      ASSERT_EQ(t.warrior().type, form) << c.pone << " side " << side;
      EXPECT_EQ(slash_row(form)->warrior, c.number);
      EXPECT_EQ(w.views[0].follow, form) << c.pone;
      EXPECT_EQ(w.count(mark), 1) << c.pone << " side " << side;
      EXPECT_TRUE(w.types().is_a(mark, obj::WM)) << c.pone;
      EXPECT_EQ(w.g.swing, 1);
      EXPECT_EQ(w.g.okswing, 0);
      for (int i = 0; i < test::kRosterSlashFrames && t.warrior().type != c.number; ++i) {
        EXPECT_EQ(w.views[0].follow, form) << c.pone << " frame " << i;
        w.step();
      }
      EXPECT_EQ(t.warrior().type, c.number) << c.pone << " side " << side;
      EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
      EXPECT_EQ(w.g.okswing, 1);
      EXPECT_EQ(w.g.swing, 0);
    }
}

// 30 slash forms, every one a player body, and 27 marks, each defined once:
// BLACKSTAR's two slashes make one mark, CHARLIE's two costumes one pair.
TEST(RosterC, MarksAreSharedWhereTheFormsShareThem) {
  RosterCWorld t;
  t.stand(30);
  std::set<int> marks;
  for (const SlashRow& s : kRosterCSlashes) {
    EXPECT_TRUE(t.w().types().is_a(s.number, obj::PLAYERDUMMY)) << s.name;
    EXPECT_EQ(s.warrior + (s.side > 0 ? 1 : 2), s.number) << s.name;
    marks.insert(s.mark);
  }
  EXPECT_EQ(kRosterCSlashes.size(), 30u);
  EXPECT_EQ(marks.size(), 27u);
  std::set<int> defined;
  for (const MarkRow& m : kRosterCMarks) {
    EXPECT_TRUE(defined.insert(m.number).second) << m.name;
    EXPECT_TRUE(t.w().types().has(m.number)) << m.name;
  }
  EXPECT_EQ(defined, marks);
  EXPECT_EQ(slash_row(obj::BLACKSTARSLASHL)->mark, obj::BLACKSTARMARKR);
  EXPECT_EQ(slash_row(obj::CHARLIESLASHR)->mark, slash_row(obj::CHARLIEALTSLASHR)->mark);
  EXPECT_EQ(slash_row(obj::CHARLIESLASHL)->mark, slash_row(obj::CHARLIEALTSLASHL)->mark);
}

struct ThrowCase {
  int pone;
  int right, left;
  double dy;
};

const ThrowCase kThrows[] = {
    {30, obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, -30},
    {31, obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, -30},
    {32, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30},
    {33, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30},
    {34, obj::WEAPONhammerR, obj::WEAPONhammerL, -30},
    {35, obj::WEAPONharpoonR, obj::WEAPONharpoonL, -25},
    {36, obj::WEAPONharpoonR, obj::WEAPONharpoonL, -24},
    {37, obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, -30},
    {38, obj::WEAPONtelekinises, obj::WEAPONtelekinises, -30},
    {39, obj::WEAPONtelekinises, obj::WEAPONtelekinises, -30},
    {40, obj::WEAPONharpoonR, obj::WEAPONharpoonL, -30},
    {41, obj::WEAPONharpoonR, obj::WEAPONharpoonL, -30},
    {42, obj::WEAPONbullet, obj::WEAPONbullet, -25},
    {43, obj::WEAPONbullet, obj::WEAPONbullet, -25},
    {44, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -25},
};

// What each thrown object does at its creation and every step, whether its
// own code or its coded twin's gives it: the sound, and the bursts in order
// (kind, size, colour as a whole number, above the objects).
struct ThrownLook {
  int type;
  const char* sound;
  std::vector<Puff> trail;
};

const ThrownLook kLooks[] = {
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

const ThrownLook* look_of(int type) {
  for (const ThrownLook& l : kLooks)
    if (l.type == type) return &l;
  return nullptr;
}

// The thrown object starts at x offset 0 and the row's height, at speed 30
// toward 0 or 180, with the sound, tint and trail the thrown-weapon table
// gives it. The warrior throws in mid-air, where no floor turns a weapon
// into anything else.
TEST(RosterC, EachFormThrowsItsOwnWeaponAsTheThrownTableHasIt) {
  for (const ThrowCase& c : kThrows) {
    const WarriorRow* row = nullptr;
    for (const WarriorRow& r : kRosterCWarriors)
      if (r.number == kWarriorIndex[static_cast<size_t>(c.pone)].number) row = &r;
    ASSERT_NE(row, nullptr) << c.pone;
    EXPECT_EQ(row->throw_speed, 30);
    EXPECT_EQ(row->throw_cooldown, 20);
    for (int side : {1, -1}) {
      RosterCWorld t;
      World& w = t.play({placed("PLAYERDUMMY", 300, 300)}, c.pone);
      w.g.direc = side;
      const Instance& s = t.warrior();
      const double x = s.x, y = s.y;
      const int type = side > 0 ? c.right : c.left;
      t.pad().button[2] = true;
      w.step();
      ASSERT_EQ(w.count(type), 1) << c.pone << " side " << side << ": one object a throw";
      const Instance* thrown = w.first(type);
      EXPECT_DOUBLE_EQ(thrown->xstart, x) << c.pone;
      EXPECT_DOUBLE_EQ(thrown->ystart, y + c.dy) << c.pone;
      EXPECT_NEAR(thrown->hspeed(), 30.0 * side, 1e-9) << c.pone << " side " << side;
      EXPECT_NEAR(thrown->vspeed(), 0, thrown->gravity + 1e-9) << c.pone << " side " << side;
      const ThrownRow* trow = thrown_row(w.types(), type);
      const ThrownLook* look = look_of(type);
      ASSERT_NE(trow, nullptr) << c.pone;
      ASSERT_NE(look, nullptr) << c.pone;
      EXPECT_EQ(trow->sound, look->sound) << type;
      EXPECT_TRUE(t.heard(look->sound)) << c.pone << " " << look->sound;
      EXPECT_EQ(trow->tint, kNoTint) << type;
      EXPECT_EQ(thrown->image_alpha, 1) << type;
      // A codeless twin's trail is its coded twin's, so it is read from the type's own row.
      const ThrownRow* own = nullptr;
      for (const ThrownRow& r : thrown_rows())
        if (r.number == type) own = &r;
      ASSERT_NE(own, nullptr) << type;
      const std::span<const Puff> trail = own->twin == kNoType ? own->trail : trow->trail;
      ASSERT_EQ(trail.size(), look->trail.size()) << type;
      for (size_t i = 0; i < trail.size(); ++i) {
        EXPECT_EQ(trail[i].kind, look->trail[i].kind) << type << " burst " << i;
        EXPECT_EQ(trail[i].size, look->trail[i].size) << type << " burst " << i;
        EXPECT_EQ(trail[i].colour, look->trail[i].colour) << type << " burst " << i;
        EXPECT_EQ(trail[i].above, look->trail[i].above) << type << " burst " << i;
      }
      // The throw re-arms after 20 steps.
      t.pad().button[2] = false;
      for (int i = 0; i < 19; ++i) {
        w.step();
        EXPECT_EQ(w.g.okshoot, 0) << c.pone << " step " << i;
      }
      w.step();
      EXPECT_EQ(w.g.okshoot, 1) << c.pone << " side " << side;
    }
  }
}

// The form standing in the middle of a scene far wider than view 0, which
// follows it: a thrown object leaves the view long before the scene's edge.
World& stand_in_view(RosterCWorld& t, int pone) {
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

// The twins that no code of their own removes (the right skull fire, the
// left hammer, the left phoenix ball) end as their coded twins do: none is
// left once it is out of the view, however many were thrown: they never
// pile up, though the scene's edge is more than 50 steps of flight away.
TEST(RosterC, NoThrownObjectOutlivesTheView) {
  for (const ThrowCase& c : kThrows)
    for (int side : {1, -1}) {
      RosterCWorld t;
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

// No form reads the second gamepad: its buttons neither throw nor slash nor jump.
TEST(RosterC, EveryFormReadsThePlayersPadOnly) {
  for (const FormCase& c : kForms) {
    RosterCWorld t;
    World& w = t.stand(c.pone);
    w.g.direc = 1;
    w.input.pad[1].connected = true;
    for (int b : {1, 2, 3}) w.input.pad[1].button[b] = true;
    w.step();
    EXPECT_EQ(t.warrior().type, c.number) << c.pone;
    EXPECT_EQ(w.g.okshoot, 1) << c.pone;
    EXPECT_EQ(w.g.jump, 0) << c.pone;
  }
}

// GHOSTMAN has no climb sprite: it climbs 8 px a step showing the stand
// sprite its other settings gave it, where GARGANTUAN shows its climb.
TEST(RosterC, GhostmanClimbsInItsStandSpriteWhereGargantuanShowsItsClimb) {
  struct Case {
    int pone;
    const char* shown;
    const char* still_left;  // hanging still, facing left
  };
  const Case cases[] = {{32, "ghostmanR", "ghostmanL"},
                        {33, "ghostmanAltR", "ghostmanAltL"},
                        {34, "gargantuanclimb", "gargantuanL"},
                        {35, "gargantuanaltclimb", "gargantuanaltL"}};
  for (const Case& c : cases) {
    RosterCWorld t;
    World& w = t.hang(c.pone);
    ASSERT_EQ(w.g.hanged, 1) << c.pone;
    t.pad().up = true;
    for (int i = 0; i < 4; ++i) {
      const double y = t.warrior().y;
      w.step();
      EXPECT_DOUBLE_EQ(t.warrior().y, y - 8) << c.pone << " step " << i;
      EXPECT_EQ(t.shown(), c.shown) << c.pone << " step " << i;
    }
    t.pad().up = false;
    w.g.direc = -1;
    for (int i = 0; i < 2; ++i) w.step();
    EXPECT_EQ(w.g.hanged, 1) << c.pone;
    EXPECT_EQ(t.shown(), c.still_left) << c.pone << ": hanging still, facing left";
    EXPECT_TRUE(w.assets.sprites.placeholders().empty()) << c.pone;
  }
}

// X while hanging does not slash; B while hanging throws.
TEST(RosterC, HangingThrowsButDoesNotSlash) {
  for (const FormCase& c : kForms) {
    RosterCWorld t;
    World& w = t.hang(c.pone);
    ASSERT_EQ(w.g.hanged, 1) << c.pone;
    w.g.direc = 1;
    t.pad().button[3] = true;
    t.pad().button[2] = true;
    w.step();
    EXPECT_EQ(t.warrior().type, c.number) << c.pone;
    EXPECT_EQ(w.g.okshoot, 0) << c.pone;
    EXPECT_EQ(w.count(kThrows[c.pone - 30].right), 1) << c.pone;
  }
}

// The climb drop: the player's pad's A while it is connected, or joystick
// button 1 while a joystick exists; the second pad's A never.
TEST(RosterC, ClimbDropReadsThePlayersPadOrTheJoystick) {
  struct Case {
    const char* what;
    bool pad_connected, pad_a, second_a, joy, joy_1;
    bool drops;
  };
  const Case cases[] = {
      {"pad A", true, true, false, false, false, true},
      {"A of an unplugged pad", false, true, false, false, false, false},
      {"second pad's A", true, false, true, false, false, false},
      {"joystick button 1", false, false, false, true, true, true},
      {"button 1 of no joystick", false, false, false, false, true, false},
  };
  for (const FormCase& f : kForms)
    for (const Case& c : cases) {
      RosterCWorld t;
      World& w = t.hang(f.pone);
      ASSERT_EQ(w.g.hanged, 1) << f.pone;
      Input& in = w.input;
      in.pad[0].connected = c.pad_connected;
      in.pad[0].button[1] = c.pad_a;
      in.pad[1].connected = c.second_a;
      in.pad[1].button[1] = c.second_a;
      in.joy.exists = c.joy;
      in.joy.button[1] = c.joy_1;
      w.step();
      EXPECT_EQ(w.g.hanged == 0, c.drops) << f.pone << ": " << c.what;
    }
}

// A slash begun in the air keeps the form's fall: it lands on the
// jump-through floor only from above, and one that ends before it lands
// ends in the air.
TEST(RosterC, ASlashBegunInTheAirKeepsItsFall) {
  for (const FormCase& c : kForms) {
    RosterCWorld t;
    World& w = t.play({placed("MAINFLOOR", 0, 520, 60, 1), placed("PLAYERDUMMY", 300, 400)}, c.pone);
    w.g.direc = 1;
    Instance& s = t.warrior();
    w.step();
    const double vspeed = s.vspeed(), gravity = s.gravity;
    ASSERT_GT(gravity, 0) << c.pone;
    t.pad().button[3] = true;
    w.step();
    t.pad().button[3] = false;
    ASSERT_EQ(s.type, c.number + 1) << c.pone;
    EXPECT_DOUBLE_EQ(s.gravity, gravity) << c.pone;
    EXPECT_GT(s.vspeed(), vspeed) << c.pone;
    for (int i = 0; i < test::kRosterSlashFrames && s.type != c.number; ++i) w.step();
    EXPECT_EQ(s.type, c.number) << c.pone;
    EXPECT_LT(s.y, 520) << c.pone << ": the slash ended in the air";
    EXPECT_GT(s.vspeed(), 0) << c.pone;
    for (int i = 0; i < 40; ++i) w.step();
    EXPECT_DOUBLE_EQ(s.y, 520) << c.pone << ": landed from above";
  }
}

}  // namespace
}  // namespace veldra
