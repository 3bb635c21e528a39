// Roster A on small stages: each form of indexes 2 to 15 and 45 starts,
// thaws and slashes back as itself; each throws its own weapon; the sprite
// variants, the climb drop and the second gamepad's part.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "player/slash.hpp"
#include "player/warrior_index.hpp"
#include "player/warrior_input.hpp"
#include "roster/objects.hpp"
#include "roster_a_fixture.hpp"
#include "support/shipped_kit.hpp"
#include "weapons/thrown_rows.hpp"

namespace veldra {
namespace {

using test::placed;
using test::RosterAWorld;

struct FormCase {
  int pone;
  int number;
  int mark_r, mark_l;
  bool still_on_create;
};

const FormCase kForms[] = {
    {2, obj::UREK, obj::UREKMARKR, obj::UREKMARKL, true},
    {3, obj::UREKALT, obj::ALTUREKMARKR, obj::ALTUREKMARKL, true},
    {4, obj::ARGUS, obj::ARGUSMARKR, obj::ARGUSMARKL, true},
    {5, obj::ARGUSALT, obj::ALTARGUSMARKR, obj::ALTARGUSMARKL, true},
    {6, obj::BLOODGORE, obj::BGOREMARKR, obj::BGOREMARKL, false},
    {7, obj::BLOODGOREALT, obj::ALTBGOREMARKR, obj::ALTBGOREMARKL, false},
    {8, obj::JOSHUA, obj::JOSHUAMARKR, obj::JOSHUAMARKL, false},
    {9, obj::JOSHUAALT, obj::ALTJOSHUAMARKR, obj::ALTJOSHUAMARKL, false},
    {10, obj::MEGALUS, obj::MEGALUSMARKR, obj::MEGALUSMARKL, false},
    {11, obj::MEGALUSALT, obj::ALTMEGALUSMARKR, obj::ALTMEGALUSMARKL, false},
    {12, obj::DYNAMO, obj::DYNAMOMARKR, obj::DYNAMOMARKL, false},
    {13, obj::DYNAMOALT, obj::ALTDYNAMOMARKR, obj::ALTDYNAMOMARKL, false},
    {14, obj::KEEPER, obj::KEEPERMARKR, obj::KEEPERMARKL, false},
    {15, obj::KEEPERALT, obj::ALTKEEPERMARKR, obj::ALTKEEPERMARKL, false},
    {45, obj::MERK, obj::MERCMARKR, obj::MERCMARKL, false},
};

TEST(RosterA, SceneStartAndThawGiveTheFormAndTheViewFollowsIt) {
  for (const FormCase& c : kForms) {
    RosterAWorld t;
    World& w = t.stand(c.pone);
    Instance& s = t.warrior();
    ASSERT_EQ(s.type, c.number) << c.pone;
    EXPECT_EQ(kWarriorIndex[static_cast<size_t>(c.pone)].number, c.number);
    EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
    w.views[0].follow = obj::PLAYERDUMMY;
    w.change(s, obj::ICEDPONE, true);
    for (int steps = 0; s.type != c.number && steps < 300; ++steps) w.step();
    EXPECT_EQ(s.type, c.number) << c.pone;
    EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
  }
}

// Each side's slash is the form's own slash form (its number +1 right, +2
// left) with its own mark, and its end returns that same form, never the
// other costume; the form's creation runs again with its own `still` rule.
TEST(RosterA, SlashesMakeTheirOwnMarkAndReturnToTheirForm) {
  for (const FormCase& c : kForms)
    for (int side : {1, -1}) {
      RosterAWorld t;
      World& w = t.stand(c.pone);
      w.g.direc = side;
      t.pad().button[3] = true;
      w.step();
      t.pad().button[3] = false;
      const int form = c.number + (side > 0 ? 1 : 2);
      ASSERT_EQ(t.warrior().type, form) << c.pone << " side " << side;
      EXPECT_EQ(w.views[0].follow, form) << c.pone;
      EXPECT_EQ(w.count(side > 0 ? c.mark_r : c.mark_l), 1) << c.pone;
      EXPECT_TRUE(w.types().is_a(side > 0 ? c.mark_r : c.mark_l, obj::WM)) << c.pone;
      w.g.still = 0;
      t.pad().connected = false;  // nothing else sets `still` while the slash ends
      for (int i = 0; i < test::kRosterSlashFrames && t.warrior().type != c.number; ++i) w.step();
      EXPECT_EQ(t.warrior().type, c.number) << c.pone << " side " << side;
      EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
      EXPECT_EQ(w.g.okswing, 1);
      EXPECT_EQ(w.g.swing, 0);
      EXPECT_EQ(w.g.still, c.still_on_create ? 1 : 0) << c.pone;
    }
}

TEST(RosterA, EverySlashFormIsThePlayersAndEveryMarkIsDefinedOnce) {
  RosterAWorld t;
  t.stand(2);
  std::set<int> marks;
  for (const SlashRow* s : test::roster_a_slashes()) {
    EXPECT_TRUE(t.w().types().is_a(s->number, obj::PLAYERDUMMY)) << s->name;
    EXPECT_EQ(s->warrior + (s->side > 0 ? 1 : 2), s->number) << s->name;
    marks.insert(s->mark);
  }
  EXPECT_EQ(marks.size(), 30u);  // MERK's two are the first warrior's
  EXPECT_EQ(test::roster_a_marks().size(), 28u);
}

struct ThrowCase {
  int pone;
  int right, left;
  double dy, speed, dir_r, dir_l;
};

const ThrowCase kThrows[] = {
    {45, obj::WEAPONsfireR, obj::WEAPONsfireL, -20, 30, 0, 180},
    {2, obj::WEAPONshockerR, obj::WEAPONshockerL, -34, 30, 0, 180},
    {3, obj::WEAPONshockerR, obj::WEAPONshockerL, -34, 30, 0, 180},
    {4, obj::WEAPONaxeR, obj::WEAPONaxeL, -10, 30, 0, 180},
    {5, obj::WEAPONaxeR, obj::WEAPONaxeL, -10, 30, 0, 180},
    {6, obj::WEAPONspitR, obj::WEAPONspitL, -30, 40, 0, 180},
    {7, obj::WEAPONspitR, obj::WEAPONspitL, -30, 30, 0, 180},
    {8, obj::WEAPONgrenaderR, obj::WEAPONgrenaderL, -20, 30, 0, 180},
    {9, obj::WEAPONgrenaderR, obj::WEAPONgrenaderL, -20, 30, 0, 180},
    {10, obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, -20, 30, 0, 180},
    {11, obj::WEAPONshockerR, obj::WEAPONshockerL, -30, 30, 0, 180},
    {12, obj::WEAPONeggsploderR, obj::WEAPONeggsploderL, -20, 30, 15, 165},
    {13, obj::WEAPONbullet, obj::WEAPONbullet, -26, 30, 0, 180},
    {14, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -20, 30, 0, 180},
    {15, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -20, 30, 0, 180},
};

// The thrown object starts at x offset 0 and the row's height, with its
// speed and direction, as the thrown-weapon table's row of that type (its
// sound at creation, its tint, its trail); facing 0 throws nothing. The warrior throws
// in mid-air, where no floor turns a weapon into anything else.
TEST(RosterA, EachFormThrowsItsOwnWeaponAsTheThrownTableHasIt) {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  for (const ThrowCase& c : kThrows) {
    for (int side : {1, -1}) {
      RosterAWorld t;
      World& w = t.play({placed("PLAYERDUMMY", 300, 300)}, c.pone);
      w.g.direc = side;
      const Instance& s = t.warrior();
      const double x = s.x, y = s.y;
      const int type = side > 0 ? c.right : c.left;
      t.pad().button[2] = true;
      w.step();
      const ThrownRow* row = thrown_row(w.types(), type);
      ASSERT_NE(row, nullptr) << c.pone;
      Instance* thrown = w.first(type);
      ASSERT_NE(thrown, nullptr) << c.pone << " side " << side;
      EXPECT_DOUBLE_EQ(thrown->xstart, x) << c.pone;
      EXPECT_DOUBLE_EQ(thrown->ystart, y + c.dy) << c.pone;
      const double dir = (side > 0 ? c.dir_r : c.dir_l) * kDegree;
      EXPECT_NEAR(thrown->hspeed(), c.speed * std::cos(dir), 1e-9) << c.pone << " side " << side;
      EXPECT_NEAR(thrown->vspeed(), -c.speed * std::sin(dir), thrown->gravity + 1e-9) << c.pone << " side " << side;
      if (!row->sound.empty()) {
        EXPECT_TRUE(t.heard(std::string(row->sound))) << c.pone << " " << row->sound;
      }
      if (row->tint != kNoTint) {
        EXPECT_EQ(thrown->image_blend, row->tint) << c.pone;
        EXPECT_DOUBLE_EQ(thrown->image_alpha, row->alpha) << c.pone;
      }
      // Its trail, if its row has one, puffs behind it from its own steps.
      w.particles.clear();
      w.step();
      for (const Puff& puff : row->trail) {
        bool seen = false;
        for (const ParticleBurst& b : w.particles.bursts) seen |= b.kind == puff.kind && b.color == puff.colour;
        EXPECT_TRUE(seen) << c.pone << ": the trail of " << row->name;
      }
    }
    RosterAWorld t;
    World& w = t.play({placed("PLAYERDUMMY", 300, 300)}, c.pone);
    ASSERT_EQ(w.g.direc, 0);
    t.pad().button[2] = true;
    w.step();
    EXPECT_EQ(w.count(c.right) + w.count(c.left), 0) << c.pone << ": facing 0 throws nothing";
    EXPECT_EQ(w.g.okshoot, 1) << c.pone;
  }
}

TEST(RosterA, MegalusStandsWithItsAxeAndThrowsWithout) {
  RosterAWorld t;
  World& w = t.stand(10);
  w.g.direc = -1;
  w.step();
  EXPECT_EQ(t.shown(), "megalusaxeL");
  t.pad().button[2] = true;
  w.step();
  t.pad().button[2] = false;
  for (int i = 0; i < 18; ++i) {
    w.step();
    EXPECT_EQ(t.shown(), "megalusL") << i;
  }
  for (int i = 0; i < 3; ++i) w.step();
  EXPECT_EQ(t.shown(), "megalusaxeL");
  // Moving through the air: the axe walk of the facing.
  t.pad().right = true;
  t.pad().button[1] = true;
  w.step();
  w.step();
  EXPECT_EQ(w.g.jump, 1);
  EXPECT_EQ(t.shown(), "megalusaxewalkR");
}

TEST(RosterA, UrekJumpsInItsWalkSprite) {
  RosterAWorld t;
  World& w = t.stand(2);
  t.pad().right = true;
  t.pad().button[1] = true;
  w.step();
  w.step();
  EXPECT_EQ(w.g.jump, 1);
  EXPECT_EQ(t.shown(), "urekWalkR");
}

// With a second gamepad plugged in, DYNAMO never counts as still: after a
// throw it keeps the sprite it had (the release of the pad's right) and
// never shows its shoot sprite, where DYNAMOALT does; without that pad
// DYNAMO shows its own.
TEST(RosterA, DynamoAloneIsKeptFromStillnessByASecondPad) {
  struct Case {
    int pone;
    bool second_pad;
    const char* after_throw;
  };
  const Case cases[] = {
      {12, true, "dynamoR"}, {13, true, "dynamoAltShootR"}, {12, false, "dynamoshootR"},
      {13, false, "dynamoAltShootR"}};
  for (const Case& c : cases) {
    RosterAWorld t;
    World& w = t.stand(c.pone);
    w.input.pad[1].connected = c.second_pad;
    t.pad().right = true;
    w.step();
    t.pad().right = false;
    t.pad().button[2] = true;
    w.step();
    t.pad().button[2] = false;
    for (int i = 0; i < 5; ++i) w.step();
    EXPECT_EQ(t.shown(), c.after_throw) << c.pone << " second pad " << c.second_pad;
    EXPECT_EQ(w.g.still, c.second_pad && c.pone == 12 ? 0 : 1) << c.pone;
  }
}

// Landing with nothing held: DYNAMO with a second pad keeps its walk sprite,
// DYNAMOALT stands at once, and DYNAMO alone stands from the next step.
TEST(RosterA, DynamoLandsInItsWalkSpriteBesideASecondPad) {
  struct Case {
    int pone;
    bool second_pad;
    const char* landed;
  };
  const Case cases[] = {{12, true, "dynamoRwalk"}, {13, true, "dynamoAltR"}, {12, false, "dynamoR"}};
  for (const Case& c : cases) {
    RosterAWorld t;
    World& w = t.stand(c.pone);
    w.input.pad[1].connected = c.second_pad;
    t.pad().right = true;
    t.pad().button[1] = true;
    w.step();
    t.pad().right = false;
    t.pad().button[1] = false;
    for (int i = 0; i < 60 && !(w.g.jump == 0 && i > 2); ++i) w.step();
    ASSERT_EQ(w.g.jump, 0) << c.pone;
    w.step();
    EXPECT_EQ(t.shown(), c.landed) << c.pone << " second pad " << c.second_pad;
  }
}

// `still` after a slash: UREK's creation sets it, JOSHUA's leaves it.
TEST(RosterA, StillAfterASlashForUrekButNotJoshua) {
  for (int pone : {2, 8}) {
    RosterAWorld t;
    World& w = t.stand(pone);
    w.g.direc = 1;
    t.pad().button[3] = true;
    w.step();
    t.pad().button[3] = false;
    t.pad().connected = false;  // so no step's still test sets it
    w.g.still = 0;
    const int form = kWarriorIndex[static_cast<size_t>(pone)].number;
    for (int i = 0; i < test::kRosterSlashFrames && t.warrior().type != form; ++i) w.step();
    EXPECT_EQ(t.warrior().type, form);
    EXPECT_EQ(w.g.still, pone == 2 ? 1 : 0) << pone;
  }
}

// Hanging still: BLOODGORE's pose restarts at its first frame every step;
// BLOODGOREALT's climb sets no frame, so what follows runs on. With the
// facing 0, the joystick centred and no pad, the running climb itself shows.
TEST(RosterA, BloodgoreAltClimbRunsOnWhileHangingStill) {
  struct Case {
    int pone;
    int facing;
    const char* shown;
  };
  const Case cases[] = {{6, 1, "bloodgoreR"}, {7, 1, "bloodgoreAltR"}, {6, 0, "bloodgoreclimb"},
                        {7, 0, "bloodgoreAltclimb"}};
  for (const Case& c : cases) {
    RosterAWorld t;
    World& w = t.hang(c.pone);
    ASSERT_EQ(w.g.hanged, 1) << c.pone;
    w.g.direc = c.facing;
    if (c.facing == 0) {
      w.g.still = 0;
      t.pad().connected = false;
      w.input.joy.exists = true;
      w.input.joy.direction = kJoyCentre;
    }
    std::set<double> frames;
    for (int i = 0; i < 3; ++i) {
      w.step();
      EXPECT_EQ(t.shown(), c.shown) << c.pone << " facing " << c.facing;
      frames.insert(t.warrior().image_index);
    }
    EXPECT_EQ(frames.size(), c.pone == 6 ? 1u : 3u) << c.pone << " facing " << c.facing;
  }
}

// The climb drop: the player's pad's A while it is connected, or joystick
// button 1 while a joystick exists; a second pad plays no part.
TEST(RosterA, ClimbDropReadsThePlayersPadOrTheJoystick) {
  struct Case {
    const char* what;
    bool pad_connected, pad_a, second_pad, second_a, joy, joy_1;
    bool drops;
  };
  const Case cases[] = {
      {"pad A", true, true, false, false, false, false, true},
      {"pad A, second pad too", true, true, true, false, false, false, true},
      {"A of an unplugged pad", false, true, false, false, false, false, false},
      {"second pad's A only", true, false, true, true, false, false, false},
      {"joystick button 1", false, false, false, false, true, true, true},
      {"button 1 of no joystick", false, false, false, false, false, true, false},
      {"nothing", true, false, true, false, true, false, false},
  };
  for (int pone : {0, 45, 10, 12})
    for (const Case& c : cases) {
      RosterAWorld t;
      World& w = t.hang(pone);
      ASSERT_EQ(w.g.hanged, 1);
      Input& in = w.input;
      in.pad[0].connected = c.pad_connected;
      in.pad[0].button[1] = c.pad_a;
      in.pad[1].connected = c.second_pad;
      in.pad[1].button[1] = c.second_a;
      in.joy.exists = c.joy;
      in.joy.button[1] = c.joy_1;
      w.step();
      EXPECT_EQ(w.g.hanged == 0, c.drops) << pone << ": " << c.what;
      if (c.drops) { EXPECT_DOUBLE_EQ(t.warrior().gravity, 0.8) << pone << ": " << c.what; }
    }
}

TEST(RosterA, AnAbsentJoystickNeverReadsCentred) {
  Input in;
  in.joy.exists = false;
  in.joy.direction = kJoyCentre;
  EXPECT_FALSE(read_controls(in).joy_centred);
  in.joy.exists = true;
  EXPECT_TRUE(read_controls(in).joy_centred);
}

// A row naming a type the game lacks is refused at start-up.
TEST(RosterA, ARowNamingAMissingTypeIsRefusedAtStartUp) {
  RosterAWorld t;
  static constexpr WarriorRow kBroken = [] {
    WarriorRow r = kMercilessRow;
    r.number = 29990;
    r.name = "BROKENWARRIOR";
    r.thrown_r = 29991;  // never defined
    r.slash_r = r.slash_l = -1;
    return r;
  }();
  define_warrior(t.assets, kBroken);
  try {
    t.assets.types.finalize();
    ADD_FAILURE() << "the registry took a row throwing a missing type";
  } catch (const RegistryError& e) {
    EXPECT_NE(std::string(e.what()).find("BROKENWARRIOR"), std::string::npos) << e.what();
  }
}

// Every sprite a roster A row names is drawn by a recipe of the shipped art:
// a missing one would load as a placeholder box of another size, and the
// form would stand off its floor.
TEST(RosterA, EverySpriteTheRowsNameHasARecipe) {
  const SpriteKit& kit = test::shipped_kit();
  auto thrown_sprite = [](int type) {
    for (const ThrownRow& r : thrown_rows())
      if (r.number == type) return r.sprite;
    return std::string_view{};
  };
  for (const WarriorRow* r : test::roster_a_rows()) {
    for (std::string_view n : test::role_sprites(r->sprites)) EXPECT_TRUE(kit.has(n)) << r->name << ": " << n;
    for (int type : {r->thrown_r, r->thrown_l}) {
      EXPECT_FALSE(thrown_sprite(type).empty()) << r->name << ": " << type;
      EXPECT_TRUE(kit.has(thrown_sprite(type))) << r->name << ": " << thrown_sprite(type);
    }
  }
  for (const SlashRow* s : test::roster_a_slashes()) EXPECT_TRUE(kit.has(s->sprite)) << s->name;
  for (const MarkRow* m : test::roster_a_marks()) EXPECT_TRUE(kit.has(m->sprite)) << m->name;
}

}  // namespace
}  // namespace veldra
