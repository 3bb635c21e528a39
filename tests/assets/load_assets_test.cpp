// Loading the asset folders: scene order, timeline times and paths from
// their small text formats, and the shipped assets loading cleanly.
#include <gtest/gtest.h>

#include "app/subsystems.hpp"
#include "assets/load_assets.hpp"
#include "assets/sprite_kit.hpp"

namespace veldra {
namespace {

// Matches any part of a message, so a test can look for a path without fixing the full wording. An
// empty list gives false.
bool has_piece(const std::vector<std::string>& messages, const std::string& piece) {
  for (const auto& m : messages)
    if (m.find(piece) != std::string::npos) return true;
  return false;
}

TEST(LoadAssetsTest, SceneOrderSkipsCommentsBlanksAndRepeats) {
  // A # ends the line wherever it stands, and the spaces and the carriage return around INTRO are
  // trimmed. The second PRESENTS is dropped and the first keeps its place; LOADE counts only from
  // the last line, which needs no newline.
  EXPECT_EQ(read_scene_order("# opening\nPRESENTS   # reset\n\n  INTRO\r\nPRESENTS\n#LOADE\nLOADE"),
            (std::vector<std::string>{"PRESENTS", "INTRO", "LOADE"}));
}

TEST(LoadAssetsTest, TimelineTimes) {
  auto nothing = [](Ctx&) {};
  struct Case {
    std::string text;
    std::vector<double> times;  // of DRIP afterwards
    std::string problem;        // "" = none
  };
  // A faulty line changes nothing: "DRIP 1 two 3" leaves 0, 10, 20 in place, not a half-applied 1.
  // Negative times and nan are refused like words, though nan would pass many number parsers. In
  // the first row the times 5 1 30 come back as 1, 5, 30.
  const std::vector<Case> cases = {
      {"DRIP 5 1 30  # re-timed", {1, 5, 30}, ""},  // moments are kept sorted by time
      {"# nothing\n\n", {0, 10, 20}, ""},
      {"DRIP 1 2", {0, 10, 20}, "has 3 moments but 2 times"},
      {"DRIP 1 two 3", {0, 10, 20}, "'two' is not a time"},
      {"DRIP 1 -2 3", {0, 10, 20}, "'-2' is not a time"},
      {"DRIP 1 nan 3", {0, 10, 20}, "'nan' is not a time"},
      {"DRAIN 1 2 3", {0, 10, 20}, "line 1: no timeline is called \"DRAIN\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TimelineTable timelines;
    timelines.define(13, "DRIP");
    // Each case starts again from three moments at 0, 10 and 20, so a text must give exactly three
    // times to re-time DRIP.
    for (double t : {0.0, 10.0, 20.0}) timelines.add_moment(13, t, nothing);
    std::vector<std::string> problems;
    load_timeline_times(timelines, c.text, "timelines/t.txt", problems);
    std::vector<double> times;
    for (const Moment& m : timelines.get(13)->moments) times.push_back(m.time);
    EXPECT_EQ(times, c.times);
    if (c.problem.empty()) {
      // The streamed front() is evaluated only when the check fails, that is, when the list has an
      // entry to show.
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      // One bad line must give exactly one problem. The ASSERT also guards the problems[0] reads
      // that follow.
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find("timelines/t.txt"), std::string::npos);
      EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
  }
}

TEST(LoadAssetsTest, Paths) {
  PathTable paths;
  std::vector<std::string> problems;
  // The two paths cover what may be left out: swoop states index 0, which matches its place, while
  // loop gives neither index nor closed and takes the next place, 1. A point is x, y and an
  // optional speed.
  load_paths(paths, R"({"paths": [
      {"name": "swoop", "index": 0, "closed": true, "points": [[0, 0, 100], [50, 20, 50], [100, 0]]},
      {"name": "loop", "points": [[1, 2]]}]})",
             "paths/p.json", problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_EQ(paths.all().size(), 2u);
  const PathDef* swoop = paths.get(0);
  ASSERT_TRUE(swoop);
  EXPECT_TRUE(swoop->closed);
  ASSERT_EQ(swoop->points.size(), 3u);
  EXPECT_EQ(swoop->points[1].x, 50);
  EXPECT_EQ(swoop->points[1].speed, 50);
  EXPECT_EQ(swoop->points[2].speed, 100);  // speed factor defaults to 100 %
  EXPECT_EQ(paths.index_of("loop"), 1);

