// What is one warrior's own, on small stages: MEGALUS's axe, UREK's jump,
// DYNAMO beside a second pad, the `still` rule after a slash, BLOODGOREALT's
// running climb, GHOSTMAN's climb with no climb sprite, the names and shared
// marks of the odd ones, the cooldown, air and walk sprites of the second
// share, and the start-up check of the rows.
#include <gtest/gtest.h>

#include <set>

#include "player/slash.hpp"
#include "player/warrior_index.hpp"
#include "player/warrior_input.hpp"
#include "roster/objects.hpp"
#include "roster_fixture.hpp"

namespace veldra {
namespace {

using test::RosterWorld;

TEST(RosterSpecials, MegalusStandsWithItsAxeAndThrowsWithout) {
  RosterWorld t;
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

TEST(RosterSpecials, UrekJumpsInItsWalkSprite) {
  RosterWorld t;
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
TEST(RosterSpecials, DynamoAloneIsKeptFromStillnessByASecondPad) {
  struct Case {
    int pone;
    bool second_pad;
    const char* after_throw;
  };
  const Case cases[] = {
      {12, true, "dynamoR"}, {13, true, "dynamoAltShootR"}, {12, false, "dynamoshootR"},
      {13, false, "dynamoAltShootR"}};
  for (const Case& c : cases) {
    RosterWorld t;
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
TEST(RosterSpecials, DynamoLandsInItsWalkSpriteBesideASecondPad) {
  struct Case {
    int pone;
    bool second_pad;
    const char* landed;
  };
  const Case cases[] = {{12, true, "dynamoRwalk"}, {13, true, "dynamoAltR"}, {12, false, "dynamoR"}};
  for (const Case& c : cases) {
    RosterWorld t;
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
TEST(RosterSpecials, StillAfterASlashForUrekButNotJoshua) {
  for (int pone : {2, 8}) {
    RosterWorld t;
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
TEST(RosterSpecials, BloodgoreAltClimbRunsOnWhileHangingStill) {
  struct Case {
    int pone;
    int facing;
    const char* shown;
  };
  const Case cases[] = {{6, 1, "bloodgoreR"}, {7, 1, "bloodgoreAltR"}, {6, 0, "bloodgoreclimb"},
                        {7, 0, "bloodgoreAltclimb"}};
  for (const Case& c : cases) {
    RosterWorld t;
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

TEST(RosterSpecials, AnAbsentJoystickNeverReadsCentred) {
  Input in;
  in.joy.exists = false;
  in.joy.direction = kJoyCentre;
  EXPECT_FALSE(read_controls(in).joy_centred);
  in.joy.exists = true;
  EXPECT_TRUE(read_controls(in).joy_centred);
}

// A row naming a type the game lacks is refused at start-up.
TEST(RosterSpecials, ARowNamingAMissingTypeIsRefusedAtStartUp) {
  RosterWorld t;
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

// The names as the game knows them, the odd ones included; the marks forms
// share: SENTRY's pair has one left mark, BLACKSTAR's two slashes make one
// mark, CHARLIE's two costumes one pair.
TEST(RosterSpecials, OddNamesAndSharedMarks) {
  RosterWorld t;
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
  EXPECT_EQ(slash_row(obj::SENTRYSLASHL)->mark, slash_row(obj::SENTRYALTSLASHL)->mark);
  EXPECT_EQ(slash_row(obj::SENTRYSLASHL)->warrior, obj::SENTRY);
  EXPECT_EQ(slash_row(obj::BLACKSTARSLASHL)->mark, obj::BLACKSTARMARKR);
  EXPECT_EQ(slash_row(obj::CHARLIESLASHR)->mark, slash_row(obj::CHARLIEALTSLASHR)->mark);
  EXPECT_EQ(slash_row(obj::CHARLIESLASHL)->mark, slash_row(obj::CHARLIEALTSLASHL)->mark);
}

// What a still warrior shows through the throw cooldown, facing each way.
TEST(RosterSpecials, TheCooldownShowsTheShootSpriteInPlaceOfTheReadyOne) {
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
      RosterWorld t;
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
TEST(RosterSpecials, TheAirAndTheWalkShowTheRowsSprites) {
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
      RosterWorld walker;
      World& w = walker.stand(c.pone);
      (side > 0 ? walker.pad().right : walker.pad().left) = true;
      w.step();
      w.step();
      EXPECT_EQ(w.g.jump, 0);
      EXPECT_EQ(walker.shown(), side > 0 ? c.walk_r : c.walk_l) << c.pone << " walking, side " << side;

      RosterWorld jumper;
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
TEST(RosterSpecials, RavenfellAltStandsRightInItsOneRightSprite) {
  RosterWorld t;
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

TEST(RosterSpecials, EveryIndexGivesItsFormByNumber) {
  for (int k = 30; k <= 44; ++k) EXPECT_EQ(kWarriorIndex[static_cast<size_t>(k)].number, 1509 + 3 * (k - 30)) << k;
  EXPECT_EQ(kWarriorIndex[30].number, obj::AREOS);
  EXPECT_EQ(kWarriorIndex[44].number, obj::DRACULADRAGON);
}

// GHOSTMAN has no climb sprite: it climbs 8 px a step showing the stand
// sprite its other settings gave it, where GARGANTUAN shows its climb.
TEST(RosterSpecials, GhostmanClimbsInItsStandSpriteWhereGargantuanShowsItsClimb) {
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
    RosterWorld t;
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

}  // namespace
}  // namespace veldra
