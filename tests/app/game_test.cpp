// The game builds one sprite kit: the sprite table the engine collides with
// and the images the window draws come from the same load, and each picture
// file is decoded once.
#include "app/game.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support/png_head.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;

TEST(GameKit, TheTableAndTheDrawnArtComeFromOneKit) {
  // The process id in the folder name keeps test runs going on at the same time apart, and the
  // remove_all that follows clears leftovers under a reused id.
  const fs::path dir = fs::temp_directory_path() / ("veldra-game-kit-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "art" / "png");
  // The size agrees with the 2 by 1 picture written next, and the origin's x is 1, not 0, so the
  // xorigin comparison has a real value to carry.
  std::ofstream(dir / "art" / "kit.json") << R"({"sprites": [{"name": "crate", "size": [2, 1], "origin": [1, 0]}]})";
  std::ofstream(dir / "art" / "png" / "crate.png", std::ios::binary) << test::png_head(2, 1);
  std::ofstream(dir / "art" / "png" / "banner.png", std::ios::binary) << test::png_head(3, 2);  // no recipe

  std::map<std::string, int> decodes;
  auto decoder = [&](const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba) {
    const std::string name = fs::path(path).stem().string();
    ++decodes[name];
    // These sizes must match the ones written into the picture files above.
    w = name == "crate" ? 2 : 3, h = name == "crate" ? 1 : 2;
    rgba.assign(static_cast<size_t>(w * h), 0x11223344);
    return true;
  };
  Options options;
  options.data_dir = (dir / "data").string();
  std::string error;
  auto game = make_game(options, dir.string(), error, nullptr, decoder);
  ASSERT_TRUE(game) << error;

  // Comparing the whole map catches a picture skipped, decoded twice or not expected.
  EXPECT_EQ(decodes, (std::map<std::string, int>{{"banner", 1}, {"crate", 1}}));
  for (const char* name : {"crate", "banner"}) {
    SCOPED_TRACE(name);
    const SpriteId id = game->assets.sprites.find(name);
    ASSERT_NE(id, kNoSprite);
    const SpriteInfo& info = game->assets.sprites[id];
    const SpriteImage* image = game->kit.image(name);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, info.width);
    EXPECT_EQ(image->height, info.height);
    EXPECT_EQ(image->xorigin, info.xorigin);
    EXPECT_EQ(*image->pixel(0, 0, 0), 0x11223344u) << "drawn from the decoded picture";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace veldra
