// The exit box asks "EXIT CURRENT GAME?" once per press of the mouse over
// it; the map waits for the answer; no leaves it as it was, yes goes to the
// title. A on the box leaves at once, without a question.
#include <gtest/gtest.h>

#include "world/exit_question.hpp"
#include "world/map_world.hpp"
#include "world/objects.hpp"

namespace veldra {
namespace {

using test::MapRun;

// The mouse held at a point: over the exit box, or on one of the answers.
test::Hold mouse_at(double x, double y, const test::Hold& also = {}) {
  return [=](Input& i) {
    i.mouse.x = x, i.mouse.y = y, i.mouse.left = true;
    if (also) also(i);
  };
}

struct Place {
  double x, y;
};

Place middle_of(World& w, int type) {
  const Box b = w.box_of(*w.first(type));
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

TEST(ExitQuestion, AskedOncePerPressAndNoChangesNothing) {
  MapRun m;
  m.step();
  const Place exiter = middle_of(m.w(), obj::EXITER);
  const double x = m.cursor().x, y = m.cursor().y;
  for (int f = 0; f < 4; ++f) m.step(mouse_at(exiter.x, exiter.y, [](Input& i) { i.pad[0].right = true; }));
  EXPECT_EQ(m.w().count(obj::EXITQUESTION), 1) << "one question while the button stays held";
  EXPECT_EQ(m.cursor().x, x) << "the map waits for the answer";
  EXPECT_EQ(m.cursor().y, y);
  m.step();
  m.step(mouse_at((kNoBox.left + kNoBox.right) / 2, (kNoBox.top + kNoBox.bottom) / 2));
  m.step();
  EXPECT_EQ(m.w().count(obj::EXITQUESTION), 0);
  EXPECT_EQ(m.w().scene(), "LANDSOFVELDRA");
  EXPECT_EQ(m.cursor().x, x);
  m.step([](Input& i) { i.pad[0].right = true; });
  EXPECT_EQ(m.cursor().x, x + 8) << "the map goes on";
  m.step(mouse_at(exiter.x, exiter.y));
  EXPECT_EQ(m.w().count(obj::EXITQUESTION), 1) << "a new press asks again";
}

TEST(ExitQuestion, AnswersByMouseAndKeys) {
  struct Case {
    const char* what;
    test::Hold answer;
    const char* scene;
    int questions;
  };
  auto key = [](Key k) { return [k](Input& i) { i.keys.held[static_cast<size_t>(k)] = true; }; };
  const Case cases[] = {
      {"yes clicked", mouse_at((kYesBox.left + kYesBox.right) / 2, (kYesBox.top + kYesBox.bottom) / 2), "INTRO", 1},
      {"a click beside both answers", mouse_at(100, 100), "LANDSOFVELDRA", 1},
      {"Y", key(Key::Y), "INTRO", 1},
      {"Enter", key(Key::Enter), "INTRO", 1},
      {"N", key(Key::N), "LANDSOFVELDRA", 0},
      {"Escape", key(Key::Escape), "LANDSOFVELDRA", 0},
  };
  for (const Case& k : cases) {
    MapRun m;
    m.step();
    const Place exiter = middle_of(m.w(), obj::EXITER);
    m.step(mouse_at(exiter.x, exiter.y));
    m.step();
    m.step(k.answer);
    EXPECT_EQ(m.w().scene(), k.scene) << k.what;
    if (m.w().scene() == "LANDSOFVELDRA") {
      EXPECT_EQ(m.w().count(obj::EXITQUESTION), k.questions) << k.what;
    }
  }
}

TEST(ExitQuestion, TheMouseElsewhereAsksNothing) {
  MapRun m;
  m.step();
  const Place warriors = middle_of(m.w(), obj::WARRIORSBOX);
  m.step(mouse_at(warriors.x, warriors.y));
  EXPECT_EQ(m.w().count(obj::EXITQUESTION), 0);
}

TEST(ExitQuestion, TheBoxShowsTheQuestionAndBothAnswers) {
  MapRun m;
  m.step();
  const Place exiter = middle_of(m.w(), obj::EXITER);
  m.step(mouse_at(exiter.x, exiter.y));
  m.step();
  int shown = 0;
  for (const DrawCmd& c : m.w().draw.cmds) {
    const std::string& t = m.w().draw.text_of(c);
    shown += t == kExitQuestion || t == "YES" || t == "NO";
  }
  EXPECT_EQ(shown, 3);
}

}  // namespace
}  // namespace veldra
