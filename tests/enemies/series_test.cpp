// The second-series ground enemies in the real game's types and art: every
// row over its kind, sprites, markers and wall; the kind table; and the
// members with handlers of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "enemies/objects.hpp"
#include "enemies/series_rows.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"
#include "walker_world.hpp"

namespace veldra {
namespace {

using test::has_collision;
using test::kFloorTop;
using test::WalkerWorld;
using series::kMembers;
using series::Member;

TEST(SeriesRows, EveryMemberIsAWalkerOfItsKindWithMirroredArt) {
  WalkerWorld t;
  t.assets.types.finalize();
  const Registry& types = t.assets.types;
  int number = obj::PENGUINOKING;
  for (const Member& m : kMembers) {
    const walker::Row& r = m.walk;
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.number, number++) << "the table order is the number order";
    ASSERT_TRUE(types.has(r.number));
    const TypeDef& def = types[r.number];
    EXPECT_EQ(def.name, r.name);
    EXPECT_EQ(walker::row_of(r.number), &r);
    EXPECT_EQ(def.parent, series::kind_of(r.number));
    EXPECT_EQ(has_collision(def, obj::ENEMYWALL), r.wall_reverses);
    EXPECT_EQ(has_collision(def, obj::MAINFLOORSOLID), r.number != obj::SEASERPENTT);
    const bool markers = r.number != obj::CARNAL;
    EXPECT_EQ(has_collision(def, obj::TURNLEFTMARK), markers);
    EXPECT_EQ(has_collision(def, obj::TURNRIGHTMARK), markers);
    // Timer 0 is the cooldown of the members that have one; the others leave
    // it to their kind (the sound gate of the ghost kind).
    const bool cools = m.reaction != series::None && m.reaction != series::Charger;
    EXPECT_EQ(def.own[static_cast<size_t>(Ev::Alarm0)] != nullptr, cools);
    t.expect_twins(r.left, r.right);
    const SpriteInfo& info = t.assets.sprites[t.assets.sprites.find(r.right)];
    EXPECT_DOUBLE_EQ(info.xorigin, info.width / 2.0);
    EXPECT_DOUBLE_EQ(info.yorigin, 0) << "the stomp test measures from the top of the box";
  }
  EXPECT_EQ(number, obj::BRONTAUS + 1);
}

// What the weapon tables, the explosions, the thunders and the battle hold
// for each member decides its kind: the large kind brings the weapon
// reactions that kill at the third hit, so a member no weapon table kills
// is large; one that a weapon table kills by its own rule is not, so that
// the large kind's count does not run beside that rule.
TEST(SeriesKinds, EveryMemberCanBeStompedAndWeaponsCanEndIt) {
  const std::set<int> tough = {323, 324, 327, 330, 331, 332, 333, 334, 336, 340};
  int row = 0;
  for (const series::KindRow& k : series::kKinds) {
    SCOPED_TRACE(k.number);
    EXPECT_EQ(k.number, kMembers[row++].walk.number);
    EXPECT_EQ(k.named == series::Tough, tough.contains(k.number));
    EXPECT_TRUE(k.kind == obj::ENEMYDUMMYGHOST || k.kind == obj::ENEMYDUMMYSM || k.kind == obj::ENEMYDUMMYLG);
    const bool weapon_tables_kill = k.named == series::OneTouch || k.named == series::ThreeContacts ||
                                    k.named == series::LargeRemains;
    EXPECT_EQ(k.kind == obj::ENEMYDUMMYLG, !weapon_tables_kill);
  }
  struct Named {
    int number;
    series::Named named;
  } named[] = {{328, series::OneTouch}, {329, series::OneTouch}, {338, series::ThreeContacts},
               {339, series::LargeRemains}, {337, series::BattleFoe}, {342, series::ThunderOnly},
               {343, series::ThunderOnly}};
  for (const Named& n : named) EXPECT_EQ(series::kKinds[n.number - series::kFirst].named, n.named) << n.number;
}

// The explosions name members by number: the one-touch ones go at the first
// step of contact, the tough ones at the third, and a member no explosion
// names stays.
TEST(SeriesKinds, AnExplosionEndsTheMembersItNamesByTheirNumbers) {
  struct Case {
    int type;
    int gone_at;  // step of contact; 0: never
  } cases[] = {{obj::HUNTER, 1}, {obj::POLARBEAR, 1}, {obj::DEDRIDER, 3}, {obj::CARNAL, 3}, {obj::TREEGOBLIN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    WalkerWorld t;
    World& w = t.stage();
    t.floor(0, kFloorTop, 2000);
    Instance& e = t.still(c.type, 1000);
    const Box b = w.box_of(e);
    w.create(stage::EXPLODETOENEMY, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
    int gone_at = 0;
    for (int step = 1; step <= 3 && !gone_at; ++step) {
      w.step();
      if (!w.exists(c.type)) gone_at = step;
    }
    EXPECT_EQ(gone_at, c.gone_at);
    EXPECT_EQ(w.score, c.gone_at ? 100 : 0);
  }
}

// Each member on a floor: its start motion, then a left marker, a right
// marker and an enemy wall, one step each.
TEST(SeriesRows, EveryMemberStartsTurnsAndMeetsTheWallByItsRow) {
  for (const Member& m : kMembers) {
    const walker::Row& r = m.walk;
    if (r.marker != walker::SetDirection) continue;  // the king and the carnal: below
    SCOPED_TRACE(r.name);
    test::expect_walks_by_row(r);
  }
}

TEST(Series, DarkOgreWalksAtSixUntilItsFirstMarkerThenAtTwelve) {
  WalkerWorld t;
  World& w = t.stage();
  t.floor(0, kFloorTop, 2000);
  Instance& e = t.standing(obj::OGREDARK, 1000);
  for (int i = 0; i < 5; ++i) w.step();
  EXPECT_EQ(e.x, 1000 - 5 * 6);
  Instance& mark = t.block_on(obj::TURNLEFTMARK, e);
  w.step();
  w.destroy(mark);
  w.step();
  EXPECT_EQ(e.hspeed(), -12);
}

// The serpent swims where it was placed: no gravity, no floor under it.
TEST(Series, SeaSerpentKeepsItsHeightWithNothingUnderIt) {
  WalkerWorld t;
  World& w = t.stage();
  Instance& e = *w.create(obj::SEASERPENTT, 1000, 300);
  for (int i = 0; i < 30; ++i) w.step();
  EXPECT_EQ(e.y, 300);
  EXPECT_EQ(e.vspeed(), 0);
  EXPECT_EQ(e.x, 1000 - 30 * 12);
}

// The frost king turns back at either marker, showing the marker's way
// while it turns, and the next step shows the way it walks.
TEST(Series, FrostKingReversesAtEitherMarkerShowingTheMarkersSprite) {
  struct Case {
    int marker;
    double start_hspeed;
    const char* at_marker;
    const char* after;
  } cases[] = {
      {obj::TURNRIGHTMARK, 6, "kingfrostR", "kingfrostL"},
      {obj::TURNLEFTMARK, 6, "kingfrostL", "kingfrostL"},
      {obj::TURNRIGHTMARK, -6, "kingfrostR", "kingfrostR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at_marker);
    WalkerWorld t;
    World& w = t.stage();
    t.floor(0, kFloorTop, 2000);
    Instance& king = t.standing(obj::PENGUINOKING, 1000);
    king.set_hspeed(c.start_hspeed);
    Instance& mark = *w.create(c.marker, 0, t.w().box_of(king).top);
    // The marker's near edge 4 px inside the king's box, ahead of it.
    const Box k = w.box_of(king);
    mark.x = c.start_hspeed > 0 ? k.right - 4 : k.left + 4 - w.sprites()[mark.sprite].width;
    w.sync(mark);
    w.step();
    EXPECT_EQ(king.hspeed(), -c.start_hspeed);
    EXPECT_EQ(t.sprite_of(king).name, c.at_marker);
    w.destroy(mark);
    w.step();
    EXPECT_EQ(t.sprite_of(king).name, c.after);
  }
}

// A king standing inside a marker walks off it the way it walks instead of
// turning back every step it overlaps the marker.
TEST(Series, FrostKingOnAMarkerWalksOffItInsteadOfJittering) {
  WalkerWorld t;
  World& w = t.stage();
  t.floor(0, kFloorTop, 2000);
  Instance& king = t.standing(obj::PENGUINOKING, 1000);
  Instance& mark = t.block_on(obj::TURNLEFTMARK, king, 400);
  mark.x = w.box_of(king).right + 60 - 400;  // the marker's middle left of the king's: it heads out
  w.sync(mark);
  for (int i = 0; i < 80; ++i) w.step();
  EXPECT_FALSE(w.place_meeting(king, king.x, king.y, obj::TURNLEFTMARK));
  EXPECT_GT(king.x, 1000 + 200) << "walked right, off the marker";
  EXPECT_EQ(king.hspeed(), 6);
}

// The frost king and the titan hurt a player standing on their floor
// through the protocol, as heavily as the large kind's side touch. With a
// combo display on screen the kind's side touch takes no health, so only
// the member's own touch can hurt here.
TEST(Series, FrostKingAndTitanHurtAPlayerOnTheirFloorThroughTheProtocol) {
  struct Case {
    const char* what;
    int type;
    double player_dy, jump;
    int tokens;
  } cases[] = {
      {"king, player on its floor", obj::PENGUINOKING, 0, 0, 1},
      {"king, player jumping on its floor", obj::PENGUINOKING, 0, 1, 1},
      {"king, player a pixel lower", obj::PENGUINOKING, 1, 0, 0},
      {"titan, player on its floor", obj::DARKGROM, 0, 0, 1},
      {"titan, player jumping", obj::DARKGROM, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WalkerWorld t;
    World& w = t.stage();
    t.floor(0, kFloorTop, 2000);
    t.still(c.type, 1000);
    w.create(obj::PLAYERDUMMY, 1000, kFloorTop + c.player_dy);
    w.create(obj::DRAWCOMBOSYSTEM, 0, 0);
    w.g.hurtme = 1;
    w.g.direc = 1;
    w.g.hide = 0;
    w.g.jump = c.jump;
    w.step();
    EXPECT_EQ(w.count(obj::HURTBIG), c.tokens);
    EXPECT_EQ(w.count(obj::HURTS), 0);
    if (c.tokens) {
      EXPECT_EQ(w.g.hurtme, 0);
    }
  }
}

// Floor 143 holds the rhino and the brontaus as a solid main floor does; the
// other members pass through it. The rhino's fall also stops on acid, which
// is not solid: there it sinks by its gravity alone until the floor that an
// acid mask lies on holds it.
TEST(Series, RhinoAndBrontausLandOnFloor143AndTheRhinoOnAcid) {
  struct Case {
    int type, floor;
    bool lands;
  } cases[] = {
      {obj::RHINOMAN, obj::FLOOR143, true},
      {obj::BRONTAUS, obj::FLOOR143, true},
      {obj::BLUEOGRE, obj::FLOOR143, false},
      {obj::RHINOMAN, obj::ACIDFLOOR, true},
      {obj::BRONTAUS, obj::ACIDFLOOR, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " on " + std::to_string(c.floor));
    WalkerWorld t;
    World& w = t.stage();
    t.floor(0, kFloorTop, 2000, c.floor);
    Instance& e = *w.create(c.type, 1000, kFloorTop - 200);
    e.set_motion(0, 0);
    double lowest = 0;
    for (int i = 0; i < 120; ++i) {
      w.step();
      lowest = std::max(lowest, w.box_of(e).bottom);
    }
    if (c.lands) {
      EXPECT_LE(lowest, c.floor == obj::ACIDFLOOR ? kFloorTop + 16 : kFloorTop) << "stopped at the floor";
      EXPECT_LT(e.vspeed(), 1);
    } else {
      EXPECT_GT(lowest, kFloorTop + 50) << "fell through";
    }
  }
}

// Touching its own large egg, the frost king bounces off a solid wall ahead
// instead of stopping against it.
TEST(Series, FrostKingOnItsEggBouncesOffASolidWall) {
  for (bool egg : {false, true}) {
    SCOPED_TRACE(egg ? "on its egg" : "no egg");
    WalkerWorld t;
    World& w = t.stage();
    t.floor(0, kFloorTop, 2000);
    Instance& king = t.standing(obj::PENGUINOKING, 1000);
    Instance& wall = *w.create(obj::MAINFLOORSOLID, w.box_of(king).right + 3, kFloorTop - 200);
    wall.image_yscale = 190 / static_cast<double>(w.sprites()[wall.sprite].height);
    w.sync(wall);
    if (egg) w.create(obj::LARGEEGGWEAPON, king.x, king.y + 20)->set_motion(0, 0);
    for (int i = 0; i < 3; ++i) w.step();
    EXPECT_EQ(king.hspeed(), egg ? -6 : 6);
  }
}

}  // namespace
}  // namespace veldra
