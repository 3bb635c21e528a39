// The settings file: good, bad and missing files, and when it is written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/settings.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;

// Checks settings on two levels: the JSON text alone, through parse_settings and settings_to_json,
// and then the file on disk, through SettingsFile. The file tests follow one path: load fills the
// settings and a list of problems, the test may change a setting, and save_if_changed decides
// whether to write. What load found matters to that decision, since a file that gave problems is
// kept as it is. The fixture gives the tests a folder path of their own and raw access to the
// file's text.
struct Case {
  std::string name;
  std::string json;
  bool problems;  // expect at least one message
  // A predicate rather than a whole Settings, so a row can check one field or compare everything
  // with the defaults.
  std::function<bool(const Settings&)> expect;
};

// A bad value costs only its own field: it gets the default and a message, and the rest still
// apply. So scale 99 becomes 0, a volume of 50.5 becomes 100 and a logic rate of 1e9 becomes 30.
TEST(PlatformSettings, ParsesGoodAndBadValues) {
  const std::vector<Case> cases = {
      {"empty object gives the defaults", "{}", false, [](const Settings& s) { return s == Settings{}; }},
      {"every field",
       R"({"controls":{"up":"w","down":"s","left":"a","right":"d","a":"space","b":"j","x":"k","pause":"escape"},
           "scale":3,"fullscreen":true,"music_volume":40,"effects_volume":0,"logic_rate":60})",
       false,
       [](const Settings& s) {
         const KeyControls& c = s.controls;
         return c.up == Key::W && c.down == Key::S && c.left == Key::A && c.right == Key::D && c.a == Key::Space &&
                c.b == Key::J && c.x == Key::K && c.pause == Key::Escape && s.scale == 3 && s.fullscreen &&
                s.music_volume == 40 && s.effects_volume == 0 && s.logic_rate == 60;
       }},
      {"key names are case-blind and take the usual aliases", R"({"controls":{"a":"Return","pause":"ESC"}})", false,
       [](const Settings& s) { return s.controls.a == Key::Enter && s.controls.pause == Key::Escape; }},
      {"not JSON", "{controls: z", true, [](const Settings& s) { return s == Settings{}; }},
      {"not an object", "[1,2]", true, [](const Settings& s) { return s == Settings{}; }},
      {"unknown key name keeps that control's default, the rest apply",
       R"({"controls":{"a":"banana","b":"q"}})", true,
       [](const Settings& s) { return s.controls.a == Key::Z && s.controls.b == Key::Q; }},
      {"unknown control", R"({"controls":{"jump":"z"}})", true, [](const Settings& s) { return s == Settings{}; }},
      {"controls not an object", R"({"controls":"wasd"})", true, [](const Settings& s) { return s == Settings{}; }},
      {"scale out of range", R"({"scale":99})", true, [](const Settings& s) { return s.scale == 0; }},
      {"volume not whole", R"({"music_volume":50.5})", true, [](const Settings& s) { return s.music_volume == 100; }},
      {"volume as text", R"({"effects_volume":"loud"})", true,
       [](const Settings& s) { return s.effects_volume == 100; }},
      {"logic rate too low", R"({"logic_rate":0})", true, [](const Settings& s) { return s.logic_rate == 30; }},
      {"logic rate too high", R"({"logic_rate":1e9})", true, [](const Settings& s) { return s.logic_rate == 30; }},
      {"fullscreen not a bool", R"({"fullscreen":1})", true, [](const Settings& s) { return !s.fullscreen; }},
      {"unknown setting", R"({"colour":"red","scale":2})", true, [](const Settings& s) { return s.scale == 2; }},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so that a message from one case cannot count for the next.
    std::vector<std::string> problems;
    Settings s = parse_settings(c.json, problems);
    EXPECT_EQ(!problems.empty(), c.problems) << c.name;
    EXPECT_TRUE(c.expect(s)) << c.name;
  }
}

// The changed fields hold values other than their defaults, such as volume 7 against 100 and rate
// 50 against 30, so a field lost in writing would come back different and break the equality.
TEST(PlatformSettings, WrittenTextReadsBackTheSame) {
  Settings s;
  s.controls.pause = Key::P;
  s.controls.x = Key::Shift;
  s.scale = 2;
  s.fullscreen = true;
  s.music_volume = 7;
  s.logic_rate = 50;
  std::vector<std::string> problems;
  EXPECT_EQ(parse_settings(settings_to_json(s), problems), s);
  EXPECT_TRUE(problems.empty());
}

class PlatformSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("veldra_settings_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier run that died before TearDown may have left a folder with the same name.
    fs::remove_all(dir);
    path = (dir / "settings.json").string();  // the folder does not exist yet
  }
  void TearDown() override { fs::remove_all(dir); }
  // Gives the file's exact text, or an empty string if it cannot be opened.
  std::string read() {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const std::string& text) {
    fs::create_directories(dir);
    // The stream is a temporary, closed at the end of this statement, so a load that follows sees
    // the whole text.
    std::ofstream(path) << text;
  }
  fs::path dir;
  std::string path;
};

