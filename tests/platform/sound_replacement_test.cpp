// A replacement sound file is a plain name in the game's folder; every other
// name is refused with a reason and nothing outside the folder is reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/sound_replacement.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;

// Builds a small game folder with a neighbour file outside it, then asks replacement_path for
// names in it. A good name comes back as a full path; a refused one gives no result and leaves its
// reason in the string passed in. SetUp must create the files first, because several refusals
// depend on what is on disk.
class SoundReplacementPath : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("veldra_replace_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "game" / "music");
    // The bytes are no real song and the name is still accepted, so acceptance here does not
    // depend on playable content.
    write(dir_ / "game" / "Forest Twilight.mp3", "ID3 not really a song");
    write(dir_ / "game" / "music" / "inner.ogg", "OggS");
    // This file exists, so the rows that point to it must be refused for being paths, not for
    // being missing.
    write(dir_ / "outside.wav", "RIFF");
    write(dir_ / "game" / "empty.wav", "");
  }
  void TearDown() override { fs::remove_all(dir_); }
  static void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
  std::string game() const { return (dir_ / "game").string(); }
  fs::path dir_;
};

TEST_F(SoundReplacementPath, OnlyPlainNamesOfFilesInTheGameFolderAreTaken) {
  std::string why;
  auto found = replacement_path(game(), "Forest Twilight.mp3", why);
  ASSERT_TRUE(found) << why;
  EXPECT_EQ(fs::path(*found), dir_ / "game" / "Forest Twilight.mp3");

  struct Refused {
    std::string file, reason;
  };
  const Refused refused[] = {
      {"", "not a file name"},
      {"..", "not a file name"},
      {"../outside.wav", "is a path"},
      {"music/inner.ogg", "is a path"},
      {"music\\inner.ogg", "is a path"},
      {(dir_ / "outside.wav").string(), "is a path"},
      {"Death.mp3", "is not in"},
      {"music", "is not in"},  // a folder, not a file
      {"empty.wav", "is empty"},
      {std::string("bad\nname.wav"), "control character"},
      {std::string(300, 'a'), "too long"},
  };
  for (const Refused& r : refused) {
    // Cleared so that a reason left by the previous row cannot satisfy this one.
    why.clear();
    EXPECT_FALSE(replacement_path(game(), r.file, why)) << r.file;
    EXPECT_NE(why.find(r.reason), std::string::npos) << r.file << ": " << why;
  }
  // With no game folder even the name accepted above is refused.
  EXPECT_FALSE(replacement_path("", "Forest Twilight.mp3", why));
}

}  // namespace
}  // namespace veldra
