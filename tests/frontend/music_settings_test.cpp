// The music settings on the sound test's scene: the captions, the mouse exit
// to the title and the load button that hands its music files to the sound
// layer once per press.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/music_settings.hpp"
#include "frontend/objects.hpp"
#include "world/map_world.hpp"

namespace veldra {
namespace {

// Owns one world started in the sound test scene. The sound queries look at the current frame's
// requests only, so they must be asked after each step and before the next.
struct SettingsRun {
  std::unique_ptr<World> world = std::make_unique<World>(test::map_assets());
  SettingsRun() {
    world->input.pad[0].connected = true;
    world->start_scene("SOUNDTEST");
  }
  World& w() { return *world; }
  // The left mouse button held (or not) at the middle of `type`'s box.
  test::Hold mouse_on(int type, bool held = true) {
    // The box is measured when the hold is built and only the two numbers are captured. The hold
    // keeps pointing at that spot afterwards, and an instance of `type` must exist at the time of
    // the call.
    const Box b = world->box_of(*world->first(type));
    const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    return [=](Input& i) {
      i.mouse.x = x;
      i.mouse.y = y;
      i.mouse.left = held;
    };
  }
  void step(const test::Hold& hold = {}) { test::step_holding(*world, hold); }
  int played(const std::string& name) const {
    int n = 0;
    // Each matching request adds 1, so a sound played twice in one frame counts as 2.
    for (const SoundRequest& r : world->sound.this_frame()) n += r.op == SoundOp::Play && r.name == name;
    return n;
  }
  bool stopped_all() const {
    for (const SoundRequest& r : world->sound.this_frame())
      if (r.op == SoundOp::StopAll) return true;
    return false;
  }
};

TEST(MusicSettings, TheCaptionsStandWhereTheyBelongInTheirColours) {
  SettingsRun r;
  r.step();
  // Two captions are expected at the positions of these instances, so moving them in the scene
  // does not break the test. The other two captions stand at fixed coordinates.
  const Instance& logo = *r.w().first(obj::MUSICLOGOOBJ);
  const Instance& type = *r.w().first(obj::MUSICSELTYPE);
  struct Case {
    const char* text;
    double x, y;
    int colour;
  };
  const Case cases[] = {
      {"Music and Sound Settings", logo.x, logo.y, 8454143},
      {"Music Type", type.x, type.y, 8454143},
      {"LEVEL 1 - Hometown", 202, 32, 0xFFFFFF},
      {"LOAD YOUR MUSIC", 320, 448, 0xFFFFFF},
  };
  for (const Case& k : cases) {
    // The last command with the text wins, so if a caption were drawn twice only the later one
    // would be checked. The pointer stays good because no step runs before it is used.
    const DrawCmd* found = nullptr;
    for (const DrawCmd& c : r.w().draw.cmds)
      if (r.w().draw.text_of(c) == k.text) found = &c;
    ASSERT_TRUE(found) << k.text;
    EXPECT_EQ(found->x, k.x) << k.text;
    EXPECT_EQ(found->y, k.y) << k.text;
    EXPECT_EQ(found->color, k.colour) << k.text;
    EXPECT_EQ(found->font, 3) << k.text;
    EXPECT_EQ(found->halign, HAlign::Centre) << k.text;
  }
}

TEST(MusicSettings, TheMouseExitStopsAllAndGoesToTheTitleOnlyWhenHeldOverIt) {
  {
    SettingsRun r;
    // Neither half of the condition is enough: first the mouse is over the exit without its
    // button, then the button is held over something else.
    r.step(r.mouse_on(obj::EXITMUSANDSOUNDOBJ, false));
    r.step(r.mouse_on(obj::RETROMUSUNLOAD));
    EXPECT_EQ(r.w().scene(), "SOUNDTEST");
  }
  SettingsRun r;
  r.step(r.mouse_on(obj::EXITMUSANDSOUNDOBJ));
  EXPECT_TRUE(r.stopped_all());
  EXPECT_EQ(r.w().scene(), "INTRO");
}

TEST(MusicSettings, TheLoadButtonHandsItsFilesOverOncePerPressAndStaysTinted) {
  SettingsRun r;
  const test::Hold on = r.mouse_on(obj::RETROMUSUNLOAD);
  const test::Hold off = r.mouse_on(obj::RETROMUSUNLOAD, false);
  std::vector<size_t> handed;  // files handed over, frame by frame
  std::vector<int> chimes;
  // The hand-over answers the first held frame only, while the chime sounds in every held frame.
  // Frames 1 to 3 therefore give 20, 0, 0 files but 1, 1, 1 chimes, and letting go in frame 4
  // makes frame 5 a new press.
  for (const test::Hold& h : {on, on, on, off, on}) {
    r.step(h);
    handed.push_back(r.w().sound.replacements_this_frame().size());
    chimes.push_back(r.played("CPUMEDOLEY"));
  }
  EXPECT_EQ(handed, (std::vector<size_t>{20, 0, 0, 0, 20}));
  EXPECT_EQ(chimes, (std::vector<int>{1, 1, 1, 0, 1}));

  // These are the files of the fifth frame, the second press. They are read before the next step
  // below, which starts another frame's list.
  const std::vector<SoundReplacement>& files = r.w().sound.replacements_this_frame();
  for (size_t k = 0; k < files.size(); ++k) {
    EXPECT_EQ(files[k].target, "") << "no sound is named to take the file";
    EXPECT_EQ(files[k].file, kMusicFiles[k]);
    EXPECT_EQ(files[k].file.find('/'), std::string::npos) << "a bare name, looked for in the game's folder";
  }
  EXPECT_EQ(files.front().file, "Morthal the Throne of Darkness.mp3");
  EXPECT_EQ(files.back().file, "BonusLevel.mp3");

  r.step(off);
  const Instance& button = *r.w().first(obj::RETROMUSUNLOAD);
  EXPECT_EQ(button.image_blend, 16711808) << "the tint stays after the button is let go";
  EXPECT_EQ(button.image_alpha, 0.5);
}

TEST(MusicSettings, SlidingOntoTheLoadButtonWithTheButtonDownCountsAsAPress) {
  SettingsRun r;
  r.step(r.mouse_on(obj::EXITMUSANDSOUNDOBJ, false));
  // The button goes down at (2, 2), clear of the load button, and is still down when the mouse
  // arrives there. The press is thus the start of being held over the button, not the moment the
  // mouse button goes down.
  test::Hold beside = [](Input& i) {
    i.mouse.x = 2, i.mouse.y = 2;
    i.mouse.left = true;
  };
  r.step(beside);
  EXPECT_EQ(r.w().sound.replacements_this_frame().size(), 0u);
  r.step(r.mouse_on(obj::RETROMUSUNLOAD));
  EXPECT_EQ(r.w().sound.replacements_this_frame().size(), 20u);
}

}  // namespace
}  // namespace veldra
