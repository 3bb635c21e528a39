// Roster B on small stages: each form of indexes 16 to 29 starts, thaws and
// slashes back as itself; each throws its own weapon, which ends; the
// sprites of the cooldown, the air, the walk and the climb; the climb drop.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/sprites.hpp"
#include "player/slash.hpp"
#include "player/warrior_index.hpp"
#include "roster/objects.hpp"
#include "roster_b_fixture.hpp"
#include "support/shipped_kit.hpp"
#include "weapons/thrown_rows.hpp"

namespace veldra {
namespace {

using test::placed;
using test::RosterBWorld;

struct FormCase {
  int pone;
  int number;
  const char* name;
  int mark_r, mark_l;
};

const FormCase kForms[] = {
    {16, 1467, "RAVENFELL", obj::RAVENFELMARKR, obj::RAVENFELLMARKL},
    {17, 1470, "RAVENFELLALT", obj::RAVENFELLALTMARKR, obj::RAVENFELLALTMARKL},
    {18, 1473, "HEADHUNTER", obj::HHUNTERMARKR, obj::HHUNTERMARKL},
    {19, 1476, "HEADHUNTERALT", obj::HEADHUNTERALTMARKERR, obj::HEADHUNTERALTMARKERL},
    {20, 1479, "WATERANGEL", obj::WANGELMARKR, obj::WANGELMARKL},
    {21, 1482, "WATERANGELALT", obj::WANGELALTMARKR, obj::WANGELALTMARKL},
    {22, 1485, "SENTRY", obj::SENTRYSWORDMARKERR, obj::SENTRYALTMARKERL},
    {23, 1488, "SENTRYALT", obj::SENTRYALTMARKERR, obj::SENTRYALTMARKERL},
    {24, 1491, "EMERALDKING", obj::EMERALDKINGMARKR, obj::EMERALDKINGMARKL},
    {25, 1494, "EMERALDALTKING", obj::EMERALDKINGALTMARKR, obj::EMERALDKINGALTMARKL},
    {26, 1497, "SENORELOTE", obj::SELOTEMARKR, obj::SELOTEMARKL},
    {27, 1500, "SENORELOTEALT", obj::SELOTEALTMARKR, obj::SELOTEALTMARKL},
    {28, 1503, "DONVINCHI", obj::VINCHIMARKR, obj::VINCHIMARKL},
    {29, 1506, "DONVINCHIALT", obj::VINCHIALTMARKR, obj::VINCHIALTMARKL},
};

TEST(RosterB, SceneStartAndThawGiveTheFormAndTheViewFollowsIt) {
  for (const FormCase& c : kForms) {
    RosterBWorld t;
    World& w = t.stand(c.pone);
    Instance& s = t.warrior();
    ASSERT_EQ(s.type, c.number) << c.pone;
    EXPECT_EQ(w.types().name_of(c.number), c.name);
    EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
    w.views[0].follow = obj::PLAYERDUMMY;
    w.change(s, obj::ICEDPONE, true);
    for (int steps = 0; s.type != c.number && steps < 300; ++steps) w.step();
    EXPECT_EQ(s.type, c.number) << c.pone;
    EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
  }
}

// Each side's slash is the form's own slash form (its number +1 right, +2
// left) with its mark; its end returns that same form, never the other costume.
TEST(RosterB, SlashesMakeTheirOwnMarkAndReturnToTheirForm) {
  for (const FormCase& c : kForms)
    for (int side : {1, -1}) {
      RosterBWorld t;
      World& w = t.stand(c.pone);
      w.g.direc = side;
      t.pad().button[3] = true;
      w.step();
      t.pad().button[3] = false;
      const int form = c.number + (side > 0 ? 1 : 2);
      ASSERT_EQ(t.warrior().type, form) << c.pone << " side " << side;
      EXPECT_EQ(w.views[0].follow, form) << c.pone;
      const int mark = side > 0 ? c.mark_r : c.mark_l;
      EXPECT_EQ(w.count(mark), 1) << c.pone;
      EXPECT_TRUE(w.types().is_a(mark, obj::WM)) << c.pone;
      for (int i = 0; i < test::kRosterSlashFrames && t.warrior().type != c.number; ++i) w.step();
      EXPECT_EQ(t.warrior().type, c.number) << c.pone << " side " << side;
      EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
      EXPECT_EQ(w.g.okswing, 1);
      EXPECT_EQ(w.g.swing, 0);
    }
}

// The names as the game knows them, the odd ones included, and the shared
// left mark of the SENTRY pair defined once.
TEST(RosterB, SlashFormsAndMarksCarryTheirNamesAndTheSharedMarkIsOneType) {
  RosterBWorld t;
  World& w = t.stand(16);
  struct Named {
    int number;
    const char* name;
  };
  const Named names[] = {
      {1471, "RAVENFELLSLASHALTR"}, {1472, "RAVENFELLSLASHALTL"}, {1492, "EMERALDSLASHR"},
      {1493, "EMERALDSLASHL"},      {1495, "EMERALDALTSLASHR"},   {1496, "EMERALDALTSLASHL"},
      {1508, "DONVINCHIALTSLASHL"}, {obj::RAVENFELMARKR, "RAVENFELMARKR"},
      {obj::RAVENFELLMARKL, "RAVENFELLMARKL"}, {obj::HEADHUNTERALTMARKERR, "HEADHUNTERALTMARKERR"},
      {obj::SENTRYSWORDMARKERR, "SENTRYSWORDMARKERR"}, {obj::SENTRYALTMARKERL, "SENTRYALTMARKERL"},
  };
  for (const Named& n : names) EXPECT_EQ(w.types().name_of(n.number), n.name) << n.number;
  std::set<int> marks;
  for (const SlashRow* s : test::roster_b_slashes()) {
    EXPECT_TRUE(w.types().is_a(s->number, obj::PLAYERDUMMY)) << s->name;
    EXPECT_EQ(s->warrior + (s->side > 0 ? 1 : 2), s->number) << s->name;
    marks.insert(s->mark);
  }
  EXPECT_EQ(test::roster_b_slashes().size(), 28u);
  EXPECT_EQ(marks.size(), 27u);
  EXPECT_EQ(test::roster_b_marks().size(), 27u);
  EXPECT_EQ(slash_row(obj::SENTRYSLASHL)->mark, slash_row(obj::SENTRYALTSLASHL)->mark);
  EXPECT_EQ(slash_row(obj::SENTRYSLASHL)->warrior, obj::SENTRY);
}

struct ThrowCase {
  int pone;
  int right, left;
  double dy;
  const char* sound;  // heard as the weapon is made, on both sides
};

const ThrowCase kThrows[] = {
    {16, obj::WEAPONfireR, obj::WEAPONfireL, -26, "EMBERS"},
    {17, obj::WEAPONfireR, obj::WEAPONfireL, -20, "EMBERS"},
    {18, obj::WEAPONboneR, obj::WEAPONboneL, -40, "ARROW"},
    {19, obj::WEAPONbullet, obj::WEAPONbullet, -17, "EXPLOSIVES"},
    {20, obj::WEAPONhandR, obj::WEAPONhandL, -20, ""},
    {21, obj::WEAPONhandR, obj::WEAPONhandL, -20, ""},
    {22, obj::WEAPONlazerR, obj::WEAPONlazerL, -37, "LAZER"},
    {23, obj::WEAPONlazerR, obj::WEAPONlazerL, -37, "LAZER"},
    {24, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30, "SPLASH"},
    {25, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30, "SPLASH"},
    {26, obj::WEAPONbullet, obj::WEAPONbullet, -24, "EXPLOSIVES"},
    {27, obj::WEAPONbullet, obj::WEAPONbullet, -30, "EXPLOSIVES"},
    {28, obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, -30, ""},
    {29, obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, -30, ""},
};

// The thrown object starts at x offset 0 and the row's height, at speed 30
// in direction 0 or 180, as the thrown-weapon table's row of its type has
// it (the sound at creation, the tint, the trail); facing 0 throws nothing.
// A weapon thrown both ways is told apart by its direction alone.
TEST(RosterB, EachFormThrowsItsOwnWeaponAsTheThrownTableHasIt) {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  for (const ThrowCase& c : kThrows) {
    for (int side : {1, -1}) {
      RosterBWorld t;
      World& w = t.play({placed("PLAYERDUMMY", 300, 300)}, c.pone);
      w.g.direc = side;
      const Instance& s = t.warrior();
      const double x = s.x, y = s.y;
      const int type = side > 0 ? c.right : c.left;
      t.pad().button[2] = true;
      w.step();
      const ThrownRow* row = thrown_row(w.types(), type);
      ASSERT_NE(row, nullptr) << c.pone;
      ASSERT_EQ(w.count(type), 1) << c.pone << " side " << side;
      const Instance& thrown = *w.first(type);
      EXPECT_DOUBLE_EQ(thrown.xstart, x) << c.pone;
      EXPECT_DOUBLE_EQ(thrown.ystart, y + c.dy) << c.pone;
      EXPECT_NEAR(thrown.direction(), side > 0 ? 0 : 180, 1e-9) << c.pone;
      EXPECT_NEAR(thrown.hspeed(), 30 * std::cos((side > 0 ? 0 : 180) * kDegree), 1e-9) << c.pone;
      EXPECT_EQ(row->sound, c.sound) << c.pone;
      if (!row->sound.empty()) EXPECT_TRUE(t.heard(std::string(row->sound))) << c.pone << " " << row->sound;
      if (row->tint != kNoTint) {
        EXPECT_EQ(thrown.image_blend, row->tint) << c.pone;
        EXPECT_DOUBLE_EQ(thrown.image_alpha, row->alpha) << c.pone;
      } else {
        EXPECT_DOUBLE_EQ(thrown.image_alpha, 1) << c.pone;
      }
      w.particles.clear();
      w.step();
      EXPECT_EQ(w.particles.bursts.size(), row->trail.size()) << c.pone << " side " << side;
      EXPECT_EQ(w.g.okshoot, 0) << c.pone;
    }
    RosterBWorld t;
    World& w = t.play({placed("PLAYERDUMMY", 300, 300)}, c.pone);
    ASSERT_EQ(w.g.direc, 0);
    t.pad().button[2] = true;
    w.step();
    EXPECT_EQ(w.count(c.right) + w.count(c.left), 0) << c.pone << ": facing 0 throws nothing";
    EXPECT_EQ(w.g.okshoot, 1) << c.pone;
  }
}

// Every object these warriors throw ends, the codeless twins by their coded
// twin's removal. Thrown toward the scene's edge from near it, the blades
// (right and left) outlive the edge while they are still in view and go
// once they leave it; the water spheres go with their animation, wherever
// they are; every other weapon goes at the edge.
TEST(RosterB, EveryThrownObjectEnds) {
  for (const ThrowCase& c : kThrows)
    for (int side : {1, -1}) {
      RosterBWorld t;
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
      if (!sphere) EXPECT_EQ(past_edge, c.pone == 18) << c.pone << " side " << side;
    }
}

// What a still warrior shows through the throw cooldown, facing each way.
TEST(RosterB, TheCooldownShowsTheShootSpriteInPlaceOfTheReadyOne) {
  struct Case {
    int pone;
    const char *ready_r, *ready_l, *shoot_r, *shoot_l;
  };
  const Case cases[] = {
      {17, "rvrRalt", "rvLalt", "rvshootAltR", "rvshootAltL"},
      {20, "wangelR", "wangelL", "wangelswingR", "wangelswingL"},
      {23, "sentryaltR", "sentryaltL", "sentryaltswingR", "sentryaltswingL"},
      {27, "eloteRAlt", "eloteLAlt", "eloteswingaltR", "eloteswingaltL"},
      {29, "donvinchiAltR", "donvinchiAltL", "donvinchiswingaltR", "donvinchiswingaltL"},
  };
  for (const Case& c : cases)
    for (int side : {1, -1}) {
      RosterBWorld t;
      World& w = t.stand(c.pone);
      w.g.direc = side;
      w.step();
      EXPECT_EQ(t.shown(), side > 0 ? c.ready_r : c.ready_l) << c.pone;
      t.pad().button[2] = true;
      w.step();
      t.pad().button[2] = false;
      for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(t.shown(), side > 0 ? c.shoot_r : c.shoot_l) << c.pone << " step " << i;
        w.step();
      }
      w.step();
      EXPECT_EQ(t.shown(), side > 0 ? c.ready_r : c.ready_l) << c.pone << " after the cooldown";
    }
}

// Moving through the air with a direction held, and walking on the ground.
TEST(RosterB, TheAirAndTheWalkShowTheRowsSprites) {
  struct Case {
    int pone;
    const char *air_r, *air_l, *walk_r, *walk_l;
  };
  const Case cases[] = {
      {16, "rvwalkR", "rvwalkL", "rvwalkR", "rvwalkL"},
      {17, "rvRwalkalt", "rvLwalkalt", "rvRwalkalt", "rvLwalkalt"},
      {18, "headhunterjumpR", "headhunterjumpL", "headhunterWalkR", "headhunterWalkL"},
      {19, "headhunterAltR", "headhunteraltL", "headhunterWalkAltR", "headhunterWalkAltL"},
      {20, "wangelWalkR", "wangelWalkL", "wangelWalkR", "wangelWalkL"},
      {21, "wangelAltR", "wangelAltL", "wangelAltWalkR", "wangelAltWalkL"},
      {22, "sentryflyR", "sentryflyL", "sentryRWalk", "sentryLWalk"},
      {23, "sentryaltflipR", "sentryaltflipL", "sentrywalkaltR", "sentrywalkaltL"},
      {24, "emeraldR", "emeraldL", "emeraldRwalk", "emeraldLwalk"},
      {25, "emeraldRAlt", "emeraldLAlt", "emeraldRwalkAlt", "emeraldLwalkAlt"},
      {26, "eloteswingR", "eloteswingL", "eloteR", "eloteL"},
      {27, "eloteswingaltR", "eloteswingaltL", "eloteRAlt", "eloteLAlt"},
      {28, "donvinchiR", "donvinchiL", "donvinchiwalkR", "donvinchiwalkL"},
      {29, "donvinchiswingaltR", "donvinchiswingaltL", "donvinchiAltR", "donvinchiAltL"},
  };
  for (const Case& c : cases)
    for (int side : {1, -1}) {
      RosterBWorld walker;
      World& w = walker.stand(c.pone);
      (side > 0 ? walker.pad().right : walker.pad().left) = true;
      w.step();
      w.step();
      EXPECT_EQ(w.g.jump, 0);
      EXPECT_EQ(walker.shown(), side > 0 ? c.walk_r : c.walk_l) << c.pone << " walking, side " << side;

      RosterBWorld jumper;
      World& j = jumper.stand(c.pone);
      (side > 0 ? jumper.pad().right : jumper.pad().left) = true;
      jumper.pad().button[1] = true;
      j.step();
      j.step();
      j.step();
      EXPECT_EQ(j.g.jump, 1);
      EXPECT_LT(jumper.warrior().y, 500) << c.pone;
      EXPECT_EQ(jumper.shown(), side > 0 ? c.air_r : c.air_l) << c.pone << " in the air, side " << side;
    }
}

// RAVENFELLALT's one right-facing sprite serves the release, idle and ready
// poses: let go of the pad's right, then stand still.
TEST(RosterB, RavenfellAltStandsRightInItsOneRightSprite) {
  RosterBWorld t;
  World& w = t.stand(17);
  t.pad().right = true;
  w.step();
  EXPECT_EQ(t.shown(), "rvRwalkalt");
  t.pad().right = false;
  w.step();
  EXPECT_EQ(t.shown(), "rvrRalt");
  t.pad().left = true;
  w.step();
  t.pad().left = false;
  w.step();
  EXPECT_EQ(t.shown(), "rvLalt");
}

// The grab shows the climb sprite in its own step, and so do the climbing
// moves after it.
TEST(RosterB, TheGrabAndEveryClimbingMoveShowTheClimbSprite) {
  for (const FormCase& c : kForms) {
    RosterBWorld t;
    World& w = t.hang(c.pone);
    ASSERT_EQ(w.g.hanged, 1) << c.pone;
    const std::string climb(warrior_row(c.number)->sprites.climb);
    EXPECT_EQ(t.shown(), climb) << c.pone << " at the grab";
    t.pad().left = true;
    w.step();
    EXPECT_EQ(t.shown(), climb) << c.pone << " climbing left";
  }
}

// The climb drop reads the player's pad (connected, and its A) or joystick
// 1's button 1; the other gamepad plays no part.
TEST(RosterB, TheClimbDropReadsThePlayersPadOrTheJoystickOnly) {
  struct Case {
    const char* what;
    bool pad_connected, pad_a, other_pad, other_a, joy, joy_1;
    bool drops;
  };
  const Case cases[] = {
      {"the player's pad's A", true, true, false, false, false, false, true},
      {"A of an unplugged pad", false, true, false, false, false, false, false},
      {"the other pad's A, the player's pad unplugged", false, false, true, true, false, false, false},
      {"the other pad's A beside the player's", true, false, true, true, false, false, false},
      {"joystick button 1, no pad", false, false, false, false, true, true, true},
      {"joystick button 1 beside the other pad", false, false, true, false, true, true, true},
      {"button 1 of no joystick", false, false, false, false, false, true, false},
  };
  for (const FormCase& f : kForms)
    for (const Case& c : cases) {
      RosterBWorld t;
      World& w = t.hang(f.pone);
      ASSERT_EQ(w.g.hanged, 1);
      Input& in = w.input;
      in.pad[0].connected = c.pad_connected;
      in.pad[0].button[1] = c.pad_a;
      in.pad[1].connected = c.other_pad;
      in.pad[1].button[1] = c.other_a;
      in.joy.exists = c.joy;
      in.joy.button[1] = c.joy_1;
      w.step();
      EXPECT_EQ(w.g.hanged == 0, c.drops) << f.pone << ": " << c.what;
      if (c.drops) EXPECT_DOUBLE_EQ(t.warrior().gravity, 0.8) << f.pone << ": " << c.what;
    }
}

// Every sprite a roster B row names is drawn by a recipe of the shipped art,
// and every pose keeps the first warrior's box around its origin: a missing
// recipe would load as a placeholder box of another size and the form would
// stand off its floor.
TEST(RosterB, EverySpriteTheRowsNameHasARecipeStandingAsTheFirstWarrior) {
  const SpriteKit& kit = test::shipped_kit();
  SpriteTable table;
  kit.fill_table(table);
  const MaskOffsets first = table.mask_offsets(table.find("mercilessR"));
  auto stands_as_first = [&](std::string_view name) {
    const SpriteId id = table.find(name);
    if (id == kNoSprite) return false;
    const MaskOffsets& m = table.mask_offsets(id);
    return m.left == first.left && m.right == first.right && m.top == first.top && m.bottom == first.bottom;
  };
  for (const WarriorRow* r : test::roster_b_rows()) {
    for (std::string_view n : test::role_sprites(r->sprites)) {
      EXPECT_TRUE(kit.has(n)) << r->name << ": " << n;
      EXPECT_TRUE(stands_as_first(n)) << r->name << ": " << n;
    }
    for (int type : {r->thrown_r, r->thrown_l}) {
      const ThrownRow* thrown = nullptr;
      for (const ThrownRow& t : thrown_rows()) thrown = t.number == type ? &t : thrown;
      ASSERT_NE(thrown, nullptr) << r->name << ": " << type;
      EXPECT_TRUE(kit.has(thrown->sprite)) << r->name << ": " << thrown->sprite;
    }
  }
  for (const SlashRow* s : test::roster_b_slashes()) {
    EXPECT_TRUE(kit.has(s->sprite)) << s->name;
    EXPECT_TRUE(stands_as_first(s->sprite)) << s->name;
  }
  for (const MarkRow* m : test::roster_b_marks()) EXPECT_TRUE(kit.has(m->sprite)) << m->name;
}

// Each left pose is the mirror image of its right twin, whatever the names.
TEST(RosterB, LeftPosesMirrorTheirRightTwins) {
  const SpriteKit& kit = test::shipped_kit();
  auto mirrored = [&](std::string_view right, std::string_view left) {
    const SpriteImage* r = kit.image(right);
    const SpriteImage* l = kit.image(left);
    if (!r || !l || r->width != l->width || r->height != l->height || r->frames != l->frames) return false;
    for (int f = 0; f < r->frames; ++f)
      for (int y = 0; y < r->height; ++y)
        for (int x = 0; x < r->width; ++x)
          if (*r->pixel(f, x, y) != *l->pixel(f, r->width - 1 - x, y)) return false;
    return true;
  };
  auto slash_sprite = [](int number) {
    for (const SlashRow* s : test::roster_b_slashes())
      if (s->number == number) return s->sprite;
    return std::string_view{};
  };
  for (const WarriorRow* r : test::roster_b_rows()) {
    const WarriorSprites& p = r->sprites;
    const std::pair<std::string_view, std::string_view> twins[] = {
        {p.release_r, p.release_l}, {p.walk_r, p.walk_l},   {p.jump_r, p.jump_l},
        {p.idle_r, p.idle_l},       {p.ready_r, p.ready_l}, {p.shoot_r, p.shoot_l},
        {slash_sprite(r->slash_r), slash_sprite(r->slash_l)}};
    for (const auto& [right, left] : twins) EXPECT_TRUE(mirrored(right, left)) << r->name << ": " << right << " / " << left;
  }
}

}  // namespace
}  // namespace veldra
