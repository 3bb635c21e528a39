// The sprite kit: recipes rendered to the expected pixels, mirrors, frames,
// collision boxes, costumes by palette, PNG overrides, and bad recipes that
// are reported without stopping the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "assets/sprite_kit.hpp"
#include "support/png_head.hpp"

namespace veldra {
namespace {
using test::png_head;

// Builds sprite kits from JSON written in the tests, or from a temporary folder, and compares
// pixels, table entries and problem messages with hand-worked values. Colours are packed as red,
// green, blue, alpha from the high byte down, and 0 is fully transparent. Recipes go into a
// SpriteKit, which answers with images by name and fills the SpriteTable; what goes wrong is
// appended to a list of strings while the remaining sprites still load. The last test runs the
// same folder with and without a PNG decoder, since both must give the same sprite sizes.
constexpr uint32_t kRed = 0xFF0000FF, kBlue = 0x0000FFFF, kNone = 0;

// A missing image or a null pixel gives a value that no probe expects, so an absent sprite cannot
// pass for a transparent one.
uint32_t px(const SpriteImage* img, int frame, int x, int y) {
  const uint32_t* p = img ? img->pixel(frame, x, y) : nullptr;
  return p ? *p : 0xDEADBEEF;
}

// The path is only a label here, no file is read; it comes back at the front of each problem
// message. The kit is returned even when problems were added.
SpriteKit kit_from(const std::string& json, std::vector<std::string>& problems) {
  SpriteKit kit;
  kit.add_recipes(json, "art/test.json", problems);
  return kit;
}

// One small sprite for each recipe feature, used by the pixel and the metadata tests. A rect is x,
// y, width, height, whereas a mask is left, top, right, bottom with the last two inclusive: [1, 0,
// 3, 3] covers columns 1 to 3. In "placed" the scale comes before the offset, so the single pixel
// grows to 2 x 2 and lands on columns 4 and 5.
const char* kBasic = R"({
  "palette": {"r": "#ff0000", "b": "#0000ff", "ink": "#000000"},
  "sprites": [
    {"name": "box", "size": [8, 4], "origin": [2, 3], "mask": [1, 0, 3, 3],
     "shapes": [{"rect": [0, 0, 4, 4], "color": "r"}]},
    {"name": "boxL", "mirror_of": "box"},
    {"name": "boxblue", "copy_of": "box", "palette": {"r": "#0000ff"}},
    {"name": "slide", "size": [8, 2], "shapes": [{"rect": [0, 0, 2, 2], "color": "r"}],
     "frames": [{}, {"offset": [3, 0]}, {"offset": [6, 0]}]},
    {"name": "turn", "size": [8, 8], "shapes": [{"rect": [3, 0, 2, 8], "color": "r"}],
     "frames": [{"rotate": 90, "pivot": [4, 4]}]},
    {"name": "parts", "size": [8, 2],
     "shapes": [{"rect": [0, 0, 1, 1], "color": "r", "tag": "a"}, {"rect": [0, 1, 1, 1], "color": "b", "tag": "b"}],
     "frames": [{"parts": {"a": {"offset": [7, 0]}}, "hide": ["b"]}]},
    {"name": "ringed", "size": [5, 5], "outline": "ink", "shapes": [{"rect": [2, 2, 1, 1], "color": "b"}]},
    {"name": "fade", "size": [1, 11], "shapes": [{"rect": [0, 0, 1, 11], "color": "r", "to": "b"}]},
    {"name": "dots", "size": [9, 1], "shapes": [{"rect": [0, 0, 1, 1], "color": "b", "repeat": [3, 4]}]},
    {"name": "round", "size": [9, 9], "shapes": [{"circle": [4.5, 4.5, 4.5], "color": "r"}]},
    {"name": "tri", "size": [8, 8], "shapes": [{"poly": [[0, 0], [8, 0], [0, 8]], "color": "r"}]},
    {"name": "stroke", "size": [8, 8], "shapes": [{"line": [0, 4, 8, 4], "width": 2, "color": "#00ff0080"}]},
    {"name": "placed", "size": [8, 8], "place": {"scale": 2, "offset": [4, 0]}, "shapes": [{"rect": [0, 0, 1, 1], "color": "r"}]}
  ]})";

