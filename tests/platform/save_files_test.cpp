// Save files on disk: names stay inside the save folder, a failed write keeps
// the old file, deletes of missing files are quiet, and the headless program
// saves and loads through --save-at and --load.
#include "platform/save_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/world_snapshot.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class SaveFilesTest : public ::testing::Test {
 protected:
  // The process number and the test's name keep runs side by side apart, and remove_all clears
  // what an earlier process with the same number may have left.
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("veldra-saves-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    folder = (root / "saves").string();
  }
  void TearDown() override { fs::remove_all(root); }
  // Reads in binary so the bytes compare exactly; a file that cannot be opened gives an empty
  // string.
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path root;
  // Only the path is set: SetUp does not create this folder, so tests that need it before a save
  // must make it themselves.
  std::string folder;
};

TEST(SaveFilesNames, OnlyPlainSaveNamesInsideTheFolderAreTaken) {
  struct Case {
    // A std::string and not a char pointer, so the name with a zero byte inside keeps its full 9
    // bytes instead of ending at "nul".
    std::string name;
    bool ok;
  };
  // The long name has 304 bytes, more than the 255 that common file systems allow for one name.
  const Case cases[] = {
      {"kaldorsaveone.sav", true},
      {"gamesaveTWO.sav", true},
      {"my game 2.sav", true},
      {"", false},
      {".sav", false},
      {"../x.sav", false},
      {"a/b.sav", false},
      {"/tmp/x.sav", false},
      {"a\\b.sav", false},
      {"..", false},
      {".hidden.sav", false},
      {"tab\tname.sav", false},
      {"new\nline.sav", false},
      {std::string("nul\0x.sav", 9), false},
      {"kaldorsaveone", false},
      {"save.sav.tmp", false},
      {std::string(300, 'a') + ".sav", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(valid_save_name(c.name, why), c.ok) << "name: " << c.name;
    // A refusal has to explain itself, since the caller passes the reason on; accepted names make
    // no promise about the text.
    if (!c.ok) {
      EXPECT_NE(why.find("refused"), std::string::npos) << why;
    }
  }
}

TEST_F(SaveFilesTest, WriteReadListAndDelete) {
  std::string error, text;
  // The save folder does not exist yet, so the first write has to create it; the second must
  // replace the content, not add to it.
  ASSERT_TRUE(write_save_file(folder, "kaldorsavetwo.sav", "first", error)) << error;
  ASSERT_TRUE(write_save_file(folder, "kaldorsavetwo.sav", "second", error)) << error;
  ASSERT_TRUE(write_save_file(folder, "gamesaveONE.sav", "other", error)) << error;
  std::ofstream(fs::path(folder) / "notes.txt") << "not a save";
  // A folder with the right ending: it must not be listed as a save, nor removed by the delete
  // further down.
  fs::create_directory(fs::path(folder) / "folder.sav");
  ASSERT_TRUE(read_save_file(folder, "kaldorsavetwo.sav", text, error)) << error;
  EXPECT_EQ(text, "second");
  // The vectors compare in order, so the list has to come sorted by name: the file written last
  // stands first.
  EXPECT_EQ(list_save_files(folder), (std::vector<std::string>{"gamesaveONE.sav", "kaldorsavetwo.sav"}))
      << "only .sav files, no temporary files left";

  EXPECT_TRUE(delete_save_file(folder, "kaldorsavetwo.sav", error)) << error;
  EXPECT_FALSE(fs::exists(fs::path(folder) / "kaldorsavetwo.sav"));
  EXPECT_TRUE(delete_save_file(folder, "kaldorsavetwo.sav", error)) << "a missing file is no fault";
  EXPECT_TRUE(delete_save_file((root / "nowhere").string(), "kaldorsaveone.sav", error)) << error;
  EXPECT_FALSE(delete_save_file(folder, "folder.sav", error));
  // Reading differs from deleting here: a missing file is an error, and the text has to say so.
  EXPECT_FALSE(read_save_file(folder, "kaldorsavetwo.sav", text, error));
  EXPECT_NE(error.find("no file"), std::string::npos) << error;
}

TEST_F(SaveFilesTest, RefusedNamesTouchNothing) {
  std::string error, text;
  // Joined to the save folder, "../outside.sav" leads to this file, so its content shows whether a
  // refused name got through.
  std::ofstream(root / "outside.sav") << "keep me";
  EXPECT_FALSE(write_save_file(folder, "../outside.sav", "overwritten", error));
  EXPECT_FALSE(delete_save_file(folder, "../outside.sav", error));
  EXPECT_FALSE(read_save_file(folder, "../outside.sav", text, error));
  EXPECT_EQ(read(root / "outside.sav"), "keep me");
  EXPECT_FALSE(write_save_file("", "kaldorsaveone.sav", "x", error)) << "no data folder";
  EXPECT_NE(error.find("no save folder"), std::string::npos) << error;
}

TEST_F(SaveFilesTest, AFailedWriteKeepsTheOldFile) {
  std::string error;
  ASSERT_TRUE(write_save_file(folder, "kaldorsaveone.sav", "the old game", error)) << error;
  // The target is a folder: the rename over it fails after the data was written.
  fs::create_directory(fs::path(folder) / "blocked.sav");
  EXPECT_FALSE(write_file_atomically((fs::path(folder) / "blocked.sav").string(), "new", error));
  EXPECT_FALSE(error.empty());
  // The folder is a file: nothing can be written there (even as root).
  std::ofstream(root / "file") << "x";
  // A path cannot go through a regular file, whoever runs the test, while permission bits would
  // not stop root.
  EXPECT_FALSE(write_save_file((root / "file" / "saves").string(), "kaldorsaveone.sav", "new", error));
  EXPECT_FALSE(write_file_atomically((root / "file" / "kaldorsaveone.sav").string(), "new", error));
  EXPECT_EQ(read(fs::path(folder) / "kaldorsaveone.sav"), "the old game");
  // The folder blocked.sav is still there but is not listed, so the one good save is all that
  // remains.
  EXPECT_EQ(list_save_files(folder), std::vector<std::string>{"kaldorsaveone.sav"}) << "no temporary file left";
  // Temporary files have names that begin with a dot and would not show up in the list above, so
  // the folder is searched directly.
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

// Temporary files a killed run left under this process's number are passed
// over and left as they are; the write still lands.
TEST_F(SaveFilesTest, TemporaryFilesOfAKilledRunArePassedOver) {
  // The test and the writer share one process, so getpid() gives the number the writer uses in its
  // temporary names. With 0 to 31 taken, it has to go on to another name and must not give up or
  // overwrite one.
  const fs::path target = root / "kept.sav";
  std::vector<fs::path> stale;
  for (int n = 0; n < 32; ++n) {
    stale.push_back(root / (".kept.sav.tmp" + std::to_string(::getpid()) + "-" + std::to_string(n)));
    std::ofstream(stale.back()) << "stale";
  }
  std::string error;
  ASSERT_TRUE(write_file_atomically(target.string(), "new", error)) << error;
  EXPECT_EQ(read(target), "new");
  for (const fs::path& p : stale) EXPECT_EQ(read(p), "stale") << p;
}

// Only a regular file or a new path is written: a pipe, device, folder or
// link at the path is refused and stays what it was.
TEST_F(SaveFilesTest, WritesGoOnlyToRegularFilesOrNewPaths) {
  const fs::path pipe = root / "pipe.sav", dir = root / "dir.sav", link = root / "link.sav", kept = root / "kept.sav";
  // Opening a pipe for writing waits until someone reads it, so a writer that did not check first
  // would hang here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directories(dir);
  std::ofstream(kept) << "old";
  fs::create_symlink(kept, link);
  struct Case {
    std::string path;
    bool written;
    // A part of the error text, looked for only in refused rows; each kind of path has its own
    // wording.
    const char* told;
  };
  const Case cases[] = {
      {(root / "new.sav").string(), true, ""},
      {kept.string(), true, ""},
      {pipe.string(), false, "is a pipe"},
      {dir.string(), false, "is a folder"},
      {link.string(), false, "is a link"},
      {"/dev/null", false, "is a device"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(write_file_atomically(c.path, "new", error), c.written) << c.path;
    if (!c.written) {
      EXPECT_NE(error.find(c.told), std::string::npos) << error;
    }
  }
  // A rename over the path would have replaced the pipe or the link with a regular file, so their
  // types are checked after the writes.
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read(kept), "new");
  for (const auto& e : fs::directory_iterator(root)) EXPECT_NE(e.path().filename().string()[0], '.') << "a temporary file was left";
}

TEST_F(SaveFilesTest, ReadsAreCapped) {
  std::string error, text;
  fs::create_directories(folder);
  {
    std::ofstream big(fs::path(folder) / "big.sav", std::ios::binary);
    // Seeking to the limit and writing one byte makes a file of kMaxSaveBytes + 1 bytes, the
    // smallest that is too large, without writing the bytes before it.
    big.seekp(static_cast<std::streamoff>(kMaxSaveBytes));
    big.put('x');
  }
  EXPECT_FALSE(read_save_file(folder, "big.sav", text, error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
  EXPECT_FALSE(read_file_capped(folder, 100, text, error)) << "a folder is no save";
}

// Adds one coin a step, so the coins tell how many steps the saved world has behind it.
void count_step(Ctx& c) { c.g.coins += 1; }

TEST_F(SaveFilesTest, GameCallsSaveLoadAndDeleteByName) {
  test::TestWorld t;
  t.type(20980, "SAVECOUNTER").on(Ev::Step, count_step);
  SceneDef scene;
  scene.name = "COUNTSCENE";
  scene.instances = {test::placed("SAVECOUNTER", 10, 10)};
  World& w = t.start(scene);
  // The game calls below take only a file name, so the folder is set for them beforehand.
  set_save_folder(folder);
  w.step();
  ASSERT_TRUE(save_game(w, "kaldorsaveone.sav")) << w.notice;
  for (int n = 0; n < 5; ++n) w.step();
  EXPECT_EQ(w.g.coins, 6);
  // The load is only requested here and takes effect at the end of the next step. That step's own
  // coin is lost with the old world, leaving the saved 1; a load done at once would leave 2.
  ASSERT_TRUE(load_game(w, "kaldorsaveone.sav")) << w.notice;
  w.step();
  EXPECT_EQ(w.g.coins, 1) << "the saved game came back at the frame's end";
  EXPECT_EQ(w.frame, 1);

  // A failed call returns false and leaves its reason in the world's notice, which is what the
  // player can be told.
  EXPECT_FALSE(load_game(w, "kaldorsavethree.sav"));
  EXPECT_NE(w.notice.find("\"kaldorsavethree.sav\" could not be loaded"), std::string::npos) << w.notice;
  EXPECT_FALSE(save_game(w, "../escape.sav"));
  EXPECT_NE(w.notice.find("could not be saved"), std::string::npos) << w.notice;
  EXPECT_TRUE(delete_game(w, "kaldorsaveone.sav"));
  EXPECT_TRUE(delete_game(w, "kaldorsaveone.sav"));
  EXPECT_TRUE(list_save_files(folder).empty());
  // The setting outlives this test while its folder does not, so it is cleared.
  set_save_folder("");
}

// The headless program: a run saved at frame 20 and loaded in a second run
// ends exactly where one uninterrupted run ends.
TEST_F(SaveFilesTest, HeadlessSaveAtThenLoadContinuesTheSameGame) {
  const std::string fixtures = std::string(VELDRA_FIXTURES) + "/saves/";
  const std::string bin = VELDRA_HEADLESS_BIN;
  // All runs share the scene, input script and seed; a difference in any of them would make the
  // final states differ for reasons other than the save.
  const std::string common = " --headless --scene-file " + fixtures + "SAVETEST.tmj --input " + fixtures +
                             "walk_and_jump.txt --seed 5 --data-dir " + root.string();
  const fs::path save = root / "at20.sav", straight = root / "straight.json", resumed = root / "resumed.json";
  // Returns 0 only for a run that ended well. Errors are appended to one log, which later checks
  // search.
  auto run = [&](const std::string& args) { return std::system((bin + common + args + " 2>>" + (root / "log").string()).c_str()); };
  ASSERT_EQ(run(" --frames 40 --save-at 20:" + save.string() + " --dump-state " + straight.string()), 0);
  ASSERT_TRUE(fs::exists(save));
  EXPECT_EQ(read(save).rfind("VELDRA-SAVE 1\n", 0), 0u);
  // Frames count from the loaded one: 20 + 20 ends at frame 40, like the straight run, so the two
  // dumps must match byte for byte.
  ASSERT_EQ(run(" --frames 20 --load " + save.string() + " --dump-state " + resumed.string()), 0);
  EXPECT_EQ(read(resumed), read(straight));

  // A bad file named on the command line: said on stderr, the game starts normally.
  std::ofstream(root / "bad.sav") << "VELDRA-SAVE 1\n{\"scene\": 3}";
  // The header line is right but the scene is a number, so the body has to be rejected. The run
  // then plays all 40 frames from the start and ends like the straight one.
  EXPECT_EQ(run(" --frames 40 --load " + (root / "bad.sav").string() + " --dump-state " + resumed.string()), 0);
  EXPECT_EQ(read(resumed), read(straight));
  EXPECT_NE(read(root / "log").find("cannot load"), std::string::npos);

  // Every file the run writes refuses a pipe at its path; a failed --save-at fails the run.
  const fs::path pipe = root / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string target : {" --save-at 5:", " --dump-state ", " --record "}) {
    SCOPED_TRACE(target);
    // The other targets get a good dump path beside them; when the dump itself is the target, the
    // option must not appear twice.
    const std::string others = target == " --dump-state " ? "" : " --dump-state " + (root / "other.json").string();
    EXPECT_NE(run(" --frames 10" + others + target + pipe.string()), 0);
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  }
  EXPECT_NE(read(root / "log").find("is a pipe"), std::string::npos);

  // A write that fails on the way (here: no file may grow) fails the run too.
  for (const std::string target : {" --save-at 5:", " --record "}) {
    SCOPED_TRACE(target);
    // With a file limit of 0, a write that grows a file raises SIGXFSZ, which would kill the
    // program. Ignoring the signal carries over through exec, so the write returns an error the
    // program can handle. Its stderr goes to a device, which the limit does not touch.
    const int status = std::system(("(trap '' XFSZ; ulimit -f 0; exec " + bin + common + " --frames 10" + target +
                                    (root / "cut").string() + ") 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // Exactly 1 is the program's own failure code; a shell reports a death by signal as a code
    // above 128.
    EXPECT_EQ(WEXITSTATUS(status), 1);
  }
}

#ifdef VELDRA_GAME_BIN
// --frames after --load counts from the loaded frame in the window too, so
// both kinds of run end on the same frame with the same world.
TEST_F(SaveFilesTest, WindowedFramesAfterLoadCountAsHeadless) {
  const std::string fixtures = std::string(VELDRA_FIXTURES) + "/saves/";
  const std::string common = " --scene-file " + fixtures + "SAVETEST.tmj --input " + fixtures +
                             "walk_and_jump.txt --seed 5 --data-dir " + root.string();
  const fs::path save = root / "at20.sav", headless = root / "headless.json", windowed = root / "windowed.json";
  // Both programs run under the same dummy drivers, and timeout turns a run that never ends into a
  // failure.
  auto run = [&](const std::string& bin, const std::string& args) {
    return std::system(("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 " + bin + common + args + " 2>>" +
                        (root / "log").string()).c_str());
  };
  ASSERT_EQ(run(VELDRA_HEADLESS_BIN, " --headless --frames 20 --save-at 20:" + save.string()), 0);
  ASSERT_EQ(run(VELDRA_HEADLESS_BIN, " --headless --frames 15 --load " + save.string() + " --dump-state " + headless.string()), 0);
  ASSERT_EQ(run(VELDRA_GAME_BIN, " --frames 15 --load " + save.string() + " --dump-state " + windowed.string()), 0);
  // 20 saved frames and 15 more make 35. Checking the number first shows that the headless run
  // itself counts from the loaded frame, before the windowed one is compared with it.
  EXPECT_NE(read(headless).find("\"frame\": 35"), std::string::npos) << read(headless).substr(0, 40);
  EXPECT_EQ(read(windowed), read(headless));
}
#endif

}  // namespace
}  // namespace veldra
