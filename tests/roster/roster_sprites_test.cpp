// Every sprite the roster's rows name is drawn by a recipe of the shipped
// art, every pose keeps the first warrior's box around its origin, and each
// left pose mirrors its right twin: a missing recipe would load as a
// placeholder box of another size and the form would stand off its floor.
#include <gtest/gtest.h>

#include "engine/sprites.hpp"
#include "roster_fixture.hpp"
#include "support/shipped_kit.hpp"
#include "weapons/thrown_rows.hpp"

namespace veldra {
namespace {

TEST(RosterSprites, EverySpriteTheRowsNameHasARecipeStandingAsTheFirstWarrior) {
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
  for (const WarriorRow* r : test::roster_rows()) {
    for (std::string_view n : test::role_sprites(r->sprites)) {
      if (n == r->sprites.climb && n.empty()) continue;  // a form may climb in its stand sprite
      EXPECT_TRUE(kit.has(n)) << r->name << ": " << n;
      EXPECT_TRUE(stands_as_first(n)) << r->name << ": " << n;
    }
    for (int type : {r->thrown_r, r->thrown_l}) {
      const ThrownRow* thrown = nullptr;
      for (const ThrownRow& t : thrown_rows()) thrown = t.number == type ? &t : thrown;
      ASSERT_NE(thrown, nullptr) << r->name << ": " << type;
      EXPECT_FALSE(thrown->sprite.empty()) << r->name << ": " << type;
      EXPECT_TRUE(kit.has(thrown->sprite)) << r->name << ": " << thrown->sprite;
    }
  }
  for (const SlashRow* s : test::roster_slashes()) {
    EXPECT_TRUE(kit.has(s->sprite)) << s->name;
    EXPECT_TRUE(stands_as_first(s->sprite)) << s->name;
  }
  for (const MarkRow* m : test::roster_marks()) EXPECT_TRUE(kit.has(m->sprite)) << m->name;
}

// Each left pose is the mirror image of its right twin, whatever the names.
TEST(RosterSprites, LeftPosesMirrorTheirRightTwins) {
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
    for (const SlashRow* s : test::roster_slashes())
      if (s->number == number) return s->sprite;
    return std::string_view{};
  };
  for (const WarriorRow* r : test::roster_rows()) {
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
