// Every row of the thrown-weapon table, thrown as its throwers throw it into
// a small range with a view: it sounds as its row says (a twin as its coded
// twin), belongs to its one kind, animates, and is gone within bounded steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.hpp"
#include "thrown_fixture.hpp"
#include "weapons/kind_assignment.hpp"
#include "weapons/thrown_rows.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
namespace {

constexpr int kBoundSteps = 60;

double throw_direction(const ThrownRow& r) {
  const bool egg = r.family == Family::Egg;
  if (r.side == Side::Right) return egg ? 15 : 0;
  return egg ? 165 : 180;
}

TEST(ThrownRows, EachRowThrownSoundsBelongsToOneKindAndIsGoneInBoundedSteps) {
  for (const ThrownRow& row : thrown_rows()) {
    SCOPED_TRACE(row.name);
    test::ThrownRange r;
    const Registry& types = r.w.types();
    EXPECT_EQ(weapon_kind_of(types, row.number), assigned_kind(row.number));
    const ThrownRow* coded = thrown_row(types, row.number);
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->twin, kNoType);
    EXPECT_EQ(coded->family, row.family) << "a twin is of its coded twin's family";

    const SpriteId sprite = r.assets.sprites.find(row.sprite);
    ASSERT_NE(sprite, kNoSprite) << row.sprite;
    EXPECT_GT(r.assets.sprites[sprite].frames, row.family == Family::Sphere ? 1 : 0);

    const int id = r.thrown(row.number, 320, 240, throw_direction(row)).id;
    std::string heard;
    for (const SoundRequest& s : r.w.sound.this_frame()) heard += s.name + " ";
    EXPECT_EQ(heard, coded->sound.empty() ? "" : std::string(coded->sound) + " ")
        << "no kind's creation sound comes instead";
    int steps = 0;
    while (r.w.find(id) && r.w.find(id)->type == row.number && steps < kBoundSteps) {
      r.run(1);
      ++steps;
    }
    EXPECT_FALSE(r.w.find(id)) << "still there after " << kBoundSteps << " steps";
  }
}

// The tint of the two tinted weapons, kept by their codeless twins.
TEST(ThrownRows, TintedWeaponsAndTheirTwins) {
  struct Case {
    int type;
    int blend;
    double alpha;
  };
  const Case cases[] = {
      {obj::WEAPONsfireR, bgr(255, 128, 0), 0.6},
      {obj::WEAPONsfireL, bgr(255, 128, 0), 0.6},
      {obj::WEAPONlazerR, bgr(255, 255, 255), 0.7},
      {obj::WEAPONlazerL, bgr(255, 255, 255), 0.7},
      {obj::WEAPONfireR, 0xFFFFFF, 1},
  };
  for (const Case& c : cases) {
    test::ThrownRange r;
    const Instance& i = r.thrown(c.type, 320, 240, 0);
    EXPECT_EQ(i.image_blend, c.blend) << c.type;
    EXPECT_DOUBLE_EQ(i.image_alpha, c.alpha) << c.type;
  }
}

void kind_sound(Ctx& c) { c.w.sound.play("KINDSOUND"); }

// A kind that sounds at creation and ends its members outside view 1 or at
// the scene's edge gives a thrown weapon neither: the row's sound and
// removals are all the weapon has.
TEST(ThrownRows, AWeaponTakesNoCreationOrRemovalFromItsKind) {
  struct Case {
    int type;
    double x;  // in view 0; view 1 is shown far away
    int kind;
  };
  const Case cases[] = {
      {obj::WEAPONpizzathrow, 300, obj::WM},  // "no sound", view 0 and the edge
      {obj::WEAPONhandR, 300, obj::WMICE},     // no sound, no removal but its animation
      {obj::WEAPONhandR, -30, obj::WMICE},     // across the scene's edge
      {obj::WEAPONskullfireL, 300, obj::WMFIRE},  // its own sound, view 0 and the edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    test::TestWorld t;
    t.sprite("shot", 16, 16, 8, 8, 40);
    t.type(c.kind, "KIND").sprite("shot").on(Ev::Create, kind_sound).on(outside_view_event(1), destroy_self)
        .on(Ev::Boundary, destroy_self);
    for (const ThrownRow& r : thrown_rows())
      if (r.number == c.type) {
        ThrownRow plain = r;
        plain.sprite = "shot";
        static std::vector<ThrownRow> kept;  // rows are kept by address
        kept.reserve(16);
        kept.push_back(plain);
        define_thrown(t.assets, kept.back());
      }
    SceneDef s;
    s.name = "KINDLESS";
    s.views_enabled = true;
    s.views[0] = View{.visible = true, .x = 0, .y = 0, .w = 640, .h = 480};
    s.views[1] = View{.visible = true, .x = 5000, .y = 0, .w = 640, .h = 480};
    World& w = t.start(std::move(s));
    const int id = w.create(c.type, c.x, 240)->id;
    std::string heard;
    for (const SoundRequest& r : w.sound.this_frame()) heard += r.name;
    EXPECT_EQ(heard, std::string(thrown_row(w.types(), c.type)->sound));
    t.run(2);
    EXPECT_TRUE(w.find(id));
  }
}

}  // namespace
}  // namespace veldra
