// The closing slide shows: one picture at a time from the first moment, the
// last one staying, each covering the view wherever it is; and the way back
// to the title once the last one is up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/held_input.hpp"
#include "support/test_world.hpp"
#include "world/ending_slides.hpp"
#include "world/objects.hpp"

namespace veldra {
namespace {

struct ShowCase {
  const char* room;
  const char* controller;
  int timeline;
  std::vector<int> drawers;
  std::vector<std::string> pictures;
};

const ShowCase kShowCases[] = {
    {"DEATHROOM", "EPICLINERCNTRL", kEpilogueSlidesTimeline,
     {obj::RVGAMEBACK, obj::VORNISKBACK, obj::INCOLLABBACK, obj::NAMESCOLLABBACK, obj::COLLABLOGOBACK},
     {"RVGAMESPRE", "VORNISK", "INCOLLAB", "NAMESCOLLAB", "COLLABSLOGO"}},
    {"CONGRATS", "CONGRATSEPICLINER", kCongratsSlidesTimeline,
     {obj::CONONE, obj::CONTWO, obj::CONTHREEFINAL},
     {"CONGRAONE", "CONGRATWO", "CONGRATHREE"}},
};

struct SlidesWorld : test::TestWorld {
  explicit SlidesWorld(const ShowCase& show) {
    install_ending_slides(assets);
    SceneDef intro;
    intro.name = "INTRO";
    assets.scenes.add(intro);
    SceneDef room;
    room.name = show.room;
    room.width = 2000, room.height = 1000;
    room.instances = {test::placed(show.controller, 0, 0)};
    start(room);
  }
  void step(const test::Hold& hold = {}) { test::step_holding(w(), hold); }
  // The step at which moment n of the show runs.
  int moment_step(const ShowCase& show, size_t n) const {
    return static_cast<int>(assets.timelines.get(show.timeline)->moments[n].time);
  }
};

// Which drawers of the show exist now.
std::vector<int> shown(World& w, const ShowCase& show) {
  std::vector<int> up;
  for (int d : show.drawers)
    for (int i = 0; i < w.count(d); ++i) up.push_back(d);
  return up;
}

TEST(EndingSlides, OnePictureAtATimeFromTheFirstMomentAndTheLastStays) {
  for (const ShowCase& show : kShowCases) {
    SlidesWorld t(show);
    ASSERT_EQ(t.assets.timelines.get(show.timeline)->moments.size(), show.drawers.size()) << show.room;
    int steps = 0;
    for (size_t n = 0; n < show.drawers.size(); ++n) {
      const int until = n + 1 < show.drawers.size() ? t.moment_step(show, n + 1) : t.moment_step(show, n) + 600;
      for (; steps < until; ++steps) {
        t.step();
        ASSERT_EQ(shown(t.w(), show), std::vector<int>{show.drawers[n]}) << show.room << " step " << steps;
      }
    }
    EXPECT_EQ(t.w().scene(), show.room) << "the show never leaves by itself";
  }
}

TEST(EndingSlides, EachPictureCoversTheViewWhereverItIs) {
  for (const ShowCase& show : kShowCases) {
    SlidesWorld t(show);
    World& w = t.w();
    w.views[0].x = 900, w.views[0].y = 300;
    for (size_t n = 0; n < show.drawers.size(); ++n) {
      while (!w.exists(show.drawers[n])) t.step();
      int pictures = 0;
      for (const DrawCmd& cmd : w.draw.cmds) {
        if (cmd.kind != DrawKind::Background) continue;
        ++pictures;
        EXPECT_EQ(w.sprites()[cmd.sprite].name, show.pictures[n]) << show.room;
        EXPECT_EQ(cmd.x, 900) << show.pictures[n];
        EXPECT_EQ(cmd.y, 300) << show.pictures[n];
      }
      EXPECT_EQ(pictures, 1) << show.pictures[n];
    }
  }
}

using test::ButtonCase;

// A, the joystick's first button or any key, pressed once the last picture
// is up (and whatever was held then let go), goes back to the title; leaving
// the epilogue ends the title's attract run.
TEST(EndingSlides, OnceTheLastPictureIsUpAOrAnyKeyGoesBackToTheTitle) {
  const ButtonCase presses[] = {
      {"A", [](Input& i) { i.pad[0].button[1] = true; }},
      {"the joystick's first button", [](Input& i) { i.joy.exists = true, i.joy.button[1] = true; }},
      {"a key", [](Input& i) { i.keys.held[static_cast<size_t>(Key::Space)] = true; }},
  };
  for (const ShowCase& show : kShowCases) {
    for (const ButtonCase& press : presses) {
      SlidesWorld t(show);
      World& w = t.w();
      w.g.epiclogue = 1;
      while (!w.exists(show.drawers.back())) {
        t.step(press.hold);  // held all along: nothing before the last picture
        ASSERT_EQ(w.scene(), show.room) << press.what;
      }
      t.step(press.hold);
      EXPECT_EQ(w.scene(), show.room) << show.room << " " << press.what << ": held over";
      t.step();
      t.step([](Input& i) { i.pad[0].button[2] = true; });
      EXPECT_EQ(w.scene(), show.room) << show.room << ": B is no way out";
      t.step(press.hold);
      EXPECT_EQ(w.scene(), "INTRO") << show.room << " " << press.what;
      EXPECT_EQ(w.g.epiclogue, show.room == std::string("DEATHROOM") ? 0 : 1) << show.room;
    }
  }
}

}  // namespace
}  // namespace veldra