TEST(SpriteKitTest, RendersShapesAtTheirPixels) {
  std::vector<std::string> problems;
  SpriteKit kit = kit_from(kBasic, problems);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();

  struct Probe {
    const char* sprite;
    int frame, x, y;
    uint32_t want;
  };
  // Mirroring an 8 px sprite sends column x to 7 - x, so red columns 0 to 3 become 4 to 7. In
  // "fade" row 0 is sampled at 0.5 / 11 of the way: red is 255 * 0.955, about 243 or F3, and blue
  // about 12 or 0C; row 10 is the reverse. The repeat of "dots" puts three copies 4 px apart, at
  // 0, 4 and 8.
  const Probe probes[] = {
      {"box", 0, 0, 0, kRed},      {"box", 0, 3, 3, kRed},      {"box", 0, 4, 0, kNone},
      {"boxL", 0, 7, 0, kRed},     {"boxL", 0, 4, 3, kRed},     {"boxL", 0, 3, 0, kNone},   // mirrored
      {"boxblue", 0, 1, 1, kBlue}, {"boxblue", 0, 5, 1, kNone},                             // other palette
      {"slide", 0, 0, 0, kRed},    {"slide", 1, 0, 0, kNone},   {"slide", 1, 3, 1, kRed},  {"slide", 2, 7, 0, kRed},
      {"turn", 0, 0, 3, kRed},     {"turn", 0, 7, 4, kRed},     {"turn", 0, 4, 0, kNone},  // upright bar turned flat
      {"parts", 0, 7, 0, kRed},    {"parts", 0, 0, 0, kNone},   {"parts", 0, 0, 1, kNone},  // moved and hidden
      {"ringed", 0, 2, 2, kBlue},  {"ringed", 0, 1, 2, 0x000000FF}, {"ringed", 0, 1, 1, kNone},  // outline, 4-neighbours
      {"fade", 0, 0, 0, 0xF3000CFF}, {"fade", 0, 0, 10, 0x0C00F3FF},  // sampled at pixel centres
      {"dots", 0, 0, 0, kBlue},    {"dots", 0, 4, 0, kBlue},    {"dots", 0, 8, 0, kBlue},  {"dots", 0, 2, 0, kNone},
      {"round", 0, 4, 4, kRed},    {"round", 0, 0, 4, kRed},    {"round", 0, 0, 0, kNone},
      {"tri", 0, 1, 1, kRed},      {"tri", 0, 6, 6, kNone},
      {"stroke", 0, 3, 4, 0x00FF0080}, {"stroke", 0, 3, 3, 0x00FF0080}, {"stroke", 0, 3, 1, kNone},
      {"placed", 0, 5, 1, kRed},   {"placed", 0, 4, 0, kRed},   {"placed", 0, 6, 0, kNone}, {"placed", 0, 0, 0, kNone},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::string(p.sprite) + " frame " + std::to_string(p.frame) + " at " + std::to_string(p.x) + "," +
                 std::to_string(p.y));
    EXPECT_EQ(px(kit.image(p.sprite), p.frame, p.x, p.y), p.want);
  }
}