TEST_F(PlatformSettingsFile, MissingFileGivesDefaultsAndIsWrittenOnce) {
  std::vector<std::string> problems;
  SettingsFile f = SettingsFile::load(path, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(f.settings, Settings{});
  std::string error;
  // The settings still equal the defaults here, yet the save must write, because there was no
  // file. It also has to create the folder.
  ASSERT_TRUE(f.save_if_changed(error)) << error;
  EXPECT_EQ(read(), settings_to_json(Settings{}));
  // Any second name in the folder, such as a temporary file from the save, fails here.
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "settings.json") << "left behind";
}

// Two copies of the game on one data folder: every write lands whole, none
// fails because the other is writing at the same moment.
TEST_F(PlatformSettingsFile, CopiesWritingAtOnceAllSucceed) {
  write("{}");
  std::vector<std::thread> copies;
  std::atomic<int> failures{0};
  // Four threads of 25 rounds make 100 saves to the same path.
  for (int copy = 0; copy < 4; ++copy)
    copies.emplace_back([&, copy] {
      for (int n = 0; n < 25; ++n) {
        std::vector<std::string> problems;
        SettingsFile f = SettingsFile::load(path, problems);
        // The remainder is taken before the 1 is added, so the value stays within 1 to kMaxScale
        // and can never equal the -1 below.
        f.settings.scale = 1 + (copy + n) % kMaxScale;
        f.saved.scale = -1;  // always a change to write
        std::string error;
        if (!f.save_if_changed(error)) ++failures;
      }
    });
  for (auto& t : copies) t.join();
  EXPECT_EQ(failures, 0);
  std::vector<std::string> problems;
  // Read after every thread has joined. A file left half written would show up as a problem here.
  SettingsFile::load(path, problems);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// A pipe where the file should be neither blocks the start nor is replaced.
TEST_F(PlatformSettingsFile, APipeInsteadOfTheFileIsLeftAlone) {
  fs::create_directories(dir);
  // Opening a pipe for reading normally waits for a writer, and there is none, so a load that
  // simply opened the path would hang the test.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  std::vector<std::string> problems;
  SettingsFile f = SettingsFile::load(path, problems);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("not a regular file"), std::string::npos) << problems[0];
  f.settings.scale = 2;
  std::string error;
  // Leaving the pipe alone counts as success, even with a changed setting that was not stored.
  EXPECT_TRUE(f.save_if_changed(error));
  EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
}

TEST_F(PlatformSettingsFile, GoodFileIsRewrittenOnlyWhenSomethingChanges) {
  write(R"({"scale": 2})");  // the player's own layout
  std::vector<std::string> problems;
  SettingsFile f = SettingsFile::load(path, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(f.settings.scale, 2);
  std::string error;
  ASSERT_TRUE(f.save_if_changed(error));
  // The text is compared byte for byte. A rewrite would show even if it kept the same scale.
  EXPECT_EQ(read(), R"({"scale": 2})");  // untouched
  f.settings.fullscreen = true;
  ASSERT_TRUE(f.save_if_changed(error));
  problems.clear();
  SettingsFile again = SettingsFile::load(path, problems);
  EXPECT_TRUE(again.settings.fullscreen);
  // The save writes the loaded values together with the change, so the scale from the player's
  // file survives.
  EXPECT_EQ(again.settings.scale, 2);
}

TEST_F(PlatformSettingsFile, BadFileGetsDefaultsAndIsNeverOverwritten) {
  // Text that is no JSON, valid JSON with a wrong type for one key, and 71,680 spaces holding no
  // value at all.
  const std::vector<std::string> bad = {"not json at all", R"({"scale": "huge"})", std::string(70 * 1024, ' ')};
  for (const std::string& text : bad) {
    write(text);
    std::vector<std::string> problems;
    SettingsFile f = SettingsFile::load(path, problems);
    EXPECT_FALSE(problems.empty());
    EXPECT_EQ(f.settings.scale, 0);
    f.settings.fullscreen = true;  // a change in the game
    std::string error;
    // True here means there was no write error, not that the change was stored; the next check
    // shows the old text still in place.
    EXPECT_TRUE(f.save_if_changed(error));
    EXPECT_EQ(read(), text);  // the player's file is kept as it was
  }
}

// An empty path is what data_folder leads to when it finds no folder. Saving then succeeds without
// a file, and the change lives on in memory.
TEST_F(PlatformSettingsFile, NoDataFolderMeansNoFile) {
  std::vector<std::string> problems;
  SettingsFile f = SettingsFile::load("", problems);
  f.settings.scale = 3;
  std::string error;
  EXPECT_TRUE(f.save_if_changed(error));
  EXPECT_EQ(f.settings.scale, 3);
}

}  // namespace
}  // namespace veldra
