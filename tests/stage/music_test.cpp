// Stage music controllers: what each starts by the music list, and what
// each stops at its creation and at the scene's end.
#include <gtest/gtest.h>

#include "stage/music.hpp"
#include "stage/objects.hpp"
#include "row_names.hpp"
#include "stage_fixture.hpp"

namespace veldra {
namespace {
using namespace stage;
using test::StageFixture;
using Requests = std::vector<std::string>;

// Checks the sound requests that music controllers make when created, after a delay, at the
// scene's end and when music restarts after a load. Requests are compared as text such as
// "loop:QUAKE", in the order they were made. The song list is a global, w.g.listrvortessaro, which
// tests set before creating the controller. sounds() covers the current frame, so begin_frame() or
// a further step separates earlier requests from the ones under test.
struct MusicCase {
  const char* controller;
  // In the rows shown with both values, 1 gives the plain song and 0 the one ending in "rv", which
  // may also be played once instead of looped.
  double list;
  // Empty when creation requests nothing, as with MUSRVPLAY, whose song comes later by a timer.
  Requests at_creation;
};

class StageMusicStart : public ::testing::TestWithParam<MusicCase> {};
// This text becomes the test name, so it needs the list value to tell the two WARHAMMERMUS rows
// apart. The cast to int keeps a decimal point out of the name.
void PrintTo(const MusicCase& row, std::ostream* os) { *os << row.controller << "List" << static_cast<int>(row.list); }

TEST_P(StageMusicStart, StartsTheSongsOfItsList) {
  const MusicCase& k = GetParam();
  StageFixture f;
  World& w = f.start();
  f.run(1);
  w.g.listrvortessaro = k.list;
  w.sound.begin_frame();
  w.create(w.types().number_of(k.controller), 0, 0);
  // The comparison includes the order: "stopall" has to come before the new songs, or it would
  // silence them as well. A list of 2 in the SACREDMUS row yields the stop and no song.
  EXPECT_EQ(f.sounds(), k.at_creation) << k.controller << " list " << k.list;
}

INSTANTIATE_TEST_SUITE_P(
    StageRows, StageMusicStart,
    ::testing::Values(MusicCase{"WARHAMMERMUS", 1, {"stopall", "loop:CROWSACREEP", "loop:warhammer"}},
                      MusicCase{"WARHAMMERMUS", 0, {"stopall", "loop:CROWSACREEP", "play:warhammerrv"}},
                      MusicCase{"DARKNESSMUS", 0, {"stopall", "play:THUNDERANDRAIN", "play:kingdomofdraconanrv"}},
                      MusicCase{"DARKBOSSMUS", 0, {"stopall", "loop:QUAKE", "loop:draconanrv"}},
                      MusicCase{"CONGRATSMUS", 1, {"stopall", "play:deathofaking"}},
                      MusicCase{"KINGSPARADISEMUS", 0, {"stopall", "loop:BIRDYS", "loop:kingsparadiserv"}},
                      MusicCase{"SACREDMUS", 2, {"stopall"}},
                      MusicCase{"MUSRVPLAY", 1, {}},
                      MusicCase{"PLAYERSSELECTMUS", 1, {"stop:conquered", "stop:THUNDERANDRAIN", "loop:sorrow"}}),
    ::testing::PrintToStringParamName());

TEST(StageMusic, TheArenaStaysSilentForTwentyStepsAndLeavesThePreviousSoundsOn) {
  StageFixture f;
  World& w = f.start();
  w.sound.loop("THUNDERANDRAIN");
  w.create(w.types().number_of("MUSRVPLAY"), 0, 0);
  // 19 steps without a request, then the song on the 20th. The rain loop started before the
  // controller must still be playing, since this controller stops nothing.
  for (int i = 0; i < 19; ++i) {
    f.run(1);
    ASSERT_TRUE(f.sounds().empty());
  }
  f.run(1);
  EXPECT_EQ(f.sounds(), (Requests{"play:thearena"}));
  EXPECT_TRUE(w.sound.is_playing("THUNDERANDRAIN"));
}

struct EndCase {
  const char* controller;
  bool stops_at_end;
};

class StageMusicEnd : public ::testing::TestWithParam<EndCase> {};
void PrintTo(const EndCase& row, std::ostream* os) { *os << row.controller; }

TEST_P(StageMusicEnd, SilencesEverythingAtTheSceneEndUnlessItsRowSaysNo) {
  StageFixture f;
  World& w = f.start();
  SceneDef next;
  next.name = "NEXTSCENE";
  // The scene must be in the assets before goto_scene can lead to it by name.
  w.assets.scenes.add(next);
  w.create(w.types().number_of(GetParam().controller), 0, 0);
  // Moves the controller's creation into an earlier frame. DARKBOSSMUS requests a "stopall" when
  // created but expects none at the end, so without this step the two could be confused.
  f.run(1);
  w.goto_scene("NEXTSCENE");
  f.run(1);
  EXPECT_EQ(f.heard("stopall"), GetParam().stops_at_end) << GetParam().controller;
}

INSTANTIATE_TEST_SUITE_P(StageRows, StageMusicEnd,
                         ::testing::Values(EndCase{"FORESTMUS", true}, EndCase{"CONQUEREDMUS", false}, EndCase{"DARKBOSSMUS", false},
                                           EndCase{"MUSRVPLAY", true}, EndCase{"INTROANDMUS", true}, EndCase{"QUAKER", false}),
                         ::testing::PrintToStringParamName());

struct UnderCase {
  const char* controller;
  double list;
  const char* left_on;  // still looping from the scene before
  int wait;             // steps until the song starts
  Requests at_start;
};

// The controllers that stop only the conquest song and the rain, and the
// delayed arena song, leave every other sound on: it goes on under their song.
TEST(StageMusic, SoundsLeftOnGoOnUnderTheSongOfAControllerThatStopsOnlyAFew) {
  const UnderCase cases[] = {
      {"BEYONDTHEWATERSMUS", 1, "draconan", 0, {"stop:conquered", "stop:THUNDERANDRAIN", "loop:beyondthewaters"}},
      {"PLAYERSSELECTMUS", 0, "conqueredrv", 0, {"stop:conquered", "stop:THUNDERANDRAIN", "loop:sorrowrv"}},
      {"MUSRVPLAY", 1, "conquered", 20, {"play:thearena"}},
  };
  for (const UnderCase& k : cases) {
    StageFixture f;
    World& w = f.start();
    w.g.listrvortessaro = k.list;
    w.sound.loop(k.left_on);
    w.sound.loop("QUAKE");
    // Starts a new frame so that the two loops above are not counted among the controller's own
    // requests, though they go on playing.
    w.sound.begin_frame();
    w.create(w.types().number_of(k.controller), 0, 0);
    // With a wait of 0 no step runs and the creation frame is read; with 20 the frame read is the
    // one in which the delayed song starts.
    f.run(k.wait);
    EXPECT_EQ(f.sounds(), k.at_start) << k.controller;
    EXPECT_TRUE(w.sound.is_playing(k.left_on)) << k.controller;
    EXPECT_TRUE(w.sound.is_playing("QUAKE")) << k.controller;
  }
}

TEST(StageMusic, TheTitleRollsItsSongAndStartsTheThunder) {
  for (double list : {1.0, 0.0}) {
    StageFixture f;
    int runs = 0;
    // The handler captures nothing, so it reaches the count through this static pointer, which
    // each pass aims at its own runs before the controller is created.
    static int* counter = nullptr;
    counter = &runs;
    f.tw.type(21998, "INTROTHUND").on(Ev::Create, [](Ctx&) { ++*counter; });
    World& w = f.start();
    w.g.listrvortessaro = list;
    w.create(INTROANDMUS, 0, 0);
    EXPECT_EQ(runs, 1);
    // The song is random, so the roll is read back from the globals and the expected name built
    // from it: roll 2 with list 0 must give "play:yearofthephoenixrv". The two ASSERTs also keep
    // the index inside the songs table.
    const int roll = static_cast<int>(w.g.randomintromus);
    ASSERT_GE(roll, 0);
    ASSERT_LE(roll, 2);
    const char* songs[3][2] = {{"morthal", "morthalrv"},
                               {"theharpandtrumpetofkaldor", "theharpandtrumpetofkaldorrv"},
                               {"yearofthephoenix", "yearofthephoenixrv"}};
    EXPECT_EQ(f.sounds(), (Requests{"stopall", std::string("play:") + songs[roll][list == 1 ? 0 : 1]}));
  }
}

TEST(StageMusic, AmbienceLoopsItsSound) {
  StageFixture f;
  World& w = f.start();
  w.create(THUNDERNRAIN, 0, 0);
  w.create(SFXQUAKE, 0, 0);
  // The ambience objects add their loops without a "stopall", so the second does not cut off the
  // first. QUAKER, created next, does stop everything.
  EXPECT_EQ(f.sounds(), (Requests{"loop:THUNDERANDRAIN", "loop:QUAKE"}));
  w.create(QUAKER, 0, 0);
  EXPECT_TRUE(f.heard("stopall"));
}

TEST(StageMusic, AfterALoadTheScenesMusicStartsAgain) {
  StageFixture f;
  World& w = f.start();
  w.create(w.types().number_of("FORESTMUS"), 0, 0);
  Instance* arena = w.create(w.types().number_of("MUSRVPLAY"), 0, 0);
  f.run(1);
  // Silence, as the starting point for the restart; the new frame then keeps this stop out of the
  // comparison.
  w.sound.stop_all();
  w.sound.begin_frame();
  restart_scene_music(w);
  EXPECT_EQ(f.sounds(), (Requests{"loop:forestofdarksouls", "loop:THUNDERANDRAIN"})) << "the arena song waits for its timer";
  // With its alarm still running the arena controller is skipped by the restart, as the timer will
  // start the song. At -1 the alarm is no longer pending, so the restart has to play the song
  // itself.
  arena->alarm[0] = -1;
  w.sound.begin_frame();
  restart_scene_music(w);
  EXPECT_TRUE(f.heard("play:thearena"));
}

TEST(StageMusic, EveryControllerOfTheTableIsAType) {
  StageFixture f;
  World& w = f.start();
  // Tests and scenes create controllers by looking up the type under its name, so a table row
  // whose name has no type could not be created that way.
  for (const MusicController& m : music_table()) EXPECT_NE(w.types().number_of(m.name), kNoType) << m.name;
}

}  // namespace
}  // namespace veldra
