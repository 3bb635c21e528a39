// The continue screen in its shipped room: YES spends a continue for five
// lives and the world map, NO locks the stages again and goes to the title;
// the cursor starts on neither box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "frontend/all_levels_sets.hpp"
#include "frontend/objects.hpp"
#include "support/held_input.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

// Opens the continue screen with chosen stocks. The second player's 2 lives and the score of 12345
// are markers: they differ from the 5 and the 0 that YES writes, so a test can tell whether it
// acted.
struct ContinueRun {
  std::unique_ptr<World> world = std::make_unique<World>(test::shipped_assets());
  World& w() { return *world; }
  explicit ContinueRun(double continues, double lives = 0) {
    w().g.unocontinue = continues;
    w().g.ponelives = lives;
    w().g.ptwolives = 2;
    w().score = 12345;
    w().input.pad[0].connected = true;
    w().start_scene("CONTINUE");
  }
  void step(const test::Hold& hold = {}) { test::step_holding(w(), hold); }
  Instance& cursor() { return *w().first(obj::CONTINUESELECT); }
  // Steers the cursor with the d-pad until it overlaps the box, A held all the way.
  void steer_to(int box, bool right) {
    for (int i = 0; i < 60 && w().scene() == "CONTINUE"; ++i) {
      const bool on_it = w().place_meeting(cursor(), cursor().x, cursor().y, box);
      step([&](Input& in) {
        in.pad[0].button[1] = true;
        if (on_it) return;
        in.pad[0].up = cursor().y > 260;
        (right ? in.pad[0].right : in.pad[0].left) = true;
      });
    }
  }
};

const test::Hold kA = [](Input& i) { i.pad[0].button[1] = true; };

TEST(FrontendContinueScreen, TheCursorStartsOnNeitherBoxSoAHeldFromPlayTakesNothing) {
  ContinueRun r(1);
  // Thirty frames with A down and no direction: had the cursor started on a box, YES would have
  // spent the continue or NO left the screen.
  for (int i = 0; i < 30; ++i) r.step(kA);
  EXPECT_EQ(r.w().scene(), "CONTINUE");
  EXPECT_EQ(r.w().g.unocontinue, 1);
  std::string words;
  // Joins the texts in the order they were drawn, so one comparison checks the words, their order
  // and that there are no others.
  for (const DrawCmd& cmd : r.w().draw.cmds)
    if (!r.w().draw.text_of(cmd).empty()) words += std::string(r.w().draw.text_of(cmd)) + "|";
  EXPECT_EQ(words, "CONTINUE?|CONTINUES: 1|YES|NO|");
}

// The coins, pone and the opened stage are set beforehand to show that YES touches lives, score
// and continues but not the progress.
TEST(FrontendContinueScreen, YesSpendsAContinueForFiveLivesAndTheMap) {
  struct Case {
    double continues;
    const char* scene;
    double continues_after, lives_after, score_after;
  };
  const Case cases[] = {
      {0, "CONTINUE", 0, 0, 12345},  // nothing to spend: nothing happens
      {1, "LANDSOFVELDRA", 0, 5, 0},
      {3, "LANDSOFVELDRA", 2, 5, 0},
  };
  for (const Case& c : cases) {
    ContinueRun r(c.continues);
    r.w().g.coins = 420;
    r.w().g.pone = 7;
    r.w().g.toforestone = 1;
    r.steer_to(obj::CONTINUEYESBOX, false);
    // A stays down for one frame more, in the map if YES was taken. With 3 continues the stock
    // must still be 2 afterwards.
    r.step(kA);
    SCOPED_TRACE(c.continues);
    // With nothing to spend, the cursor must really be on YES; otherwise a steering that missed
    // the box would pass as a refusal.
    if (r.w().scene() == "CONTINUE") {
      EXPECT_TRUE(r.w().place_meeting(r.cursor(), r.cursor().x, r.cursor().y, obj::CONTINUEYESBOX)) << "A held on YES";
    }
    EXPECT_EQ(r.w().scene(), c.scene);
    EXPECT_EQ(r.w().g.unocontinue, c.continues_after) << "one continue, however long A is held";
    EXPECT_EQ(r.w().g.ponelives, c.lives_after);
    // YES gives the second player five lives too; where it does nothing the 2 from the set-up
    // remains.
    EXPECT_EQ(r.w().g.ptwolives, c.lives_after == 5 ? 5 : 2);
    EXPECT_EQ(r.w().score, c.score_after);
    EXPECT_EQ(r.w().g.coins, 420);
    EXPECT_EQ(r.w().g.pone, 7);
    EXPECT_EQ(r.w().g.toforestone, 1) << "progress is kept";
  }
}