  // Most rows use a bare list at the top where the good text wraps it in an object under "paths";
  // their complaints are about the entries, so both shapes are read. The value 1e300 is a valid
  // JSON number, yet too large for a coordinate. In the last row the path asks for index 3 but
  // would land at 0, the first place in an empty table.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"[1", "not valid JSON"},
      {R"({"paths": 4})", "must be a list"},
      {R"([{"points": [[0, 0]]}])", "needs a name"},
      {R"([{"name": "a"}])", "needs a list of points"},
      {R"([{"name": "a", "points": [[0]]}])", "each point"},
      {R"([{"name": "a", "points": [[0, "up"]]}])", "y must be a number"},
      {R"([{"name": "a", "points": [[0, 1e300]]}])", "out of range"},
      {R"([{"name": "a", "closed": "yes", "points": [[0, 0]]}])", "closed must be"},
      {R"([{"name": "a", "index": 3, "points": [[0, 0]]}])", "meant to be path 3 but would be path 0"},
  };
  for (const auto& [text, piece] : bad) {
    SCOPED_TRACE(text);
    // A fresh table for each text lets the final check show that a refused path is not added, and
    // makes 0 the next free place for the index row.
    PathTable fresh;
    std::vector<std::string> errs;
    load_paths(fresh, text, "paths/p.json", errs);
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_NE(errs[0].find("paths/p.json"), std::string::npos);
    EXPECT_NE(errs[0].find(piece), std::string::npos) << errs[0];
    EXPECT_TRUE(fresh.all().empty());
  }
}

TEST(LoadAssetsTest, MissingFolderIsAProblem) {
  Assets assets;
  std::vector<std::string> problems;
  // The missing folder has to come back as an entry in problems that names it; the call itself
  // must return normally.
  load_assets(assets, "/nonexistent/assets", problems);
  EXPECT_TRUE(has_piece(problems, "/nonexistent/assets"));
}

// The real game: every subsystem installed, then the shipped assets.
TEST(ShippedAssetsTest, LoadWithoutProblems) {
  Assets assets;
  install_all(assets);
  // The types are installed and finalized before the assets are loaded, so the load runs against
  // the complete set of types.
  assets.types.finalize();
  std::vector<std::string> problems;
  SpriteKit kit;
  load_assets(assets, VELDRA_SOURCE_ASSETS, problems, &kit);
  // Each problem becomes a failure of its own and the test goes on, so one run lists them all.
  for (const auto& p : problems) ADD_FAILURE() << p;

  const SceneDef* test = assets.scenes.find("TESTSTAGE");
  ASSERT_TRUE(test);
  EXPECT_EQ(test->width, 1280);
  EXPECT_TRUE(test->views_enabled);
  EXPECT_EQ(test->views[0].follow, 1667);
  // The development scenes close the order, the boss sequences' after the test stage.
  EXPECT_EQ(assets.scenes.position("TESTSTAGE"), static_cast<int>(assets.scenes.order().size()) - 2);
  EXPECT_EQ(assets.scenes.position("BOSSSEQUENCES"), static_cast<int>(assets.scenes.order().size()) - 1);
  EXPECT_GT(kit.size(), 0u);
  // A sprite in the table beyond those of the kit would make the sizes differ.
  EXPECT_EQ(assets.sprites.size(), kit.size());
}

