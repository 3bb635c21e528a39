// The story scenes: each controller's timer and where it goes, the
// prologue's run and the title's stancer, the shaman's panels, the river's
// one-shot trigger, the skippable scene timer, the darkness scroll, the
// future city's sabre and the gods scene with its words and doves.
#include <gtest/gtest.h>

#include "story_world.hpp"
#include "world/cutscene_rows.hpp"
#include "world/story_cutscenes.hpp"

namespace veldra {
namespace {

using test::placed;
using test::StoryRun;

// Drives the story scenes through StoryRun, which builds a world on the shared story assets,
// applies an optional change to the game state, starts the scene and then advances it one frame
// per step. A test reads the scene name, the flags, the instances and the current frame's sound
// requests between steps, so many checks sit exactly one frame before and one frame after an
// event. Where a controller has to be seen alone, a small scene is added first, and this must come
// before the StoryRun that starts it. The assets are one static object, so an added scene stays
// there for later tests in the same process.
struct Timing {
  const char* what;
  const char* scene;  // a shipped scene, or a room made for the case
  int frames;         // the step whose end changes the scene
  const char* next;
};

// The controller is the one instance placed in the room, so when the scene changes, no player or
// neighbour placed there can have caused it.
void add_room(const char* name, const char* controller) { test::add_scene(test::story_assets(), name, {placed(controller, 0, 0)}); }

// Measures each timer as the number of the step after which the scene name differs. The count
// starts at 1, so 600 means that 599 steps still leave the first prologue room in place.
TEST(StoryTimings, EachControllerGoesOnWhenItsTimerRunsOut) {
  add_room("STORYSTANCER", "INTROSTANCER");
  add_room("STORYTIMER", "TIMER2NEXT");
  add_room("STORYFREAK", "BIGFREAKK");
  add_room("STORYRIVER", "RIVERCTSCNCNTRL");
  add_room("STORYGODWORDS", "WORDSCUTGODS");
  const Timing cases[] = {
      {"first prologue room", "PROLOGUEONE", 600, "PROLOGUETWO"},
      {"second prologue room", "PROLOGUETWO", 400, "PROLOGUETHREE"},
      {"third prologue room", "PROLOGUETHREE", 400, "PROLOGUEFOUR"},
      {"last prologue room, back to the title", "PROLOGUEFOUR", 560, "INTRO"},
      {"the stancer while the attract sequence runs", "STORYSTANCER", 400, "EPICLOGUE"},
      {"the scene timer", "STORYTIMER", 1200, "INDUSTRIALLIGHTTWO"},
      {"the river's monster", "STORYFREAK", 300, "RIVEROFDEATHONE"},
      {"the river's controller", "STORYRIVER", 100, "RIVEROFDEATHONE"},
      {"the shaman's panels", "WARHAMMERCUTSCENE", 800, "LANDSOFVELDRA"},
      {"the darkness scroll", "DARKNESSCUTSCENE", 800, "LANDSOFVELDRA"},
      {"the gods' words", "STORYGODWORDS", 800, "LANDSOFVELDRA"},
  };
  for (const Timing& c : cases) {
    SCOPED_TRACE(c.what);
    // The flag matters to the stancer's case, since with epiclogue at 0 the title stays where it
    // is. Setting it for the whole table keeps one setup for all rows.
    StoryRun t(c.scene, [](GameState& g) { g.epiclogue = 1; });
    // The five spare frames let a slightly late controller report its real frame: one that needs
    // 603 instead of 600 shows 603. Beyond the limit the result is -1.
    EXPECT_EQ(t.run_until_scene_changes(c.frames + 5), c.frames);
    EXPECT_EQ(t.w.scene(), c.next);
  }
}

// The whole prologue: 1960 frames from the first room to the title, the
// tremor from the chosen list, the title song stopped, the warrior index 1.
TEST(StoryPrologue, RunsItsFourRoomsBackToTheTitle) {
  struct List {
    double list;
    const char* tremor;
  };
  // Both values of the list are run because each has its own tremor: 1 plays "tremor", 0 plays
  // "tremorrv", and the other sound must stay silent.
  for (const List& l : {List{1, "tremor"}, List{0, "tremorrv"}}) {
    StoryRun t("PROLOGUEONE", [&](GameState& g) {
      g.listrvortessaro = l.list;
      // Starts from a value other than 1, so that reading 1 below proves the room wrote it.
      g.pone = 7;
    });
    // No step has run yet, so these are the requests made while the scene started. They must be
    // read here, because heard looks at the current frame's sounds and not at earlier ones.
    EXPECT_TRUE(t.heard(SoundOp::Stop, kTitleSongNumber));
    EXPECT_TRUE(t.heard(SoundOp::Play, l.tremor));
    EXPECT_FALSE(t.heard(SoundOp::Play, l.list == 1 ? "tremorrv" : "tremor"));
    EXPECT_EQ(t.w.g.pone, 1);
    // Frames counted from the start of the prologue, not from each room: 600, then 600 + 400 =
    // 1000, 1000 + 400 = 1400 and 1400 + 560 = 1960.
    const std::pair<int, const char*> stops[] = {{600, "PROLOGUETWO"}, {1000, "PROLOGUETHREE"}, {1400, "PROLOGUEFOUR"},
                                                 {1960, "INTRO"}};
    int at = 0;
    for (const auto& [frame, scene] : stops) {
      // Runs the distance from the previous stop, for example 1000 - 600 = 400 frames for the
      // second room.
      t.run(frame - at);
      at = frame;
      EXPECT_EQ(t.w.scene(), scene) << frame;
    }
    EXPECT_EQ(t.w.g.pone, 1) << "until the warrior select sets another";
  }
}

// The figures of the dark riders stand still on their first frame.
TEST(StoryPrologue, TheRidersStandStill) {
  StoryRun t("PROLOGUETWO");
  // Thirty frames give a running animation time to leave frame 0, which a check right after the
  // start could not show.
  t.run(30);
  for (const char* figure : {"PRLGSTEER", "PRLGSTEERB"}) {
    const Instance* f = t.first(figure);
    ASSERT_NE(f, nullptr) << figure;
    EXPECT_EQ(f->image_index, 0) << figure;
    EXPECT_EQ(f->image_speed, 0) << figure;
  }
}

struct StancerCase {
  const char* what;
  double epiclogue;
  test::Hold press;  // held once, at frame 50
  const char* scene_after;
  double epiclogue_after;
};

// Both outcomes are checked by scene and by flag: the key has to leave epiclogue at 0 as well as
// keep the title, while pad and joystick buttons change neither the flag nor the way to the
// epilogue.
TEST(StoryStancer, OnlyAKeyKeepsTheTitleFromTheEpilogue) {
  const StancerCase cases[] = {
      {"nothing pressed", 1, {}, "EPICLOGUE", 1},
      {"a key", 1, [](Input& i) { i.keys.held[static_cast<size_t>(Key::Space)] = true; }, "INTRO", 0},
      {"pad button A", 1, [](Input& i) { i.pad[0].button[1] = true; }, "EPICLOGUE", 1},
      {"joystick button 1", 1, [](Input& i) { i.joy.exists = true, i.joy.button[1] = true; }, "EPICLOGUE", 1},
      {"no attract sequence", 0, {}, "INTRO", 0},
  };
  for (const StancerCase& c : cases) {
    SCOPED_TRACE(c.what);
    StoryRun t("INTRO", [&](GameState& g) { g.epiclogue = c.epiclogue; });
    // 49 frames, one frame with the press and 350 more make 400, the very frame on which an
    // undisturbed stancer changes the scene.
    t.run(49);
    t.step(c.press);
    t.run(350);
    EXPECT_EQ(t.w.scene(), c.scene_after);
    EXPECT_EQ(t.w.g.epiclogue, c.epiclogue_after);
  }
}

TEST(StoryTimer2Next, AnyHeldKeyOrJoystickButtonOneCutsItShortFromItsFirstFrame) {
  // Added here as well as in the timing test, so that this test also works when it is run by
  // itself.
  add_room("STORYTIMER", "TIMER2NEXT");
  const test::ButtonCase cuts[] = {
      {"a key", [](Input& i) { i.keys.held[static_cast<size_t>(Key::A)] = true; }},
      {"joystick button 1", [](Input& i) { i.joy.exists = true, i.joy.button[1] = true; }},
  };
  for (const test::ButtonCase& c : cuts) {
    StoryRun t("STORYTIMER");
    // A single step with the input held must be enough, against 1200 frames without it.
    t.step(c.hold);
    EXPECT_EQ(t.w.scene(), "INDUSTRIALLIGHTTWO") << c.what;
  }
  StoryRun pad("STORYTIMER");
  pad.run(10, [](Input& i) { i.pad[0].button[1] = true; });
  EXPECT_EQ(pad.w.scene(), "STORYTIMER") << "a pad button is no key";
}

// Packs the visible background layers into one number, with bit n standing for layer n. Layers 0,
// 1 and 2 together give 1 + 2 + 4 = 7, written 0b00111.
unsigned shown_layers(const World& w) {
  unsigned bits = 0;
  // The flag is widened to unsigned before the shift, so the bits are built in the same type as
  // the result.
  for (int n = 0; n < kBackgroundLayers; ++n) bits |= static_cast<unsigned>(w.backgrounds[static_cast<size_t>(n)].visible) << n;
  return bits;
}

TEST(StoryShaman, OpensTheSecondStageAndShowsItsPanelsInTurn) {
  StoryRun t("WARHAMMERCUTSCENE");
  EXPECT_EQ(t.w.g.towarhammertwo, 1) << "at once, whatever the player does";
  EXPECT_EQ(t.count("PLAYERDUMMY"), 0) << "no body for the scene's checkpoint row to move";
  EXPECT_EQ(shown_layers(t.w), 0b00001u) << "the cave only";
  // Layers 0 and 1 are visible at each of these stops, while layers 2, 3 and 4 take turns: a new
  // panel replaces the one before it instead of covering it.
  const std::pair<int, unsigned> panels[] = {{200, 0b00111}, {400, 0b01011}, {600, 0b10011}};
  int at = 0;
  for (const auto& [frame, layers] : panels) {
    // Stops one frame short of the change. For the panel at 400 this runs 400 - 1 - 200 = 199
    // frames, and the single step below supplies the last one.
    t.run(frame - 1 - at);
    EXPECT_NE(shown_layers(t.w), layers) << "a frame before " << frame;
    t.step();
    at = frame;
    EXPECT_EQ(shown_layers(t.w), layers) << frame;
  }
  // The banner came at 440 and has played in.
  ASSERT_EQ(t.count("WARHAMMERWORDS"), 1);
  const Instance* words = t.first("WARHAMMERWORDS");
  EXPECT_EQ(words->x, t.w.views[0].x);
  EXPECT_EQ(words->y, t.w.views[0].y + 180);
  EXPECT_EQ(words->image_index, story::kWordsHammerLastFrame);
  EXPECT_EQ(words->image_speed, 0);
  // With at left at 600 by the loop, this runs 199 frames to frame 799, where the scene must still
  // be the shaman's.
  t.run(800 - at - 1);
  EXPECT_EQ(t.w.scene(), "WARHAMMERCUTSCENE");
  t.step();
  EXPECT_EQ(t.w.scene(), "LANDSOFVELDRA");
}

// Pins the exact frame of creation, which the panel test cannot do, as it first looks for the
// banner at frame 600.
TEST(StoryShaman, TheBannerComesAt440) {
  StoryRun t("WARHAMMERCUTSCENE");
  t.run(439);
  EXPECT_EQ(t.count("WARHAMMERWORDS"), 0);
  t.step();
  EXPECT_EQ(t.count("WARHAMMERWORDS"), 1);
}

TEST(StoryBanners, EveryBannerHasTheFrameItHolds) {
  const std::pair<const char*, int> banners[] = {{"wordsohammer", story::kWordsHammerLastFrame},
                                                 {"wordsofuture", story::kWordsFutureLastFrame},
                                                 {"wordsgods", story::kWordsGodsLastFrame}};
  SpriteTable& sprites = test::story_assets().sprites;
  for (const auto& [name, last] : banners) {
    const SpriteId s = sprites.find(name);
    ASSERT_TRUE(sprites.valid(s)) << name;
    // Image indexes start at 0, so a banner that holds index last needs last + 1 frames. A shipped
    // sprite with another number of frames fails here, before its constant could hold the wrong
    // picture.
    EXPECT_EQ(sprites[s].frames, last + 1) << name;
  }
}

TEST(StoryTriggers, ThePlayerBodysTouchGoesOn) {
  const std::pair<const char*, const char*> cases[] = {{"TORIVERLOGUETWO", "RIVERCUTSCENEB"},
                                                       {"GOTOCUTSHAMANSCENE", "WARHAMMERCUTSCENE"}};
  for (const auto& [trigger, next] : cases) {
    // The trigger's name goes into the room's name, so the two cases get separate scenes in the
    // shared assets.
    const std::string room = std::string("STORY") + trigger;
    test::add_scene(test::story_assets(), room,
                    {placed("MAINFLOORSOLID", 0, 400, 20, 1), placed("PLAYERDUMMY", 300, 400), placed(trigger, 290, 300)});
    StoryRun t(room);
    // The body already overlaps the trigger where it is placed, so the first step is enough for
    // the touch.
    t.step();
    EXPECT_EQ(t.w.scene(), next) << trigger;
  }
}

// Standing on two river triggers: one laugh, one controller, then the river.
TEST(StoryRiver, TheStartTriggerFiresOnce) {
  // The triggers stand six units apart, so the body touches both at the start and each has the
  // chance to fire.
  test::add_scene(test::story_assets(), "STORYRIVERSTART",
                  {placed("MAINFLOORSOLID", 0, 400, 20, 1), placed("PLAYERDUMMY", 300, 400),
                   placed("RIVERCNTRLSTART", 290, 300), placed("RIVERCNTRLSTART", 296, 300)});
  StoryRun t("STORYRIVERSTART");
  int laughs = 0;
  for (int i = 0; i < 100; ++i) {
    t.step();
    // Sound requests are visible for the current frame alone, so the laugh has to be looked for
    // after each of the hundred steps.
    laughs += t.heard(SoundOp::Play, "EVILLAUGH");
  }
  EXPECT_EQ(laughs, 1);
  EXPECT_EQ(t.w.scene(), "STORYRIVERSTART");
  // Both triggers must be gone, including the one that did not start the controller, or it could
  // start another on a later frame.
  EXPECT_EQ(t.count("RIVERCNTRLSTART"), 0);
  EXPECT_EQ(t.count("RIVERCTSCNCNTRL"), 1);
  // The first step makes the controller and its timer then takes 100 frames, so the change falls
  // on step 101.
  t.step();
  EXPECT_EQ(t.w.scene(), "RIVEROFDEATHONE") << "100 frames after the touch";
}

TEST(StoryRiver, TheFirstSceneIsAShortWalkToItsTrigger) {
  StoryRun t("RIVERCUTSCENEA");
  int frames = 0;
  // The controller's appearance is the sign that the trigger was touched. The cap keeps a blocked
  // walk from looping forever, and reaching it fails the check below.
  while (t.count("RIVERCTSCNCNTRL") == 0 && frames < 200) {
    t.step([](Input& i) { i.pad[0].right = true; });
    ++frames;
  }
  EXPECT_LT(frames, 200) << "walking right reaches the trigger";
  EXPECT_EQ(t.w.scene(), "RIVERCUTSCENEA");
}

TEST(StoryDarkness, ScrollsUpAndOpensTheKingdom) {
  StoryRun t("DARKNESSCUTSCENE");
  EXPECT_TRUE(t.heard(SoundOp::StopAll, ""));
  EXPECT_TRUE(t.heard(SoundOp::Loop, "ancientstorms"));
  const Instance* scroll = t.first("CUTSCENECNTRL");
  ASSERT_NE(scroll, nullptr);
  const double start_y = scroll->y;
  const Instance* king = t.first("CUTSCNKINGCLIFFS");
  ASSERT_NE(king, nullptr);
  const double king_y = king->y;
  // Stops one frame before the scene's end at 800, while the scroll, the king and the cliffs can
  // still be read through the pointers taken above.
  t.run(799);
  // The y axis points down, so rising subtracts kDarknessRise on each frame. The small tolerance
  // absorbs the rounding of 799 separate additions.
  EXPECT_NEAR(scroll->y, start_y - 799 * kDarknessRise, 1e-6);
  EXPECT_GT(t.w.views[0].y, 0) << "the scene is tall enough for the whole scroll";
  EXPECT_EQ(king->speed(), 0) << "the cliffs stopped at their stopper";
  // A speed of 0 alone would also fit cliffs that never moved, so they must have covered more than
  // 700 frames' worth of rise before stopping.
  EXPECT_LT(king->y, king_y - 700 * kCliffsRise);
  t.w.for_each(t.w.types().number_of("CUTSCNKINCLIFF"), [&](Instance& c) {
    EXPECT_EQ(c.speed(), 0);
    EXPECT_LT(c.y, c.ystart - 700 * kCliffsRise) << "rose with the king";
  });
  // The flag must still be 0 on frame 799: it is set together with the scene change, not on entry.
  EXPECT_EQ(t.w.g.todarkone, 0);
  t.step();
  EXPECT_EQ(t.w.scene(), "LANDSOFVELDRA");
  EXPECT_EQ(t.w.g.todarkone, 1);
  EXPECT_TRUE(t.heard(SoundOp::StopAll, "")) << "at the scene's end";
}

TEST(StoryFutureCity, TheBannerDropsTheSabreThatTakesTheWarriorOn) {
  StoryRun t("CUTSCENEFUTURE");
  EXPECT_TRUE(t.heard(SoundOp::Play, "ROBO"));
  // One frame short of the banner's full time, so the sabre's absence here and its presence after
  // the next step fix the frame of the drop.
  t.run(kFutureWordsFrames - 1);
  EXPECT_EQ(t.count("SENTRYSABRE"), 0);
  const Instance* words = t.first("CITYFUTUREWORDS");
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->y, t.w.views[0].y + 360);
  EXPECT_EQ(words->image_index, story::kWordsFutureLastFrame);
  const Instance* speaker = t.first("SPEAKERSENTRY");
  ASSERT_NE(speaker, nullptr);
  EXPECT_EQ(speaker->x, t.w.views[0].x + 640);
  EXPECT_EQ(speaker->y, t.w.views[0].y + 360);
  t.step();
  const Instance* sabre = t.first("SENTRYSABRE");
  ASSERT_NE(sabre, nullptr);
  // The start coordinates keep the place of creation, so these checks hold even if the sabre has
  // already begun to fall.
  EXPECT_EQ(sabre->xstart, kSabreDropX);
  EXPECT_EQ(sabre->ystart, kSabreDropY);
  // Gives the sabre time to land. Its x must not change on the way down, as the drop is straight.
  t.run(60);
  EXPECT_EQ(sabre->vspeed(), 0) << "it lies on the floor under its drop";
  EXPECT_NEAR(sabre->x, kSabreDropX, 1e-9);
  int frames = 0;
  // Walks right until the flag reports the sabre taken. The flag, not the scene name, ends the
  // loop, because the scene goes on for a while after the touch.
  while (t.w.g.alasentry == 0 && frames < 300) {
    t.step([](Input& i) { i.pad[0].right = true; });
    ++frames;
  }
  EXPECT_EQ(t.w.g.alasentry, 1) << "the warrior walks to the sabre";
  // Counted from the frame of the touch: the scene holds for 240 more, and the limit of 300 leaves
  // room to report a late change.
  EXPECT_EQ(t.run_until_scene_changes(300), 240);
  EXPECT_EQ(t.w.scene(), "LANDSOFVELDRA");
}

// ---- the gods scene ----

TEST(StoryGods, EnteringUnlocksTheGodsWarrior) {
  // No step follows the start, so the flag has to be set by entering the scene.
  StoryRun t("CUTSCENEGODS");
  EXPECT_EQ(t.w.g.alamerk, 1) << "even if the scene is left at once";
}

TEST(StoryGods, TheWalkerStopsOnceAndTheWordsComeAndEndOnTheMap) {
  StoryRun t("CUTSCENEGODS");
  const Instance* walker = t.first("GODSSCENEFOLLOW");
  ASSERT_NE(walker, nullptr);
  int frames = 0;
  // Waits for the words instead of a fixed frame, so the test does not depend on how long the walk
  // and the pause take.
  while (t.count("WORDSCUTGODS") == 0 && frames < 600) {
    t.step();
    ++frames;
  }
  ASSERT_EQ(t.count("WORDSCUTGODS"), 1) << "the words come";
  EXPECT_EQ(walker->speed(), 0);
  const Instance* words = t.first("WORDSCUTGODS");
  EXPECT_EQ(words->x, kGodsWordsX);
  EXPECT_EQ(words->y, kGodsWordsY);
  EXPECT_EQ(t.w.g.todarkwaterstwo, 1);
  EXPECT_FALSE(words->visible);
  // Goes 20 frames past the moment the words are shown, which lets their animation reach the last
  // frame and stop there.
  t.run(kGodsWordsShow + 20);
  EXPECT_TRUE(words->visible);
  EXPECT_EQ(words->image_index, story::kWordsGodsLastFrame);
  EXPECT_EQ(words->image_speed, 0);
  EXPECT_EQ(t.count("WORDSCUTGODS"), 1) << "the stopped walker starts no second pause";
  // The showing and the end are both counted from the words' creation, so the time already run,
  // kGodsWordsShow + 20, is taken off the total.
  EXPECT_EQ(t.run_until_scene_changes(kGodsWordsEnd), kGodsWordsEnd - kGodsWordsShow - 20);
  EXPECT_EQ(t.w.scene(), "LANDSOFVELDRA");
  EXPECT_EQ(t.w.g.todarkwaterstwo, 1);
  EXPECT_EQ(t.w.g.alamerk, 1);
}

TEST(StoryGods, TheDovesFlyLeftAboutTheGodAndAreGoneOnceOut) {
  StoryRun t("CUTSCENEGODS");
  const Instance* god = t.first("CUTMERCGOD");
  ASSERT_NE(god, nullptr);
  ASSERT_EQ(t.count("DOVEFLY"), kDoves);
  // Looks at the doves before the first step, so the positions are the ones they were released at.
  // With y pointing down, the upper bound of the flock is the god's y minus kDoveAbove.
  t.w.for_each(t.w.types().number_of("DOVEFLY"), [&](Instance& d) {
    EXPECT_GE(d.x, 0);
    EXPECT_LE(d.x, kDoveSpan);
    EXPECT_GE(d.y, god->y - kDoveAbove);
    EXPECT_LE(d.y, god->y + kDoveBelow);
    EXPECT_EQ(d.direction(), 180);
    EXPECT_EQ(d.speed(), kDoveSpeed);
  });
  t.run(100);
  EXPECT_EQ(t.count("DOVEFLY"), 0) << "every dove flew out by the left and is gone";
}

// The room holds the releaser and no god, so the band of heights must be laid around the
// releaser's own y of 300.
TEST(StoryGods, WithoutTheGodTheDovesTakeTheReleasersHeight) {
  test::add_scene(test::story_assets(), "STORYDOVES", {placed("GODDOVES", 0, 300)});
  StoryRun t("STORYDOVES");
  ASSERT_EQ(t.count("DOVEFLY"), kDoves);
  t.w.for_each(t.w.types().number_of("DOVEFLY"), [&](Instance& d) {
    EXPECT_GE(d.y, 300 - kDoveAbove);
    EXPECT_LE(d.y, 300 + kDoveBelow);
  });
}

// ---- the epilogue ----

TEST(StoryEpilogue, TheRunnersRunAtAnUnevenPaceAndTheFirstOutEndsTheRun) {
  StoryRun t("EPICLOGUE");
  const Instance* second = t.first("BGOREEPICLOGUE");
  ASSERT_NE(second, nullptr);
  // The id outlives the runner. Once the instance may have been removed the pointer is no longer
  // fit to ask, so the loop looks it up by number.
  const int second_id = second->id;
  int frames = 0;
  while (t.w.scene() == "EPICLOGUE" && frames < 400) {
    t.step();
    ++frames;
    for (const char* runner : {"MRKEPICLOGUE", "BGOREEPICLOGUE"})
      if (const Instance* r = t.first(runner)) {
        EXPECT_GE(r->hspeed(), kRunnerSlowest) << runner;
        // The pace lies in a half-open range: the slowest speed itself may occur, the slowest plus
        // the full spread may not.
        EXPECT_LT(r->hspeed(), kRunnerSlowest + kRunnerSpread) << runner;
      }
    // Leaves the loop when the second runner is out first. If the first runner wins, the scene
    // name changes and the loop ends by its own condition.
    if (t.w.scene() == "EPICLOGUE" && !t.w.find(second_id)) break;
  }
  EXPECT_LT(frames, 400);
  // Whichever way it came out, the second runner never outstays the room.
  while (t.w.scene() == "EPICLOGUE" && frames < 400) {
    t.step();
    ++frames;
  }
  EXPECT_EQ(t.w.scene(), "DEATHROOM");
}

TEST(StoryEpilogue, TheSecondRunnerIsGoneOnceOut) {
  // Placed 40 units from the right edge of a 640-wide room, so 30 frames at a runner's pace take
  // it out.
  test::add_scene(test::story_assets(), "STORYSECONDRUNNER", {placed("BGOREEPICLOGUE", 600, 400)});
  StoryRun t("STORYSECONDRUNNER");
  t.run(30);
  EXPECT_EQ(t.count("BGOREEPICLOGUE"), 0);
  EXPECT_EQ(t.w.scene(), "STORYSECONDRUNNER") << "only the first runner ends the run";
}

// End to end as far as the story goes: the prologue of an idle title, the
// title with its stancer, the epilogue run and the room the slides show in;
// a key on the title keeps it there.
TEST(StoryAttract, FromThePrologueThroughTheTitleToTheEpilogue) {
  StoryRun t("PROLOGUEONE", [](GameState& g) { g.epiclogue = 1; });
  t.run(1960);
  ASSERT_EQ(t.w.scene(), "INTRO");
  ASSERT_EQ(t.count("INTROSTANCER"), 1);
  t.run(400);
  EXPECT_EQ(t.w.scene(), "EPICLOGUE");
  // The run's length varies with the runners' pace, so no exact frame is expected. Above 0 means
  // the scene did change, as a run that hits the limit gives -1.
  EXPECT_GT(t.run_until_scene_changes(400), 0);
  EXPECT_EQ(t.w.scene(), "DEATHROOM");
  EXPECT_EQ(t.w.g.epiclogue, 1) << "the slides' room clears it on its way out";

  StoryRun kept("PROLOGUEONE", [](GameState& g) { g.epiclogue = 1; });
  kept.run(1960 + 100);
  kept.step([](Input& i) { i.keys.held[static_cast<size_t>(Key::Enter)] = true; });
  // The key came on the title's 101st frame, so 400 more go well past the moment the stancer would
  // have acted.
  kept.run(400);
  EXPECT_EQ(kept.w.scene(), "INTRO");
  EXPECT_EQ(kept.w.g.epiclogue, 0);
}

}  // namespace
}  // namespace veldra
