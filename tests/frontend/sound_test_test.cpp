// The sound test on its shipped scene: the latch that opens at frame 40 and
// closes for 10 or 40 frames per press, the song buttons, the two list
// buttons and the exit, the title under the buttons, and the music list that
// the stages play from afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/sound_kit.hpp"
#include "frontend/objects.hpp"
#include "frontend/sound_test.hpp"
#include "frontend/sound_test_songs.hpp"
#include "support/cursor_reach.hpp"
#include "world/map_world.hpp"

namespace veldra {
namespace {

using test::hold_a;

// The shipped sound test, with what each frame asked of the sound layer.
struct SoundTestRun {
  std::unique_ptr<World> world = std::make_unique<World>(test::map_assets());
  // One entry per step, so frames[0] belongs to the first step. What was asked while the scene
  // opened is kept apart in opening.
  std::vector<std::vector<SoundRequest>> frames;
  int frame = 0;

  // The list and the prepared globals are written before the scene starts, so that the code run at
  // its opening already meets them. The requests of the opening are copied out at once, before a
  // step follows.
  explicit SoundTestRun(double list = 1, const std::function<void(GameState&)>& prepare = {}) {
    world->g.listrvortessaro = list;
    if (prepare) prepare(world->g);
    world->input.pad[0].connected = true;
    world->start_scene("SOUNDTEST");
    opening = world->sound.this_frame();
  }
  std::vector<SoundRequest> opening;  // asked while the screen's instances were made
  World& w() { return *world; }
  GameState& g() { return world->g; }
  // Runs one frame and copies its sound requests, so tests can look back at earlier frames. The
  // counter stays equal to the number of entries in frames.
  void step(const test::Hold& hold = {}) {
    test::step_holding(*world, hold);
    frames.push_back(world->sound.this_frame());
    ++frame;
  }
  void steps(int n, const test::Hold& hold = {}) {
    for (int k = 0; k < n; ++k) step(hold);
  }
  // Steps until the latch is open, holding nothing.
  void open() {
    while (g().pressa != 1 && frame < 100) step();
  }
  // Centres the cursor on the button, taking 8 as half its width and height: a button from 100 to
  // 140 gives x = 112, and a 16 px cursor then covers 112 to 128. The position is written
  // directly, so the world is synced afterwards. A failed assertion here leaves only this helper,
  // and the calling test goes on.
  void put_cursor_on(int type) {
    Instance* target = world->first(type);
    Instance* cursor = world->first(obj::SONGSEL);
    ASSERT_TRUE(target && cursor);
    const Box b = world->box_of(*target);
    cursor->x = (b.left + b.right) / 2 - 8;
    cursor->y = (b.top + b.bottom) / 2 - 8;
    world->sync(*cursor);
  }
  // One held press of A on `type`, then A let go.
  void press(int type) {
    // Takes two frames, so afterwards last() is the frame with A let go and the requests of the
    // press itself are one entry earlier. Tests that check those through last() step with hold_a
    // themselves.
    put_cursor_on(type);
    step(hold_a);
    step();
  }
  // Needs at least one step before it, since back() on an empty vector is undefined.
  const std::vector<SoundRequest>& last() const { return frames.back(); }
  std::vector<std::string> played_in_last() const {
    std::vector<std::string> names;
    for (const SoundRequest& r : last())
      if (r.op == SoundOp::Play) names.push_back(r.name);
    return names;
  }
  bool stopped_all_in_last() const {
    return std::ranges::any_of(last(), [](const SoundRequest& r) { return r.op == SoundOp::StopAll; });
  }
  // The song title drawn this frame, or "" when none.
  std::string title() const {
    // Looks for the text by font and position, so a title drawn elsewhere or in another font
    // counts as none.
    for (const DrawCmd& c : world->draw.cmds)
      if (c.kind == DrawKind::Text && c.font == 2 && c.x == kSongTitleX && c.y == kSongTitleY)
        return world->draw.text_of(c);
    return "";
  }
};

// Both names of each row must be known as songs, while the three effects must be present without
// counting as songs.
TEST(SoundTestSongs, EverySoundOfBothListsIsInTheSoundKitAsASong) {
  SoundBank bank;
  std::vector<std::string> problems;
  bank.load_folder(std::string(VELDRA_SOURCE_ASSETS) + "/sounds", problems);
  for (const SongRow& row : kSongTable) {
    EXPECT_TRUE(bank.is_song(row.tessaro)) << row.tessaro;
    EXPECT_TRUE(bank.is_song(row.rv)) << row.rv;
  }
  for (const char* effect : {"STARS", "MAGICDOWN", "CPUMEDOLEY"})
    EXPECT_TRUE(bank.has(effect) && !bank.is_song(effect)) << effect;
  // The spellings that differ from the titles are the kit's own.
  EXPECT_EQ(kSongTable[8].rv, "lifeandsyctherv");
  // The sound name and the title of a row may differ, so a sound name can't be derived from the
  // title shown.
  EXPECT_EQ(kSongTable[12].tessaro, "industriallights");
  EXPECT_EQ(kSongTable[12].title, "INDUSTRIAL LIGHT");
  EXPECT_EQ(kSongTable[24].tessaro, "sundrop");
  EXPECT_EQ(kSongTable[24].title, "SUNDROPS");
  EXPECT_EQ(kSongTable[34].rv, "sacredgodscutrv");
}

TEST(SoundTestSongs, NumbersStepRoundTheFirstThirtyThreeAndOddValuesNameNothing) {
  struct Case {
    double number;
    int next, previous;
  };
  // The cycle covers rows 0 to 32. From beyond either end, next gives 0 and previous gives 32, so
  // one press brings an odd number back into the cycle.
  const Case cases[] = {{0, 1, 32}, {1, 2, 0}, {31, 32, 30}, {32, 0, 31},
                        // from outside the cycle (a loaded game may hold anything)
                        {33, 0, 32}, {35, 0, 32}, {-1, 0, 32}, {1e9, 0, 32}, {2.5, 3, 2}};
  for (const Case& k : cases) {
    EXPECT_EQ(next_song(k.number), k.next) << k.number;
    EXPECT_EQ(previous_song(k.number), k.previous) << k.number;
  }
  // The second argument picks the list: 1 the Tessaro name, 0 the RV name, and 2 yields an empty
  // name. Rows up to 35 have sounds although the buttons only cycle to 32.
  EXPECT_EQ(song_sound(0, 1), "darkwaters");
  EXPECT_EQ(song_sound(0, 0), "darkwatersrv");
  EXPECT_EQ(song_sound(35, 0), "yearofthephoenixrv");
  for (double odd : {-1.0, 36.0, 2.5}) EXPECT_EQ(song_sound(odd, 1), "") << odd;
  EXPECT_EQ(song_sound(0, 2), "");
}

TEST(SoundTest, TheScreenOpensSilentOnTheFirstSongWithEveryButtonReachable) {
  // Each global starts at a value other than the one expected below, so the checks prove that the
  // opening resets it.
  SoundTestRun r(1, [](GameState& g) {
    g.musik = 7;
    g.playmusik = 0;
    g.pressa = 1;
  });
  ASSERT_EQ(r.opening.size(), 1u);
  EXPECT_EQ(r.opening[0].op, SoundOp::StopAll);
  r.step();
  EXPECT_EQ(r.g().musik, 0);
  EXPECT_EQ(r.g().playmusik, 1);
  EXPECT_EQ(r.g().pressa, 0);
  EXPECT_EQ(r.title(), "DARKWATERS");

  World& w = r.w();
  Instance& cursor = *w.first(obj::SONGSEL);
  // Worked out once from the cursor's start, then used for every button in the loop.
  const std::vector<Box> reach = test::reachable_boxes(w, cursor);
  const Box start = w.box_of(cursor);
  for (int type : {obj::PLAYSONGBOX, obj::NEXTSONGBOX, obj::PREVSONGBOX, obj::STOPSONGBOX, obj::RAVENFELLLIST,
                   obj::TESSAROLIST, obj::EXITMUSANDSOUNDOBJ}) {
    ASSERT_EQ(w.count(type), 1) << w.types().name_of(type);
    EXPECT_TRUE(test::reaches(w, reach, *w.first(type))) << w.types().name_of(type);
    // A button under the starting cursor could be pressed without moving, so none may overlap it.
    EXPECT_FALSE(w.box_of(*w.first(type)).overlaps(start)) << w.types().name_of(type);
  }
  for (int type : {obj::NAMESONG, obj::MUSICLOGOOBJ, obj::MUSICSELTYPE, obj::DRAWLEVNAMES, obj::RETROMUSUNLOAD})
    EXPECT_EQ(w.count(type), 1) << w.types().name_of(type);
}

// Holding A on a button from the screen's first frame: the frames at which it acts.
TEST(SoundTest, NothingActsBeforeFrameFortyThenEachButtonRepeatsOncePerLatch) {
  struct Case {
    const char* what;
    int button;
    std::vector<int> acts;  // frames, counted from 1
  };
  const Case cases[] = {
      {"PLAY every 10", obj::PLAYSONGBOX, {40, 50, 60, 70, 80}},
      {"NEXT every 40", obj::NEXTSONGBOX, {40, 80}},
      {"PREVIOUS every 40", obj::PREVSONGBOX, {40, 80}},
      {"STOP every 40", obj::STOPSONGBOX, {40, 80}},
      {"RV list every 10", obj::RAVENFELLLIST, {40, 50, 60, 70, 80}},
      {"Tessaro list every 10", obj::TESSAROLIST, {40, 50, 60, 70, 80}},
  };
  for (const Case& k : cases) {
    SoundTestRun r;
    // Placed before the first step, so that A is held on the button from frame 1 on.
    r.put_cursor_on(k.button);
    std::vector<int> acted;
    // 85 frames take in the act at frame 80 and stop short of the next ones, at 90 or 120.
    for (int f = 1; f <= 85; ++f) {
      r.step(hold_a);
      // Either sign counts as an act, because the buttons differ: PLAY asks for a song and stops
      // nothing, while NEXT stops everything and plays nothing.
      if (r.stopped_all_in_last() || !r.played_in_last().empty()) acted.push_back(f);
    }
    EXPECT_EQ(acted, k.acts) << k.what;
  }
}

TEST(SoundTest, NextAndPreviousWrapAndStopAllWithoutStartingTheSong) {
  SoundTestRun r;
  r.open();
  r.press(obj::PREVSONGBOX);
  EXPECT_EQ(r.g().musik, 32);
  EXPECT_EQ(r.title(), "FOR THE DEAD");
  // Waits out the 40 frames for which PREVIOUS shuts the latch; without this the next press would
  // do nothing.
  r.steps(40);
  r.put_cursor_on(obj::NEXTSONGBOX);
  r.step(hold_a);
  EXPECT_EQ(r.g().musik, 0) << "32 wraps to 0";
  EXPECT_TRUE(r.stopped_all_in_last());
  EXPECT_TRUE(r.played_in_last().empty()) << "NEXT does not start the song";
}

TEST(SoundTest, StopThenNextTwiceThenPlayPlaysTheSongTwoRowsOnAndShowsItsTitle) {
  SoundTestRun r;
  r.open();
  r.press(obj::STOPSONGBOX);
  EXPECT_EQ(r.g().playmusik, 0);
  EXPECT_EQ(r.title(), "") << "the title hides after STOP";
  // Two presses lead from row 0 to row 2, the song expected from PLAY below. Each waits 40 frames
  // first, as STOP and NEXT both shut the latch that long.
  for (int k = 0; k < 2; ++k) {
    r.steps(40);
    r.press(obj::NEXTSONGBOX);
    EXPECT_EQ(r.title(), "") << "a new number is not shown while hidden";
  }
  r.steps(40);
  r.put_cursor_on(obj::PLAYSONGBOX);
  r.step(hold_a);
  EXPECT_EQ(r.played_in_last(), std::vector<std::string>{"amazonia"});
  EXPECT_FALSE(r.stopped_all_in_last());
  EXPECT_EQ(r.g().playmusik, 1);
  // The title is looked for one frame after the press that set playmusik back to 1.
  r.step();
  EXPECT_EQ(r.title(), "AMAZONIA");
}

TEST(SoundTest, PlayTwiceTenFramesApartPlaysTheSongAgainWithNothingStopped) {
  SoundTestRun r;
  r.open();
  r.put_cursor_on(obj::PLAYSONGBOX);
  std::vector<std::string> played;
  // Eleven frames with A held hold two acts, the first and the eleventh, as PLAY shuts the latch
  // for 10.
  for (int f = 0; f < 11; ++f) {
    r.step(hold_a);
    for (const SoundRequest& q : r.last()) {
      EXPECT_NE(q.op, SoundOp::StopAll);
      EXPECT_NE(q.op, SoundOp::Stop);
      EXPECT_NE(q.op, SoundOp::Loop) << "never looped";
      if (q.op == SoundOp::Play) played.push_back(q.name);
    }
  }
  EXPECT_EQ(played, (std::vector<std::string>{"darkwaters", "darkwaters"}));
}

TEST(SoundTest, AListButtonStopsAllTintsBothButtonsAndPlayThenTakesThatList) {
  struct Case {
    int button;
    double list;
    const char* sound;
    int chosen, other;
    const char* song;
  };
  const Case cases[] = {
      {obj::RAVENFELLLIST, 0, "STARS", obj::RAVENFELLLIST, obj::TESSAROLIST, "darkwatersrv"},
      {obj::TESSAROLIST, 1, "MAGICDOWN", obj::TESSAROLIST, obj::RAVENFELLLIST, "darkwaters"},
  };
  for (const Case& k : cases) {
    // Starts on the opposite list, so that the button has something to change.
    SoundTestRun r(1 - k.list);
    r.open();
    // Odd values on the button not chosen, so the checks below show that its tint and alpha are
    // written too, not just left at their defaults.
    r.w().first(k.other)->image_blend = 0x123456;
    r.w().first(k.other)->image_alpha = 0.3;
    r.put_cursor_on(k.button);
    r.step(hold_a);
    EXPECT_TRUE(r.stopped_all_in_last());
    EXPECT_EQ(r.played_in_last(), std::vector<std::string>{k.sound});
    EXPECT_EQ(r.g().listrvortessaro, k.list);
    EXPECT_EQ(r.w().first(k.chosen)->image_blend, 255);
    EXPECT_EQ(r.w().first(k.other)->image_blend, 0xFFFFFF);
    EXPECT_EQ(r.w().first(k.chosen)->image_alpha, 1);
    EXPECT_EQ(r.w().first(k.other)->image_alpha, 1);
    r.step();
    r.steps(10);
    r.press(obj::PLAYSONGBOX);
    // The press took two frames, so the one in which PLAY acted is the last but one.
    EXPECT_EQ(r.frames[r.frames.size() - 2].front().name, k.song);
  }
}

TEST(SoundTest, AtMostOneButtonActsInAFrame) {
  SoundTestRun r;
  r.open();
  // PLAY laid over NEXT: the cursor touches both at once.
  Instance& play = *r.w().first(obj::PLAYSONGBOX);
  // PLAY is moved onto NEXT's position and synced, so one cursor position touches both.
  Instance& next = *r.w().first(obj::NEXTSONGBOX);
  play.x = next.x;
  play.y = next.y;
  r.w().sync(play);
  r.put_cursor_on(obj::NEXTSONGBOX);
  r.step(hold_a);
  const bool played = !r.played_in_last().empty();
  const bool stepped = r.g().musik == 1;
  // Unequal flags mean one acted and the other did not. The check fails when both act and also
  // when neither does.
  EXPECT_NE(played, stepped) << "exactly one of the two acted";
}

TEST(SoundTest, TheExitGoesToTheTitleStoppingNothingAndLeavingTheLatch) {
  SoundTestRun r;
  r.put_cursor_on(obj::EXITMUSANDSOUNDOBJ);
  // A is held from the first frame. After 38 frames the latch is still shut, and the two further
  // steps reach frame 40, where it opens and the exit acts.
  r.steps(38, hold_a);
  EXPECT_EQ(r.w().scene(), "SOUNDTEST") << "inert while the latch is shut";
  r.steps(2, hold_a);
  EXPECT_EQ(r.w().scene(), "INTRO");
  EXPECT_EQ(r.g().pressa, 1);
  EXPECT_FALSE(r.stopped_all_in_last());
}

TEST(SoundTest, TheChosenListOutlivesTheScreenWhichReopensUntintedOnTheFirstSong) {
  SoundTestRun r;
  r.open();
  // Moves the song number off 0, so that its return to 0 after reopening can be seen.
  r.press(obj::NEXTSONGBOX);
  r.steps(40);
  r.press(obj::RAVENFELLLIST);
  r.steps(10);
  r.put_cursor_on(obj::EXITMUSANDSOUNDOBJ);
  r.step(hold_a);
  ASSERT_EQ(r.w().scene(), "INTRO");
  r.w().goto_scene("SOUNDTEST");
  r.step();
  EXPECT_EQ(r.g().listrvortessaro, 0);
  EXPECT_EQ(r.g().musik, 0);
  EXPECT_EQ(r.w().first(obj::RAVENFELLLIST)->image_blend, 0xFFFFFF);
  EXPECT_EQ(r.w().first(obj::TESSAROLIST)->image_blend, 0xFFFFFF);

  // A stage started now plays its song from the RV list.
  r.w().goto_scene("WARHAMMERONE");
  r.step();
  std::vector<std::string> heard;
  // Accepts a song started once or looped. The names are compared whole, so "warhammerrv" does not
  // count as "warhammer".
  for (const SoundRequest& q : r.last())
    if (q.op == SoundOp::Play || q.op == SoundOp::Loop) heard.push_back(q.name);
  EXPECT_NE(std::ranges::find(heard, "warhammerrv"), heard.end());
  EXPECT_EQ(std::ranges::find(heard, "warhammer"), heard.end());
}

TEST(SoundTest, TheTitleIsDrawnWhiteAndCentredAndNothingForRowsWithoutOne) {
  SoundTestRun r;
  r.step();
  const DrawCmd* shown = nullptr;
  // Searches by text alone, unlike title(), so that the font can be checked on its own. The
  // pointer leads into this frame's draw list and is used before the next step.
  for (const DrawCmd& c : r.w().draw.cmds)
    if (r.w().draw.text_of(c) == "DARKWATERS") shown = &c;
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->font, 2);
  EXPECT_EQ(shown->halign, HAlign::Centre);
  EXPECT_EQ(shown->color, 0xFFFFFF);
  // Rows 34 and 35 have sounds but no title, while 40 and -3 lie outside the table. Row 33, past
  // the reach of NEXT, does have a title.
  for (double row : {34.0, 35.0, 40.0, -3.0}) {
    r.g().musik = row;
    r.step();
    EXPECT_EQ(r.title(), "") << row;
  }
  r.g().musik = 33;
  r.step();
  EXPECT_EQ(r.title(), "KINGS PARADISE");
}

}  // namespace
}  // namespace veldra