// Every shipped recipe draws something, and the sprites the game names exist.
TEST(ShippedAssetsTest, RecipesDrawTheNamedSprites) {
  // Only the art folder is loaded here, without types or scenes, so the checks below concern the
  // recipes alone.
  SpriteKit kit;
  std::vector<std::string> problems;
  kit.load(std::string(VELDRA_SOURCE_ASSETS) + "/art", problems);
  for (const auto& p : problems) ADD_FAILURE() << p;

  for (const std::string& name : kit.names()) {
    SCOPED_TRACE(name);
    const SpriteImage* img = kit.image(name);
    ASSERT_TRUE(img);
    // Every frame is checked by itself, so one empty picture in an otherwise drawn animation still
    // fails, and the message gives its number.
    for (int f = 0; f < img->frames; ++f) {
      bool drawn = false;
      // Both loops stop at the first pixel whose low eight bits are not zero; one such pixel is
      // enough for the frame to count as drawn.
      for (int y = 0; y < img->height && !drawn; ++y)
        for (int x = 0; x < img->width && !drawn; ++x) drawn = (*img->pixel(f, x, y) & 255) != 0;
      EXPECT_TRUE(drawn) << "frame " << f << " is empty";
    }
  }
  const char* named[] = {
      "mercilessR", "mercilessL", "mercilesswalkR", "mercilesswalkL", "mercilessflipR", "mercilessflipL",
      "mercilessclimb", "mercilessshootR", "mercilessshootL", "mercilessslashR", "mercilessslashL",
      "mercilessRAlt", "mercilessLAlt", "mercilessRwalkalt", "mercilessLwalkalt", "mercilessaltflipR",
      "mercilessaltflipL", "mercilessaltclimb", "mercilessshootRalt", "mercilessshootLalt",
      "mercilessaltslashR", "mercilessaltslashL", "phoenixballR", "phoenixballL",
      "mainfloor", "mainfloorsolid", "ledgefloor", "movingfloor", "hmovlightfloor", "raft", "springpad",
      "climbzone", "waterzone", "redwaterzone", "turnmark", "zonemask", "purplefloorone", "bigreenyfloortwo",
      "turtlegodR", "turtlegodL", "moondinoR", "moondinoL", "aquayelloR", "aquayellowL", "darkdruid",
      "coinone", "cointen", "coinfifty", "coinhundred", "cointwohundred", "healthfull", "extralifeitem",
      "continueitem", "pointshundreditem", "pointsfivehundreditem", "pointsthousanditem",
      "hudcoin", "hudhealth", "flagred", "flagblac", "backdropforest",
      "mercbattleR", "mercbattleL", "mercbattlewalkR", "mercbattlewalkL", "mercbattlejumpR", "mercbattlejumpL",
      "mercbattleswingR", "batprop", "icebreak", "ALLBLOCK", "watersplash", "bloodsplash",
  };
  // EXPECT rather than ASSERT, so all the missing names are reported in one run.
  for (const char* name : named) EXPECT_TRUE(kit.has(name)) << name;
  // The left and right twins are one another's mirror images.
  const SpriteImage* r = kit.image("mercilessR");
  const SpriteImage* l = kit.image("mercilessL");
  ASSERT_TRUE(r && l);
  // Column x on the right must equal column width - 1 - x on the left: in a picture 32 wide,
  // column 0 is compared with 31 and column 5 with 26. The ASSERT ends the test at the first
  // differing pixel instead of reporting each one.
  for (int y = 0; y < r->height; ++y)
    for (int x = 0; x < r->width; ++x) ASSERT_EQ(*r->pixel(0, x, y), *l->pixel(0, r->width - 1 - x, y));
  EXPECT_EQ(kit.image("hudhealth")->frames, 4);  // one picture per health threshold
  EXPECT_EQ(kit.image("ALLBLOCK")->frames, 8);   // one symbol a frame
  // A frame count below 15 would leave some of those starting frames without a picture.
  EXPECT_EQ(kit.image("darkdruid")->frames, 15);  // started on a random frame 0 to 14
}

}  // namespace
}  // namespace veldra
