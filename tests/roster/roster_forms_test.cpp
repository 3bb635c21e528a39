// Every form of indexes 2 to 45 on small stages: it starts, thaws and
// slashes back as itself; its slash forms and marks; it grabs, climbs,
// throws while hanging and drops; it reads the player's pad only.
#include <gtest/gtest.h>

#include <set>

#include "player/slash.hpp"
#include "player/warrior_index.hpp"
#include "roster/objects.hpp"
#include "roster_cases.hpp"
#include "roster_fixture.hpp"

namespace veldra {
namespace {

using test::FormCase;
using test::kRosterForms;
using test::placed;
using test::RosterWorld;

TEST(RosterForms, SceneStartAndThawGiveTheFormAndTheViewFollowsIt) {
  for (const FormCase& c : kRosterForms) {
    RosterWorld t;
    World& w = t.stand(c.pone);
    Instance& s = t.warrior();
    ASSERT_EQ(s.type, c.number) << c.pone;
    EXPECT_EQ(kWarriorIndex[static_cast<size_t>(c.pone)].number, c.number);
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
// left), followed by the view all through, with its own mark; its end
// returns that same form, never the other costume, and the form's creation
// runs again with its own `still` rule.
TEST(RosterForms, SlashesMakeTheirOwnMarkAndReturnToTheirForm) {
  for (const FormCase& c : kRosterForms)
    for (int side : {1, -1})
      for (bool pad_stays : {true, false}) {
        RosterWorld t;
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
        if (!pad_stays) {
          w.g.still = 0;
          t.pad().connected = false;  // nothing else sets `still` while the slash ends
        }
        for (int i = 0; i < test::kRosterSlashFrames && t.warrior().type != c.number; ++i) {
          EXPECT_EQ(w.views[0].follow, form) << c.pone << " frame " << i;
          w.step();
        }
        EXPECT_EQ(t.warrior().type, c.number) << c.pone << " side " << side;
        EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
        EXPECT_EQ(w.g.okswing, 1);
        EXPECT_EQ(w.g.swing, 0);
        if (!pad_stays && c.still_on_create) { EXPECT_EQ(w.g.still, *c.still_on_create ? 1 : 0) << c.pone; }
      }
}

// Every slash form is a player body numbered after its warrior; each share
// of the roster has its count of slash forms and marks (MERK's two marks
// are the first warrior's; SENTRY's pair shares its left mark; BLACKSTAR's
// two slashes make one mark and CHARLIE's two costumes one pair).
TEST(RosterForms, EverySlashFormIsThePlayersAndEachShareHasItsMarks) {
  RosterWorld t;
  t.stand(2);
  struct Share {
    const char* name;
    std::vector<const SlashRow*> slashes;
    std::vector<const MarkRow*> marks;
    size_t slash_count, slash_marks, mark_count;
    bool marks_are_the_slashes;  // each mark row defined once and made by a slash
  };
  const Share shares[] = {
      {"A", test::roster_a_slashes(), test::roster_a_marks(), 30, 30, 28, false},
      {"B", test::roster_b_slashes(), test::roster_b_marks(), 28, 27, 27, true},
      {"C", test::roster_c_slashes(), test::roster_c_marks(), 30, 27, 27, true},
  };
  for (const Share& share : shares) {
    std::set<int> marks;
    for (const SlashRow* s : share.slashes) {
      EXPECT_TRUE(t.w().types().is_a(s->number, obj::PLAYERDUMMY)) << s->name;
      EXPECT_EQ(s->warrior + (s->side > 0 ? 1 : 2), s->number) << s->name;
      marks.insert(s->mark);
    }
    EXPECT_EQ(share.slashes.size(), share.slash_count) << share.name;
    EXPECT_EQ(marks.size(), share.slash_marks) << share.name;
    EXPECT_EQ(share.marks.size(), share.mark_count) << share.name;
    if (!share.marks_are_the_slashes) continue;
    std::set<int> defined;
    for (const MarkRow* m : share.marks) {
      EXPECT_TRUE(defined.insert(m->number).second) << m->name;
      EXPECT_TRUE(t.w().types().has(m->number)) << m->name;
    }
    EXPECT_EQ(defined, marks) << share.name;
  }
}

// The grab shows the climb sprite in its own step, and so do the climbing
// moves after it (GHOSTMAN, with no climb sprite, has its own test).
TEST(RosterForms, TheGrabAndEveryClimbingMoveShowTheClimbSprite) {
  for (const FormCase& c : kRosterForms) {
    RosterWorld t;  // the roster's rows are read once it is installed
    World& w = t.hang(c.pone);
    const std::string climb(warrior_row(c.number)->sprites.climb);
    if (climb.empty()) continue;
    ASSERT_EQ(w.g.hanged, 1) << c.pone;
    EXPECT_EQ(t.shown(), climb) << c.pone << " at the grab";
    t.pad().left = true;
    w.step();
    EXPECT_EQ(t.shown(), climb) << c.pone << " climbing left";
  }
}

// X while hanging does not slash; B while hanging throws.
TEST(RosterForms, HangingThrowsButDoesNotSlash) {
  for (const FormCase& c : kRosterForms) {
    RosterWorld t;
    World& w = t.hang(c.pone);
    ASSERT_EQ(w.g.hanged, 1) << c.pone;
    w.g.direc = 1;
    t.pad().button[3] = true;
    t.pad().button[2] = true;
    w.step();
    EXPECT_EQ(t.warrior().type, c.number) << c.pone;
    EXPECT_EQ(w.g.okshoot, 0) << c.pone;
    const test::ThrowCase& thrown = test::throw_of(c.pone);
    ASSERT_EQ(thrown.pone, c.pone);
    EXPECT_EQ(w.count(thrown.right), 1) << c.pone;
  }
}

// The climb drop reads the player's pad (connected, and its A) or joystick
// 1's button 1 while a joystick exists; the other gamepad plays no part.
// The first warrior is read as the roster is.
TEST(RosterForms, TheClimbDropReadsThePlayersPadOrTheJoystickOnly) {
  struct Case {
    const char* what;
    bool pad_connected, pad_a, other_pad, other_a, joy, joy_1;
    bool drops;
  };
  const Case cases[] = {
      {"the player's pad's A", true, true, false, false, false, false, true},
      {"the player's pad's A, the other pad too", true, true, true, false, false, false, true},
      {"A of an unplugged pad", false, true, false, false, false, false, false},
      {"the other pad's A, the player's pad unplugged", false, false, true, true, false, false, false},
      {"the other pad's A beside the player's", true, false, true, true, false, false, false},
      {"joystick button 1, no pad", false, false, false, false, true, true, true},
      {"joystick button 1 beside the other pad", false, false, true, false, true, true, true},
      {"button 1 of no joystick", false, false, false, false, false, true, false},
      {"nothing pressed", true, false, true, false, true, false, false},
  };
  std::vector<int> pones{0};
  for (const FormCase& f : kRosterForms) pones.push_back(f.pone);
  for (int pone : pones)
    for (const Case& c : cases) {
      RosterWorld t;
      World& w = t.hang(pone);
      ASSERT_EQ(w.g.hanged, 1) << pone;
      Input& in = w.input;
      in.pad[0].connected = c.pad_connected;
      in.pad[0].button[1] = c.pad_a;
      in.pad[1].connected = c.other_pad;
      in.pad[1].button[1] = c.other_a;
      in.joy.exists = c.joy;
      in.joy.button[1] = c.joy_1;
      w.step();
      EXPECT_EQ(w.g.hanged == 0, c.drops) << pone << ": " << c.what;
      if (c.drops) { EXPECT_DOUBLE_EQ(t.warrior().gravity, 0.8) << pone << ": " << c.what; }
    }
}

// No form reads the second gamepad: its buttons neither throw nor slash nor jump.
TEST(RosterForms, EveryFormReadsThePlayersPadOnly) {
  for (const FormCase& c : kRosterForms) {
    RosterWorld t;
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

// A slash begun in the air keeps the form's fall: it lands on the
// jump-through floor only from above, and one that ends before it lands
// ends in the air.
TEST(RosterForms, ASlashBegunInTheAirKeepsItsFall) {
  for (const FormCase& c : kRosterForms) {
    RosterWorld t;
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
