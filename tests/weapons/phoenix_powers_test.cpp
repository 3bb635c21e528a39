// The phoenix powers: what each makes at its creation and where, its shake,
// its sounds in order, and what its alarm 60 steps later ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/shipped_kit.hpp"
#include "powers_fixture.hpp"
#include "stage/objects.hpp"

namespace veldra {
namespace {

// The tests set up a stage with or without the warrior, create a power by its number and read what
// appears: sounds, quakes, shots and views. Creation does its work at once, so those checks need
// no step; the later ones count steps up to the alarm at 60. The powers are created at (0, 0),
// away from the warrior and the moved view, so that a shot's position shows whether it came from
// the player or from view 0. Other tests create the shots directly to time their ends, and the
// last one reads only the sprite kit.
constexpr double kPx = 400, kPy = 300;  // the warrior

struct PowerWorld : test::PowersWorld {
  // A stage with the warrior at (kPx, kPy), or none.
  World& stage(bool with_player) {
    std::vector<PlacedInstance> placed;
    if (with_player) placed.push_back(test::placed("PLAYERDUMMY", kPx, kPy));
    return play(placed);
  }
  // Counts the fan by walking the type numbers from the first to the last, which relies on the
  // fan's types being numbered without a gap or a stranger between them.
  int fan() {
    int n = 0;
    for (int t = obj::SUPERPOWERphoenixUP; t <= obj::SUPERPOWERphoenixLDW; ++t) n += w().count(t);
    return n;
  }
};

// One power and what must exist straight after its creation. `sounds` is compared whole, so both
// order and number matter; an empty list means silence. `quakes` is checked again at step 59, and
// `stays` tells whether the power itself outlives its alarm.
struct Made {
  const char* power;
  int number;
  std::vector<std::string> sounds;
  int quakes, explosions, fan, beams, risers, great;
  bool stays;  // after its alarm
};

TEST(PhoenixPowers, EachPowerMakesItsRowAndEndsAtSixty) {
  const Made rows[] = {
      {"blast", obj::PHOENIXPOWERblast, {"EXPLOSIVES", "PHOEX", "QUAKE"}, 1, 1, 8, 0, 0, 0, true},
      {"rapture", obj::PHOENIXPOWERrapture, {"PHOEX"}, 0, 0, 0, 7, 0, 0, true},
      {"uprising", obj::PHOENIXPOWERuprising, {"EXPLOSIVES", "PHOEX"}, 1, 0, 0, 0, 7, 0, true},
      {"great phoenix", obj::PHOENIXPOWERphoenixlg, {"PHOEX", "QUAKE", "EMBERS"}, 1, 0, 0, 0, 0, 1, false},
      {"player-two blast", obj::TWOPHOENIXPOWERblast, {"EXPLOSIVES", "QUAKE"}, 1, 0, 0, 0, 0, 0, true},
      {"player-two rapture", obj::TWOPHONIXPOWERrapture, {}, 0, 0, 0, 0, 0, 0, true},
      {"player-two uprising", obj::TWOPHOENIXPOWERuprising, {"EXPLOSIVES"}, 1, 0, 0, 0, 7, 0, true},
      {"player-two great phoenix", obj::TWOPHOENIXPOWERphoenixlg, {"QUAKE", "EMBERS"}, 1, 0, 0, 0, 0, 1, false},
  };
  for (const Made& r : rows) {
    PowerWorld t;
    World& w = t.stage(true);
    // Starts a new frame of sounds after the stage is set up, so that the list read below holds
    // only what the creation played.
    w.sound.begin_frame();
    const int id = w.create(r.number, 0, 0)->id;
    EXPECT_EQ(t.sounds(), r.sounds) << r.power;
    EXPECT_EQ(w.count(stage::CONTROLQUAKE), r.quakes) << r.power;
    EXPECT_EQ(w.count(stage::EXPLODETOENEMY), r.explosions) << r.power;
    EXPECT_EQ(t.fan(), r.fan) << r.power;
    EXPECT_EQ(w.count(obj::SUPERWEAPONbeam), r.beams) << r.power;
    EXPECT_EQ(w.count(obj::WEAPONPhoenixup), r.risers) << r.power;
    EXPECT_EQ(w.count(obj::WEAPONphoenixlg), r.great) << r.power;
    // The alarm falls in step 60, so 59 steps must leave the shake untouched and one more must end
    // it. Powers without a quake pass both checks with 0.
    t.run(59);
    EXPECT_EQ(w.count(stage::CONTROLQUAKE), r.quakes) << r.power << ": still shaking at step 59";
    t.run(1);
    EXPECT_EQ(w.count(stage::CONTROLQUAKE), 0) << r.power;
    EXPECT_EQ(w.find(id) != nullptr, r.stays) << r.power;
  }
}

TEST(PhoenixPowers, ABlastFindsNoPlayerThatIsAbsentDeactivatedOrFrozen) {
  for (const char* state : {"absent", "deactivated", "frozen"}) {
    PowerWorld t;
    World& w = t.stage(std::string(state) != "absent");
    if (std::string(state) == "deactivated") w.deactivate_type(obj::PLAYERDUMMY);
    // Freezing turns the player into another type, so a search for the player's type no longer
    // finds it.
    if (std::string(state) == "frozen") w.change(*w.first(obj::PLAYERDUMMY), obj::ICEDPONE, false);
    w.sound.begin_frame();
    w.create(obj::PHOENIXPOWERblast, 0, 0);
    // The sounds and the shake do not depend on a player; only the fan and the explosion need one
    // to start from.
    EXPECT_EQ(t.sounds(), (std::vector<std::string>{"EXPLOSIVES", "PHOEX", "QUAKE"})) << state;
    EXPECT_EQ(w.count(stage::CONTROLQUAKE), 1) << state;
    EXPECT_EQ(w.count(stage::EXPLODETOENEMY), 0) << state;
    EXPECT_EQ(t.fan(), 0) << state;
    // Nor any beams from a rapture.
    w.create(obj::PHOENIXPOWERrapture, 0, 0);
    EXPECT_EQ(w.count(obj::SUPERWEAPONbeam), 0) << state;
  }
}

TEST(PhoenixPowers, TheFanLeavesThePlayerInItsEightDirections) {
  PowerWorld t;
  World& w = t.stage(true);
  w.create(obj::PHOENIXPOWERblast, 0, 0);
  const std::pair<int, double> fan[] = {
      {obj::SUPERPOWERphoenixUP, 90},   {obj::SUPERPOWERphoenixDW, 270},  {obj::SUPERPOWERphoenixRUP, 45},
      {obj::SUPERPOWERphoenixR, 0},     {obj::SUPERPOWERphoenixRDW, 315}, {obj::SUPERPOWERphoenixLUP, 135},
      {obj::SUPERPOWERphoenixL, 180},   {obj::SUPERPOWERphoenixLDW, 225}};
  // Ids grow with each creation, so comparing them in the list's order proves the order in which
  // the fan was made. Starting at -1 lets the first one pass.
  int order = -1;
  for (auto [type, direction] : fan) {
    const Instance* p = w.first(type);
    ASSERT_NE(p, nullptr) << type;
    EXPECT_GT(p->id, order) << "made in the order UP, DW, RUP, R, RDW, LUP, L, LDW";
    order = p->id;
    EXPECT_EQ(p->x, kPx);
    EXPECT_EQ(p->y, kPy);
    EXPECT_NEAR(p->speed(), kPowerShotSpeed, 1e-9);
    EXPECT_NEAR(p->direction(), direction, 1e-9) << type;
  }
  EXPECT_EQ(w.first(stage::EXPLODETOENEMY)->x, kPx);
}

TEST(PhoenixPowers, OverlappingShakesEndAtTheFirstAlarmAndThePortGoesBack) {
  PowerWorld t;
  World& w = t.stage(true);
  // Defaults other than zero make it visible that the port returns to these values and not simply
  // to 0.
  w.g.defaultshake_x = 3;
  w.g.defaultshake_y = 5;
  w.create(obj::PHOENIXPOWERuprising, 0, 0);
  t.run(20);
  w.create(obj::PHOENIXPOWERphoenixlg, 0, 0);
  // Now 59 steps after the uprising but only 39 after the great phoenix. The next step is the
  // uprising's alarm, which removes both shakes although the second power's own alarm would come
  // 21 steps later.
  t.run(39);
  EXPECT_EQ(w.count(stage::CONTROLQUAKE), 2);
  // The shake holds the port at least 5 to the right of its default of 3.
  EXPECT_GE(w.views[0].port_x, 8);
  t.run(1);
  EXPECT_EQ(w.count(stage::CONTROLQUAKE), 0);
  EXPECT_EQ(w.views[0].port_x, 3);
  EXPECT_EQ(w.views[0].port_y, 5);
}

// The rapture and the uprising put the port back too when they end a shake.
TEST(PhoenixPowers, ARaptureEndsAStageQuakeAndPutsThePortBack) {
  for (int rapture : {obj::PHOENIXPOWERrapture, obj::TWOPHONIXPOWERrapture}) {
    PowerWorld t;
    World& w = t.stage(true);
    // The rapture makes no shake itself, so the one counted at step 59 is the stage's, and the
    // rapture's alarm ends it all the same.
    w.create(stage::QUAKES, 0, 0);
    w.create(rapture, 0, 0);
    t.run(59);
    EXPECT_EQ(w.count(stage::CONTROLQUAKE), 1);
    t.run(1);
    EXPECT_EQ(w.count(stage::CONTROLQUAKE), 0);
    EXPECT_EQ(w.views[0].port_x, w.g.defaultshake_x);
    EXPECT_EQ(w.views[0].port_y, w.g.defaultshake_y);
  }
}

TEST(PhoenixPowers, BeamAndRiserPositionsComeFromViewZeroAtCreation) {
  PowerWorld t;
  World& w = t.stage(true);
  w.views[0].x = 200;
  w.views[0].y = 100;
  w.create(obj::PHOENIXPOWERrapture, 0, 0);
  w.create(obj::PHOENIXPOWERuprising, 0, 0);
  w.create(obj::PHOENIXPOWERphoenixlg, 0, 0);
  // The view is moved after the shots are made; positions tied to the view afterwards would show
  // up as a shift of 700 and 400.
  w.views[0].x = 900;
  w.views[0].y = 500;
  std::vector<std::pair<double, double>> beams, risers;
  w.for_each(obj::SUPERWEAPONbeam, [&](Instance& b) { beams.emplace_back(b.x, b.y); });
  w.for_each(obj::WEAPONPhoenixup, [&](Instance& r) { risers.emplace_back(r.x, r.y); });
  std::vector<std::pair<double, double>> want_beams, want_risers;
  for (int k = 0; k < 7; ++k) {
    // Beams start 20 right of the view's left edge and stand 100 apart at its top: 200 + 20 gives
    // 220, and the seventh stands at 820. Risers start at the left edge itself, 470 below the top,
    // so 100 + 470 gives 570.
    want_beams.emplace_back(220 + 100 * k, 100);
    want_risers.emplace_back(200 + 100 * k, 570);
  }
  EXPECT_EQ(beams, want_beams);
  EXPECT_EQ(risers, want_risers);
  const Instance& great = *w.first(obj::WEAPONphoenixlg);
  // The great phoenix is placed 320 right of the view's left edge, 200 + 320, and level with its
  // top.
  EXPECT_EQ(great.x, 520);
  EXPECT_EQ(great.y, 100);
  t.run(1);
  EXPECT_EQ(w.first(obj::SUPERWEAPONbeam)->x, 220) << "the beams do not follow the view";
  // One step takes the riser from 570 to 550.
  EXPECT_EQ(w.first(obj::WEAPONPhoenixup)->y, 550) << "the risers rise at 20";
}

// `gone_at` is the step, counted from creation, after which the shot no longer exists. The riser
// put at y 50 climbs 20 a step and is at -30 by its fourth.
struct ShotEnd {
  const char* what;
  int type;
  double x, y;
  int gone_at;
};

// The beam ends with its animation (ten frames), the great phoenix at 40;
// the others, with no end of their own, once wholly outside the scene.
TEST(PhoenixPowers, ShotsEndByTheirAnimationTheirTimerOrOutsideTheScene) {
  const ShotEnd cases[] = {
      {"beam", obj::SUPERWEAPONbeam, 100, 0, 10},
      {"great phoenix", obj::WEAPONphoenixlg, 300, 0, 40},
      {"riser near the top", obj::WEAPONPhoenixup, 100, 50, 4},
      {"fan phoenix near the right edge", obj::SUPERPOWERphoenixR, 1950, 300, 4},
      {"upward fan phoenix", obj::SUPERPOWERphoenixUP, 100, 50, 4},
  };
  for (const ShotEnd& c : cases) {
    PowerWorld t;
    World& w = t.stage(false);
    const int id = w.create(c.type, c.x, c.y)->id;
    int gone = 0;
    // The loop stops at the first step without the shot. If it outlived all 60 steps, `gone` would
    // stay 0 and match no case.
    for (int step = 1; step <= 60 && !gone; ++step) {
      t.run(1);
      if (!w.find(id)) gone = step;
    }
    EXPECT_EQ(gone, c.gone_at) << c.what;
  }
}

TEST(PhoenixPowers, TheBeamsAndTheGreatPhoenixAreLightYellow) {
  PowerWorld t;
  World& w = t.stage(true);
  w.create(obj::PHOENIXPOWERrapture, 0, 0);
  w.create(obj::PHOENIXPOWERphoenixlg, 0, 0);
  for (int type : {obj::SUPERWEAPONbeam, obj::WEAPONphoenixlg}) {
    EXPECT_EQ(w.first(type)->image_blend, bgr(255, 255, 128));
    EXPECT_EQ(w.first(type)->image_alpha, 0.6);
  }
}

// Every sprite the powers, shots, thunders and triggers show has a recipe;
// the left-flying phoenixes are their right twins mirrored.
TEST(PhoenixPowers, TheirArtIsInTheKit) {
  const SpriteKit& kit = test::shipped_kit();
  for (const PowerShotRow& s : kPowerShots) EXPECT_TRUE(kit.has(s.sprite)) << s.sprite;
  for (const char* name : {"phoenixthunder", "developmenttrigger"}) EXPECT_TRUE(kit.has(name)) << name;
  for (auto [left, right] : {std::pair{"superpowerphoenixL", "superpowerphoenixR"},
                             {"superpowerphoenixLUP", "superpowerphoenixRUP"},
                             {"superpowerphoenixLDW", "superpowerphoenixRDW"}}) {
    const SpriteImage* l = kit.image(left);
    const SpriteImage* r = kit.image(right);
    // Both images must exist before their pixels are read, so a missing one stops the test here.
    ASSERT_TRUE(l && r) << left;
    // Column x of the right image is compared with column width - 1 - x of the left one, so in an
    // image 48 wide column 0 must equal column 47. Frame 0 is compared, and the first differing
    // pixel ends the test instead of flooding the output.
    for (int y = 0; y < r->height; ++y)
      for (int x = 0; x < r->width; ++x) ASSERT_EQ(*r->pixel(0, x, y), *l->pixel(0, r->width - 1 - x, y)) << left;
  }
}

}  // namespace
}  // namespace veldra
