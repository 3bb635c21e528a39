// Messages about files a player or level maker supplies show the file's own
// words quoted and escaped: a scene, script, song, sound, sprite or settings
// file can neither clear the terminal nor turn the message around.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/input_script.hpp"
#include "assets/load_assets.hpp"
#include "assets/scene_file.hpp"
#include "assets/song_format.hpp"
#include "assets/sound_recipe.hpp"
#include "assets/sprite_kit.hpp"
#include "platform/settings.hpp"
#include "platform/sound_replacement.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

// Clears the screen, then a right-to-left override: as raw bytes, and as
// written inside a JSON string.
const std::string kRaw = "\x1B[2J\xE2\x80\xAE";
const std::string kInJson = "\\u001b[2J\xE2\x80\xAE";
// The doubled backslashes make this plain visible text. The bytes E2 80 AE are the UTF-8 form of
// U+202E, hence the second half.
const std::string kShown = "\\x1B[2J\\u{202E}";

// Left without its closing brace: each user appends a comma with further members and closes the
// object itself.
const std::string kMapHead = R"({"width": 2, "height": 2, "tilewidth": 8, "tileheight": 8)";

// An empty list gives an empty string, which then fails the search for the escaped text instead of
// reading a front that is not there.
std::string first(const std::vector<std::string>& messages) { return messages.empty() ? "" : messages.front(); }

std::string scene_error(const std::string& text, const std::string& file = "s.tmj") {
  std::string error;
  EXPECT_FALSE(parse_scene_text(text, file, nullptr, error));
  return error;
}

// What entering a scene with this one object says.
std::string placing(const std::string& object) {
  // An object may be refused while the scene is parsed or only once the world starts with it. The
  // parse error is returned in the first case, the world's first log line in the second.
  std::string error;
  auto def = parse_scene_text(kMapHead + R"(, "layers": [{"type": "objectgroup", "objects": [)" + object + "]}]}",
                              "s.tmj", nullptr, error);
  if (!def) return error;
  test::TestWorld tw;
  tw.start(std::move(*def));
  return first(tw.w().log);
}

TEST(OutsideMessages, OutsideWordsAreQuotedAndEscaped) {
  struct Case {
    const char* what;
    std::function<std::string()> message;
  };
  const Case cases[] = {
      {"input script frame", [] {
         std::string error;
         InputScript::parse(kRaw + " up=1\n", error);
         return error;
       }},
      {"input script control", [] {
         // Frame 3 is well formed, so the control name is the part left to complain about.
         std::string error;
         InputScript::parse("3 " + kRaw + "=1\n", error);
         return error;
       }},
      {"scene file name", [] { return scene_error("{", kRaw + ".tmj"); }},
      {"scene map property", [] {
         return scene_error(kMapHead + R"(, "properties": [{"name": "view_)" + kInJson + R"(", "value": 1}]})");
       }},
      {"scene object id", [] { return placing(R"({"id": ")" + kInJson + R"(", "type": "NOSUCH", "x": 0, "y": 0})"); }},
      {"scene object type", [] { return placing(R"({"type": ")" + kInJson + R"(", "x": 0, "y": 0})"); }},
      {"song line", [] {
         std::string error;
         parse_song_file(kRaw + " 1\n", "tune", error);
         return error;
       }},
      {"sound recipe field", [] {
         std::string error;
         parse_sound_recipe(R"({"voices": [{")" + kInJson + R"(": 1}]})", "zap", error);
         return error;
       }},
      {"sprite colour", [] {
         // The name and the colour both carry the sequence, so whichever of them the message
         // quotes has to come out escaped.
         SpriteKit kit;
         std::vector<std::string> problems;
         kit.add_recipes(R"({"sprites": [{"name": ")" + kInJson + R"(", "size": [1, 1],
                            "shapes": [{"rect": [0, 0, 1, 1], "color": ")" + kInJson + R"("}]}]})",
                         "art/a.json", problems);
         return first(problems);
       }},
      {"sound replacement", [] {
         std::string why;
         replacement_path("/no/such/folder", kRaw + ".ogg", why);
         return why;
       }},
      {"setting name", [] {
         std::vector<std::string> problems;
         parse_settings(R"({")" + kInJson + R"(": 1})", problems);
         return first(problems);
       }},
      {"timeline name", [] {
         TimelineTable timelines;
         std::vector<std::string> problems;
         load_timeline_times(timelines, kRaw + " 5\n", "timelines/t.txt", problems);
         return first(problems);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string message = c.message();
    // The escaped form has to be present, so a message that is empty or leaves the outside words
    // out fails too.
    EXPECT_NE(message.find(kShown), std::string::npos) << message;
    // This needs its own check because the loop below lets bytes from 0x80 up pass, and the
    // override is made of such bytes.
    EXPECT_EQ(message.find("\xE2\x80\xAE"), std::string::npos) << message;
    for (char ch : message) {
      // Where char is signed, a byte such as 0xE2 is negative and would count as below 0x20
      // without the cast. Newlines and tabs fail here as well, so the message must stay on one
      // line.
      EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) << message;
    }
  }
}

}  // namespace
}  // namespace veldra
