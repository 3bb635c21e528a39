#pragma once
// The whole game's types with the shipped art, on a stage built in code: the
// fixture of the walker tests, with floors, markers and walls placed around
// a walker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/subsystems.hpp"
#include "assets/sprite_kit.hpp"
#include "enemies/walker_rows.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "support/test_world.hpp"

namespace veldra::test {

inline constexpr double kFloorTop = 400;

// The whole game's types with the shipped art, on a stage built in code.
struct WalkerWorld : test::TestWorld {
  SpriteKit kit;
  WalkerWorld() {
    std::vector<std::string> problems;
    kit.load(std::string(VELDRA_SOURCE_ASSETS) + "/art", problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    kit.fill_table(assets.sprites);
    install_all(assets);
  }
  World& stage(double width = 2000, double height = 1000) { return start(width, height); }
  const SpriteInfo& sprite_of(const Instance& i) { return w().sprites()[i.sprite]; }
  // A walker standing 2 px into a main floor whose top is at kFloorTop.
  Instance& standing(int type, double x) {
    Instance& e = *w().create(type, x, 0);
    e.y = kFloorTop + 2 - sprite_of(e).height;
    return e;
  }
  // The same walker not moving, facing `direction`.
  Instance& still(int type, double x, double direction = 0) {
    Instance& e = standing(type, x);
    e.set_motion(direction, 0);
    return e;
  }
  Instance& floor(double x, double y, double width, int type = obj::MAINFLOOR) {
    Instance& f = *w().create(type, x, y);
    f.image_xscale = width / w().sprites()[f.sprite].width;
    w().sync(f);
    return f;
  }
  // Both facing sprites have recipes, and the left one mirrors the right.
  void expect_twins(const char* left_name, const char* right_name) {
    for (const char* name : {left_name, right_name}) ASSERT_TRUE(kit.has(name)) << name << " has no recipe";
    const SpriteImage* left = kit.image(left_name);
    const SpriteImage* right = kit.image(right_name);
    ASSERT_TRUE(left && right);
    ASSERT_EQ(left->width, right->width);
    ASSERT_EQ(left->frames, right->frames);
    for (int y = 0; y < right->height; ++y)
      for (int x = 0; x < right->width; ++x)
        ASSERT_EQ(*right->pixel(0, x, y), *left->pixel(0, right->width - 1 - x, y)) << "the left twin mirrors the right";
  }
  // Puts `p`'s box where the box of `e` moved by (dx, dy) lies.
  Instance& put_beside(Instance& p, const Instance& e, double dx, double dy = 0) {
    const Box eb = w().box_of(e), pb = w().box_of(p);
    p.x += (eb.left + eb.right) / 2 + dx - (pb.left + pb.right) / 2;
    p.y += eb.bottom + dy - pb.bottom;
    w().sync(p);
    return p;
  }
  Instance& player_near(const Instance& e, double dx, double dy = 0) {
    return put_beside(*w().create(obj::PLAYERDUMMY, 0, 0), e, dx, dy);
  }
  // A marker or wall as wide as `width`, centred on the walker.
  Instance& block_on(int type, const Instance& e, double width = 40) {
    Instance& b = *w().create(type, e.x - width / 2, w().box_of(e).top);
    b.image_xscale = width / w().sprites()[b.sprite].width;
    b.image_yscale = 2;
    w().sync(b);
    return b;
  }
};

inline bool has_collision(const TypeDef& t, int partner) {
  return std::any_of(t.own_collisions.begin(), t.own_collisions.end(),
                     [&](const CollisionHandler& h) { return h.partner == partner; });
}

// A walker of the row on a floor: its start motion, then a left marker, a
// right marker and an enemy wall, one step each.
inline void expect_walks_by_row(const walker::Row& r) {
  WalkerWorld t;
  World& w = t.stage();
  t.floor(0, kFloorTop, 2000);
  Instance& e = t.standing(r.number, 1000);
  EXPECT_EQ(e.speed(), r.start_speed);
  EXPECT_EQ(e.direction(), r.start_speed > 0 ? r.start_direction : 0);
  w.step();
  if (r.floor != walker::Floats) {
    EXPECT_DOUBLE_EQ(e.y + t.sprite_of(e).height, kFloorTop + 2) << "stands 2 px in";
  }

  struct Steer {
    int block;
    double direction;
    const char* sprite;
  };
  for (const Steer& s : {Steer{obj::TURNLEFTMARK, 180, r.left}, Steer{obj::TURNRIGHTMARK, 0, r.right}}) {
    Instance& mark = t.block_on(s.block, e);
    w.step();
    EXPECT_EQ(e.direction(), s.direction);
    EXPECT_EQ(e.speed(), r.marker_speed);
    w.destroy(mark);
    w.step();
    EXPECT_EQ(t.sprite_of(e).name, s.sprite);
  }
  Instance& wall = t.block_on(obj::ENEMYWALL, e);
  w.step();
  EXPECT_EQ(e.hspeed(), r.wall_reverses ? -r.marker_speed : r.marker_speed);
  w.destroy(wall);
}

}  // namespace veldra::test