TEST(SpriteKitTest, MetadataForTheEngine) {
  std::vector<std::string> problems;
  SpriteKit kit = kit_from(kBasic, problems);
  SpriteTable table;
  kit.fill_table(table);

  struct Want {
    const char* name;
    int w, h, frames;
    double ox, oy;
    int l, t, r, b;
  };
  // The origin is a point and mirrors as 8 - 2 = 6, but the box holds pixel columns and mirrors as
  // 7 - x: 1 to 3 becomes 4 to 6, with left and right changing places.
  const Want wants[] = {
      {"box", 8, 4, 1, 2, 3, 1, 0, 3, 3},
      {"boxL", 8, 4, 1, 6, 3, 4, 0, 6, 3},     // origin and box mirrored
      {"boxblue", 8, 4, 1, 2, 3, 1, 0, 3, 3},  // a costume keeps the shape's box
      {"slide", 8, 2, 3, 0, 0, 0, 0, 7, 1},    // no mask: the whole sprite
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.name);
    SpriteId id = table.find(w.name);
    // Must come before the table is indexed with the id.
    ASSERT_NE(id, kNoSprite);
    const SpriteInfo& s = table[id];
    EXPECT_EQ(s.width, w.w);
    EXPECT_EQ(s.height, w.h);
    EXPECT_EQ(s.frames, w.frames);
    EXPECT_EQ(s.xorigin, w.ox);
    EXPECT_EQ(s.yorigin, w.oy);
    EXPECT_EQ(s.bbox_left, w.l);
    EXPECT_EQ(s.bbox_top, w.t);
    EXPECT_EQ(s.bbox_right, w.r);
    EXPECT_EQ(s.bbox_bottom, w.b);
    const SpriteImage* img = kit.image(w.name);
    ASSERT_TRUE(img);
    // One element per pixel across all frames: "slide" has 8 * 3 * 2 = 48.
    EXPECT_EQ(img->rgba.size(), static_cast<size_t>(w.w * w.frames * w.h));
    EXPECT_EQ(img->xorigin, w.ox);
  }
  EXPECT_TRUE(table.placeholders().empty());
  EXPECT_EQ(kit.image("nothing"), nullptr);
}

TEST(SpriteKitTest, PlaceholderIsAMagentaBox) {
  SpriteKit kit;
  const SpriteImage& p = kit.placeholder("missingSprite", 20, 10);
  EXPECT_EQ(p.name, "missingSprite");
  EXPECT_EQ(p.width, 20);
  EXPECT_EQ(p.height, 10);
  // The shift drops alpha, so only the colour is compared.
  EXPECT_EQ(px(&p, 0, 10, 5) >> 8, 0xFF00FFu);
  // Addresses are compared: the second call gives no size and must return the stored object, not
  // an equal one.
  EXPECT_EQ(&kit.placeholder("missingSprite"), &p);  // made once
}