// YES spends the single continue, so the stock is 0 when the lives run out in the stage. The game
// then goes to PRESENTS instead of offering the continue screen again.
TEST(FrontendContinueScreen, WithNoContinueLeftTheNextGameOverResetsTheGame) {
  ContinueRun r(1);
  r.steer_to(obj::CONTINUEYESBOX, false);
  ASSERT_EQ(r.w().scene(), "LANDSOFVELDRA");
  r.w().goto_scene("WARHAMMERONE");
  // Lets the change to the stage take place before the lives are taken away, so the loss happens
  // there and not on the map.
  r.step();
  r.w().g.ponelives = 0;  // the five lives lost
  r.step();
  EXPECT_EQ(r.w().scene(), "PRESENTS");
}

TEST(FrontendContinueScreen, NoLocksTheStagesAgainAndGoesToTheTitleKeepingLivesAndContinues) {
  // Lives of -1 are a value that neither YES nor a new game gives, so finding it later proves that
  // NO left it alone.
  ContinueRun r(2, -1);
  GameState& g = r.w().g;
  // Opens the whole on set, then the first stage and the cheat, so that what NO locks can be told
  // from what it leaves.
  for (all_levels::Flag f : all_levels::kOnSet) g.*f = 1;
  g.towarhammerone = 1;
  g.alllev = 1;
  r.steer_to(obj::CONTINUENOBOX, true);
  ASSERT_EQ(r.w().scene(), "INTRO");
  EXPECT_EQ(r.w().score, 0);
  EXPECT_EQ(g.alllev, 0);
  for (all_levels::Flag f : all_levels::kOffSet) EXPECT_EQ(g.*f, 0);
  // The five flags of the on set that the off set lacks, and the first stage, which is in neither.
  for (double GameState::*kept : {&GameState::tosandtombtwo, &GameState::tosandtombthree, &GameState::tosandtombboss,
                                  &GameState::tocoldmoongrassboss, &GameState::igotgods, &GameState::towarhammerone})
    EXPECT_EQ(g.*kept, 1);
  EXPECT_EQ(g.ponelives, -1) << "NO changes no lives";
  EXPECT_EQ(g.ptwolives, 2);
  EXPECT_EQ(g.unocontinue, 2) << "nor the continues";
  EXPECT_FALSE(r.w().exists(obj::CHEATALLLEVOFF)) << "the switch-off ends with the continue screen";
  // A stage opened on the title must stay open in the next frame, which it wouldn't if the
  // switch-off had come along.
  g.toforestone = 1;
  r.step();
  EXPECT_EQ(g.toforestone, 1);
}

// The real game: the last life lost with a continue in stock leads to the
// continue screen, and YES to the world map with five lives.
TEST(FrontendContinueScreen, GameOverWithAContinueOffersItAndYesReturnsToTheMap) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("veldra_continue_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "input.txt") << "1 a=1\n5 up=1 left=1\n";  // A held from the fatal jump on
  // Each call starts the game anew and replays the same input with the same seed, so the run of 24
  // frames passes through the state that the run of 4 ended in. That makes the two dumps a before
  // and an after of one game.
  auto run = [&](int frames) {
    const std::string cmd = std::string(VELDRA_HEADLESS_BIN) +
                            " --headless --scene WARHAMMERONE --set ponelives=1 --set unocontinue=1"
                            " --set healthpone=0 --seed 1 --frames " + std::to_string(frames) +
                            " --input " + (dir / "input.txt").string() + " --dump-state " + (dir / "state.json").string() +
                            " --data-dir " + (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dir / "state.json");
    // With exceptions turned off, a missing or broken dump gives a discarded value instead of a
    // throw; the is_object assertions after each run catch it.
    return nlohmann::json::parse(in, nullptr, false);
  };
  const nlohmann::json asked = run(4);
  ASSERT_TRUE(asked.is_object());
  EXPECT_EQ(asked["scene"], "CONTINUE");
  // From frame 5 on the input steers up and left to YES, so the 24 frames include the way to the
  // box and the change to the map.
  const nlohmann::json taken = run(24);
  ASSERT_TRUE(taken.is_object());
  EXPECT_EQ(taken["scene"], "LANDSOFVELDRA");
  EXPECT_EQ(taken["globals"]["ponelives"], 5);
  EXPECT_EQ(taken["globals"]["unocontinue"], 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace veldra