TEST(SpriteKitTest, BadRecipesAreReportedAndTheRestLoad) {
  struct Case {
    std::string sprite;  // the JSON of one sprite
    std::string expect;
    bool kept = false;  // drawn without the faulty part
  };
  // Each entry has one fault. 4000 x 4000 passes the limit on a single side, but ten frames of it
  // make 160 million pixels and fail on the total. The mask [3, 0, 1, 3] has its right edge left
  // of its left edge. Only the unknown colour name leaves the sprite in the kit.
  const std::vector<Case> cases = {
      {R"({"size": [4, 4]})", "has no name"},
      {R"({"name": "a"})", "needs a size"},
      {R"({"name": "a", "size": [0, 4]})", "width must be a whole number"},
      {R"({"name": "a", "size": [5000, 4]})", "width must be a whole number"},
      {R"({"name": "a", "size": [4000, 4000], "frames": 10})", "too large"},
      {R"({"name": "a", "size": [4, 4], "mask": [3, 0, 1, 3]})", "mask right/bottom"},
      {R"({"name": "a", "size": [4, 4], "shapes": [{"rect": [0, 0, 1], "color": "#ffffff"}]})", "rect needs 4 numbers"},
      {R"({"name": "a", "size": [4, 4], "shapes": [{"blob": [0, 0], "color": "#ffffff"}]})", "needs one of rect"},
      {R"({"name": "a", "size": [4, 4], "shapes": [{"rect": [0, 0, 1, 1]}]})", "needs a color"},
      {R"({"name": "a", "size": [4, 4], "shapes": [{"rect": [0, 0, 1, 1], "color": "mauve"}]})", "unknown colour 'mauve'", true},
      {R"({"name": "a", "size": [4, 4], "palette": {"x": "red"}})", "palette colour 'x'"},
      {R"({"name": "a", "size": [4, 4], "frames": []})", "frames must list"},
      {R"({"name": "a", "size": [4, 4], "frames": [{"rotate": "lots"}]})", "rotate must be a number"},
      {R"({"name": "a", "size": [4, 4], "shapes": [{"rect": [0, 0, 1, 1], "color": "#fff", "repeat": [0, 1]}]})", "repeat counts"},
      {R"({"name": "a", "copy_of": "nobody"})", "unknown sprite \"nobody\""},
      {R"({"name": "a", "copy_of": "a"})", "loop"},
      {R"({"name": "a", "mirror_of": "nobody"})", "mirror_of names an unknown sprite"},
      {R"({"name": "a", "mirror_of": "a"})", "mirror_of names an unknown sprite or loops"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    std::vector<std::string> problems;
    // The good sprite stands after the faulty one, so finding it shows that loading went on past
    // the fault.
    SpriteKit kit = kit_from(R"({"sprites": [)" + c.sprite + R"(, {"name": "good", "size": [2, 2]}]})", problems);
    ASSERT_FALSE(problems.empty());
    // A match of rfind at position 0 means the text starts with the label. Only the first problem
    // is examined, so a recipe may report more than one.
    EXPECT_EQ(problems[0].rfind("art/test.json", 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find(c.expect), std::string::npos) << problems[0];
    EXPECT_TRUE(kit.has("good"));
    EXPECT_EQ(kit.has("a"), c.kept);
  }
  std::vector<std::string> problems;
  kit_from("{not json", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("not valid JSON"), std::string::npos);
}

TEST(SpriteKitTest, PngOverridesAreCheckedBeforeTheyAreDecoded) {
  namespace fs = std::filesystem;
  // The seed and the address of a local keep runs from sharing a folder. Only the address of dir
  // is taken before it is constructed.
  fs::path dir = fs::temp_directory_path() / ("veldra_art_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "_" + std::to_string(reinterpret_cast<uintptr_t>(&dir)));
  fs::create_directories(dir / "png");
  // The temporary stream is closed at the end of the statement, so the file is complete on disk
  // before a kit loads it.
  std::ofstream(dir / "kit.json") << R"({"sprites": [{"name": "two", "size": [2, 1], "frames": 2},
                                                    {"name": "wrong", "size": [3, 3]},
                                                    {"name": "damaged", "size": [2, 2]}]})";
  struct File {
    const char* name;
    std::string bytes;
    const char* refused;  // the reason told, or nullptr when the file is taken
  };
  // "two" is 4 wide because a strip holds its two 2 px frames side by side. "damaged" has the size
  // its recipe asks for, so it passes the size check and fails only in decoding. 46000 x 46000 is
  // 2116000000 pixels, still within a 32-bit int, so it has to be refused by a limit and not by
  // overflow. Cut at 18 bytes, a PNG ends inside its width field, which takes bytes 16 to 19.
  const File files[] = {
      {"two", png_head(4, 1), nullptr},
      {"fresh", png_head(4, 1), nullptr},
      {"damaged", png_head(2, 2), "cannot be decoded"},
      {"broken", png_head(2, 3), "cannot be decoded"},  // no recipe
      {"wrong", png_head(4, 1), "is 4 x 1 but the sprite needs 3 x 3"},
      {"huge", png_head(46000, 46000), "declares 46000 x 46000 pixels"},
      {"empty", "", "is empty"},
      {"garbage", "GIF89a, not a picture we read", "is not a PNG picture"},
      {"short", png_head(4, 1).substr(0, 18), "is cut short"},
  };
  // Binary mode matters because the PNG signature contains line-end bytes that a text stream may
  // translate.
  for (const File& f : files) std::ofstream(dir / "png" / (std::string(f.name) + ".png"), std::ios::binary) << f.bytes;

  // A decoder that reads the declared size and fails on a file with no pixel data.
  std::set<std::string> decoded;
  auto decoder = [&](const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba) {
    // Recorded before the refusal below, so a file counts as passed to the decoder even when
    // decoding fails.
    decoded.insert(fs::path(path).stem().string());
    if (fs::path(path).stem() == "damaged" || fs::path(path).stem() == "broken") return false;
    w = 4, h = 1;
    rgba = {kRed, kBlue, kRed, kBlue};
    return true;
  };
  for (bool with_decoder : {true, false}) {
    SCOPED_TRACE(with_decoder ? "with a decoder" : "headless, sizes only");
    SpriteKit kit;
    // Must come before load, which already reports the pictures that cannot be decoded.
    if (with_decoder) kit.set_png_decoder(decoder);
    std::vector<std::string> problems;
    kit.load(dir.string(), problems);

    // Refused files are counted as well.
    EXPECT_EQ(kit.png_overrides().size(), std::size(files));
    size_t refused = 0;
    for (const File& f : files) {
      const bool decoded_only = std::string(f.name) == "damaged" || std::string(f.name) == "broken";
      // Without a decoder nothing can find "damaged" or "broken" faulty, so seven refusals are
      // expected with one and five without.
      if (!f.refused || (!with_decoder && decoded_only)) continue;
      ++refused;
      // The quotes and the full path keep one file's name from matching inside another message.
      const std::string file = std::string("\"art/png/") + f.name + ".png\"";
      std::vector<std::string> told;
      for (const std::string& p : problems)
        if (p.find(file) != std::string::npos) told.push_back(p);
      ASSERT_EQ(told.size(), 1u) << f.name << " is told once";
      EXPECT_NE(told[0].find(f.refused), std::string::npos) << told[0];
    }
    // Matching totals show that the accepted files added no problems.
    EXPECT_EQ(problems.size(), refused);

    SpriteTable table;
    kit.fill_table(table);
    ASSERT_NE(table.find("fresh"), kNoSprite);  // a PNG with no recipe is a one-frame sprite
    EXPECT_EQ(table[table.find("fresh")].width, 4);
    EXPECT_EQ(table.find("huge"), kNoSprite);
    ASSERT_NE(table.find("broken"), kNoSprite) << "the same table with or without a decoder";
    // The height comes from the PNG header, which is readable even though the pixels are not.
    EXPECT_EQ(table[table.find("broken")].height, 3);
    EXPECT_EQ(kit.image("broken"), nullptr) << "no picture to draw";
    EXPECT_EQ(table[table.find("two")].width, 2);  // an override keeps the recipe's frames
    // The recipe draws no shapes, so its pixels are transparent; the decoder's picture would have
    // shown red here.
    EXPECT_EQ(px(kit.image("wrong"), 0, 0, 0), kNone);  // refused: the recipe stays
    EXPECT_EQ(px(kit.image("damaged"), 0, 0, 0), kNone);
    if (with_decoder) {
      // Frame 1, column 1 is strip column 1 * 2 + 1 = 3, the last blue pixel.
      EXPECT_EQ(px(kit.image("two"), 1, 1, 0), kBlue);  // the strip holds both frames
      EXPECT_EQ(kit.image("two")->frames, 2);
      EXPECT_EQ(px(kit.image("fresh"), 0, 3, 0), kBlue);
    } else {
      EXPECT_EQ(px(kit.image("two"), 1, 1, 0), kNone);  // drawn from the recipe
    }
  }
  // Checked after both passes. The five absent names were turned away by their header or size
  // before the decoder was called.
  EXPECT_EQ(decoded, (std::set<std::string>{"two", "fresh", "damaged", "broken"})) << "only files that passed their checks";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace veldra
