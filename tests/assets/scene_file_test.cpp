// The Tiled scene loader: a good map read into a scene, and bad maps that
// each give a message naming the file instead of a crash.
#include <gtest/gtest.h>

#include "assets/scene_file.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

// Feeds Tiled maps to the scene loader, some from fixture files and some as inline JSON, and
// checks the scene, the warnings and the error text that come back. The set-up registers a 16 x 32
// sprite with its origin at (8, 32) and the type WALKER, number 30001, then finalizes the types;
// expected positions and scales are worked out from those numbers. A failed load gives an empty
// result and a message in `error`, while a warning leaves the scene usable. The motion test goes
// one step further and starts a world from the parsed scene, because it checks the speed of a live
// instance.
struct SceneFileTest : ::testing::Test {
  test::TestWorld tw;
  void SetUp() override {
    tw.sprite("walker", 16, 32, 8, 32);
    tw.type(30001, "WALKER").sprite("walker");
    tw.assets.types.finalize();
  }
};

TEST_F(SceneFileTest, ReadsAGoodMap) {
  std::string error;
  std::vector<std::string> warnings;
  auto def = load_scene_file(std::string(VELDRA_FIXTURES) + "/scenes/small.tmj", tw.assets, error, &warnings);
  // An ASSERT, not an EXPECT: the lines below dereference `def`, so the test has to stop here when
  // the load fails.
  ASSERT_TRUE(def) << error;
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(def->name, "small");
  EXPECT_EQ(def->width, 320);
  EXPECT_EQ(def->height, 160);
  // Colours are kept with blue in the high byte and red in the low one. Tiled writes #AARRGGBB, so
  // "#ff0000ff" is opaque with only blue set, and blue 255 in the high byte is 0xFF0000 =
  // 16711680. Reading the result as 0xRRGGBB would turn it red.
  EXPECT_EQ(def->background_color, 16711680);  // "#ff0000ff" is blue

  // View 0 follows the named type; naming a view setting turns views on.
  EXPECT_TRUE(def->views_enabled);
  EXPECT_TRUE(def->views[0].visible);
  EXPECT_EQ(def->views[0].follow, 30001);
  EXPECT_EQ(def->views[0].hborder, 100);
  EXPECT_EQ(def->views[0].w, 320);
  EXPECT_FALSE(def->views[1].visible);

  EXPECT_TRUE(def->backgrounds[0].visible);
  EXPECT_EQ(def->backgrounds[0].image, "sky");
  EXPECT_TRUE(def->backgrounds[0].tile_h);
  EXPECT_EQ(def->backgrounds[0].hspeed, -0.5);
  EXPECT_FALSE(def->backgrounds[1].visible);

  // Map properties that are not settings of the loader stay available as text under their own
  // names. A recognised setting such as "view_follow" is used up and must not turn up here again.
  EXPECT_EQ(def->properties.at("checkpoint_x"), "123");
  EXPECT_EQ(def->properties.at("mood"), "dark");
  EXPECT_FALSE(def->properties.count("view_follow"));

  // What one placed object should become. `source` carries the file name and the object's id from
  // the map, not its place in the list: the fourth instance is object 5.
  struct Want {
    std::string type;
    double x, y, xscale, yscale;
    std::string source;
  };
  // Position = rectangle top-left + origin x scale; scale = rectangle / sprite size.
  std::vector<Want> want = {
      {"WALKER", 32 + 8 * 2, 64 + 32, 2, 1, "\"small.tmj\" object 1"},
      {"WALKER", 100 + 8, 10 + 32 * 2, 1, 2, "\"small.tmj\" object 2"},     // written with "class"
      {"GHOST", 5, 6, 1, 1, "\"small.tmj\" object 3"},                      // no sprite known: scale 1
      {"WALKER", 200 + 8, 100 + 32, 1, 1, "\"small.tmj\" object 5"},        // point object, in a group layer
      {"WALKER", 250 + (16 - 8), 40 + 32, -1, 1, "\"small.tmj\" object 6"}, // mirrored inside its rectangle
  };
  // The sizes must agree before the loop, which indexes both lists with the same `i`.
  ASSERT_EQ(def->instances.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    const PlacedInstance& p = def->instances[i];
    EXPECT_EQ(p.type, want[i].type);
    EXPECT_DOUBLE_EQ(p.x, want[i].x);
    EXPECT_DOUBLE_EQ(p.y, want[i].y);
    EXPECT_DOUBLE_EQ(p.xscale, want[i].xscale);
    EXPECT_DOUBLE_EQ(p.yscale, want[i].yscale);
    EXPECT_EQ(p.source, want[i].source);
  }
  // Green is 0x00FF00 in either byte order, so the background colour above is the check that tells
  // the order apart. An object without a blend gets white, 0xFFFFFF.
  EXPECT_EQ(def->instances[1].blend, 65280);  // green
  EXPECT_DOUBLE_EQ(def->instances[1].alpha, 0.5);
  EXPECT_EQ(def->instances[0].blend, 0xFFFFFF);
}

// With no assets the loader knows neither sprite sizes nor type numbers. Object 1 then keeps its
// rectangle's corner, x = 32 instead of 48, and the type named by the view cannot be turned into a
// number, so `follow` is -1.
TEST_F(SceneFileTest, WithoutAssetsEveryScaleIsOne) {
  std::string error;
  auto def = load_scene_file(std::string(VELDRA_FIXTURES) + "/scenes/small.tmj", error);
  ASSERT_TRUE(def) << error;
  EXPECT_EQ(def->instances[0].xscale, 1);
  EXPECT_EQ(def->instances[0].x, 32);
  EXPECT_EQ(def->views[0].follow, -1);
}

// A follow target that is not a known type, by name or by number, is a warning and leaves `follow`
// at -1; the scene still loads. The "name" property decides the scene's name here, not the file
// name a.tmj.
TEST_F(SceneFileTest, NameAndViewSettingsFromProperties) {
  std::string error;
  std::vector<std::string> warnings;
  auto def = parse_scene_text(R"({"width": 2, "height": 2, "tilewidth": 8, "tileheight": 8, "layers": [],
      "properties": [{"name": "name", "value": "OTHER"}, {"name": "views_enabled", "type": "bool", "value": false},
                     {"name": "view1_follow", "value": "NOBODY"}, {"name": "view2_follow", "type": "int", "value": 30001},
                     {"name": "view3_follow", "type": "int", "value": 77}, {"name": "bg7_image", "value": "x"},
                     {"name": "bg7_foreground", "type": "bool", "value": true}]})",
                              "a.tmj", &tw.assets, error, &warnings);
  ASSERT_TRUE(def) << error;
  EXPECT_EQ(def->name, "OTHER");
  // Naming a view setting would turn views on, but an explicit views_enabled wins over that, even
  // though view settings come after it in the list.
  EXPECT_FALSE(def->views_enabled);  // said explicitly
  // View 1 becomes visible because one of its settings is named, although the type it should
  // follow is unknown.
  EXPECT_TRUE(def->views[1].visible);
  EXPECT_EQ(def->views[1].follow, -1);
  EXPECT_EQ(def->views[2].follow, 30001);  // by number
  EXPECT_EQ(def->views[3].follow, -1);
  // Warnings come in the order of the properties: NOBODY from view 1, then 77 from view 3. View 2
  // adds none, since 30001 is registered.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("NOBODY"), std::string::npos);
  EXPECT_NE(warnings[1].find("77"), std::string::npos);
  EXPECT_TRUE(def->backgrounds[7].foreground);
}

// Creation handler that gives the instance a known motion: 3 px a step at 90 degrees. Angles turn
// counter-clockwise and y grows downwards, so that is hspeed 0 and vspeed -3.
void sets_off(Ctx& c) { c.self.set_motion(90, 3); }

// `speed` and `direction` are set after creation: each alone keeps the other
// part of the motion the creation handler gave.
TEST(PlacedMotion, SpeedAndDirectionApplyAfterCreation) {
  // `props` is pasted between the brackets of the object's property list, so it may be empty or
  // hold several entries parted by commas.
  struct Case {
    const char* props;
    double hspeed, vspeed;
  };
  // Speed 5 at 180 degrees gives (-5, 0). Speed 6 alone keeps the created 90 degrees and gives (0,
  // -6); direction 0 alone keeps the created speed 3 and gives (3, 0). In the last case 450 wraps
  // round to 90, so speed 2 gives (0, -2), and speed standing after direction in the list makes no
  // difference. A number written as text, "0", is accepted too.
  const Case cases[] = {
      {"", 0, -3},                                                                 // the creation's own motion
      {R"({"name": "speed", "value": 5}, {"name": "direction", "value": 180})", -5, 0},
      {R"({"name": "speed", "type": "float", "value": 6})", 0, -6},                 // up, as created
      {R"({"name": "direction", "value": "0"})", 3, 0},                            // at the created speed
      {R"({"name": "direction", "value": 450}, {"name": "speed", "value": 2})", 0, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.props);
    // A new world for each case, so that no type or instance is left over from the one before. The
    // type has to be registered and finalized before the map is parsed and the world started.
    test::TestWorld tw;
    tw.sprite("dot", 4, 4);
    tw.type(30002, "DOT").sprite("dot").on(Ev::Create, sets_off);
    tw.assets.types.finalize();
    std::string error;
    auto def = parse_scene_text(std::string(R"({"width": 10, "height": 10, "tilewidth": 16, "tileheight": 16, "layers": [)"
                                            R"({"type": "objectgroup", "objects": [{"id": 1, "type": "DOT", "x": 40, "y": 40,)"
                                            R"( "properties": [)") + c.props + "]}]}]}",
                                "motion.tmj", &tw.assets, error);
    ASSERT_TRUE(def) << error;
    // The scene is moved into the world, so `def` must not be read after this line.
    World& w = tw.start(std::move(*def));
    const Instance* dot = w.first(30002);
    ASSERT_TRUE(dot);
    // Compared with a tolerance because sine and cosine of an angle in radians are rarely exact: 3
    // * cos(90 degrees) comes out near 1.8e-16 rather than 0.
    EXPECT_NEAR(dot->hspeed(), c.hspeed, 1e-9);
    EXPECT_NEAR(dot->vspeed(), c.vspeed, 1e-9);
  }
}

TEST_F(SceneFileTest, BadMapsGiveAMessageNamingTheFile) {
  // The four size fields a map needs, without braces, so that a case can add its own layers or
  // properties behind them.
  const std::string head = R"("width": 4, "height": 4, "tilewidth": 16, "tileheight": 16)";
  // Wraps the text in a single object layer. The text may hold more than one object, parted by
  // commas, as in the case that expects "object 1 (id 9)".
  auto with_object = [&](const std::string& obj) {
    return "{" + head + R"(, "layers": [{"type": "objectgroup", "objects": [)" + obj + "]}]}";
  };
  struct Case {
    std::string text;
    std::string expect;  // a piece of the message
  };
  // Messages count objects from 0 and add the map's own id when there is one. Values like 1e12,
  // 1e200 and 1e300 are finite doubles, so they get through the JSON parser and the loader's own
  // range checks must refuse them. A width of 100000 tiles of 16 px is 1600000 px and too large.
  // The "view_" prefix claims a property as a view setting, so "view_zoom" is an error instead of
  // being kept as a free property like "mood".
  std::vector<Case> cases = {
      {"", "not valid JSON"},
      {"{\"width\": 4", "not valid JSON"},
      {R"({"width": 4, "height": 4, "tilewidth": 16, "tileheight": 1e999})", "not valid JSON"},  // the parser refuses infinities
      {"[1, 2]", "top level"},
      {R"({"height": 4, "tilewidth": 16, "tileheight": 16})", "no width"},
      {R"({"width": "4", "height": 4, "tilewidth": 16, "tileheight": 16})", "width must be a number"},
      {R"({"width": 0, "height": 4, "tilewidth": 16, "tileheight": 16})", "width must be a whole number"},
      {R"({"width": 2.5, "height": 4, "tilewidth": 16, "tileheight": 16})", "width must be a whole number"},
      {R"({"width": 4, "height": 4, "tilewidth": -16, "tileheight": 16})", "tilewidth"},
      {R"({"width": 4, "height": 4, "tilewidth": 16, "tileheight": 1e12})", "tileheight"},
      {R"({"width": 100000, "height": 4, "tilewidth": 16, "tileheight": 16})", "larger than"},
      {R"({"width": 4, "height": 4, "tilewidth": 16, "tileheight": 16, "infinite": true})", "infinite"},
      {R"({"width": 4, "height": 4, "tilewidth": 16, "tileheight": 16, "infinite": "no"})", "infinite must be true or false"},
      {"{" + head + R"(, "layers": [{"type": 3}]})", "a layer's type must be text"},
      {"{" + head + R"(, "layers": 3})", "layers must be a list"},
      {"{" + head + R"(, "layers": [{"type": "objectgroup", "objects": {}}]})", "objects must be a list"},
      {with_object(R"({"id": 7, "x": 1, "y": 2})"), "object 0 (id 7): has no object type"},
      {with_object(R"({"id": 7, "type": "", "x": 1, "y": 2})"), "object 0 (id 7): has no object type"},
      {with_object(R"({"id": 1, "type": "A", "x": 1, "y": 2}, {"id": 9, "type": "B", "x": "left", "y": 2})"),
       "object 1 (id 9): x must be a number"},
      {with_object(R"({"id": 9, "type": "B", "x": 1, "y": 1e200})"), "y is out of range"},
      {with_object(R"({"id": 9, "type": "B", "x": 1e300, "y": 1})"), "x is out of range"},
      {with_object(R"({"id": 9, "type": "B", "y": 1})"), "has no x"},
      {with_object(R"({"id": 9, "type": "B", "x": 1, "y": 1, "width": -4})"), "must not be negative"},
      {with_object(R"(7)"), "object 0: must be an object"},
      {with_object(R"({"id": 9, "type": "B", "x": 1, "y": 1, "properties": [{"name": "alpha", "value": "much"}]})"),
       "property \"alpha\" must be a number"},
      {with_object(R"({"id": 9, "type": "B", "x": 1, "y": 1, "properties": [{"name": "blend", "value": "red"}]})"),
       "property \"blend\" must be a colour"},
      {with_object(R"({"id": 9, "type": "B", "x": 1, "y": 1, "properties": [{"name": "xscale", "value": 0}]})"),
       "must not be 0"},
      {with_object(R"({"id": 9, "type": "B", "x": 1, "y": 1, "properties": 5})"), "properties must be a list"},
      {with_object(R"({"id": 9, "type": "B", "x": 1, "y": 1, "properties": [{"name": "speed", "value": "fast"}]})"),
       "property \"speed\" must be a number"},
      {with_object(R"({"id": 9, "type": "B", "x": 1, "y": 1, "properties": [{"name": "speed", "value": 1e9}]})"),
       "property \"speed\" is out of range"},
      {with_object(R"({"id": 9, "type": "B", "x": 1, "y": 1, "properties": [{"name": "direction", "value": 1e300}]})"),
       "property \"direction\" is out of range"},
      {"{" + head + R"(, "properties": [{"name": "view_w", "value": -5}]})", "\"view_w\" must be above 0"},
      {"{" + head + R"(, "properties": [{"name": "view_zoom", "value": 2}]})", "no setting \"zoom\""},
      {"{" + head + R"(, "properties": [{"name": "bg0_tile_h", "value": "sometimes"}]})", "true or false"},
      {"{" + head + R"(, "properties": [{"name": "background_color", "value": []}]})", "colour"},
      {"{" + head + R"(, "properties": [{"value": 1}]})", "no name"},
      {"{" + head + R"(, "properties": [{"name": "name", "value": ""}]})", "must not be empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    // Declared outside EXPECT_NO_THROW so that the result can still be checked after the macro's
    // statement has ended.
    std::optional<SceneDef> def;
    EXPECT_NO_THROW(def = parse_scene_text(c.text, "bad.tmj", &tw.assets, error));
    EXPECT_FALSE(def);
    // rfind with position 0 can only match at the very start, so this demands that the message
    // begins with the quoted file name.
    EXPECT_EQ(error.rfind("\"bad.tmj\"", 0), 0u) << error;
    EXPECT_NE(error.find(c.expect), std::string::npos) << error;
  }
}

// A file that is not JSON says where the JSON stops, so the maker can find the spot.
TEST_F(SceneFileTest, BrokenJsonSaysWhereItEnds) {
  struct Case {
    std::string file;  // in the fixtures, or "" to read `text`
    std::string text;
    std::string message;
  };
  // A million levels must be refused by counting depth, without recursing into them. The text
  // before these brackets is 100 bytes long and already opens 3 levels, so the 62nd bracket opens
  // level 65, at byte 100 + 61 = 161, which is column 162.
  const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');  // once overflowed the stack
  // Bytes count from 0, lines and columns from 1. The text ending in "Schön" has 16 bytes but 15
  // characters, so it stops at byte 16, column 16. In the case with 70 braces, 7 bytes open 2
  // levels and the 63rd brace opens level 65 at byte 69. Exactly 64 levels pass the depth check
  // and fail later, for not being an object.
  const std::vector<Case> cases = {
      {"empty.tmj", "", "\"empty.tmj\": is not valid JSON: the file is empty: the JSON ends at line 1, column 1 (byte 0) before any value"},
      {"truncated.tmj", "",
       "\"truncated.tmj\": is not valid JSON: the JSON ends too early: the text stops at line 2, column 74 (byte 134) before it is "
       "complete"},
      {"", " \n\t", "\"bad.tmj\": is not valid JSON: the file holds only blanks: the JSON ends at line 2, column 2 (byte 3) before any value"},
      {"", "{\"name\": \"Sch\xc3\xb6n",  // columns count characters, not bytes
       "\"bad.tmj\": is not valid JSON: the JSON ends too early: the text stops at line 1, column 16 (byte 16) before it is complete"},
      {"", "{\"width\": 4}\n}", "\"bad.tmj\": is not valid JSON: unexpected text at line 2, column 1 (byte 13)"},
      {"", "{\"width\" 4}", "\"bad.tmj\": is not valid JSON: unexpected text at line 1, column 10 (byte 9)"},
      // 64 levels are allowed, and brackets inside strings do not count.
      {"", std::string(64, '[') + "\"[[[[\"" + std::string(64, ']'), "\"bad.tmj\": not a Tiled map (the top level must be an object)"},
      {"", "{\"a\": [" + std::string(70, '{'), "\"bad.tmj\": is not valid JSON: the JSON is nested more than 64 levels deep at line 1, column 70 (byte 69)"},
      {"", R"({"width": 1, "height": 1, "tilewidth": 8, "tileheight": 8, "properties": [{"name": "mood", "value": )" + deep + "}]}",
       "\"bad.tmj\": is not valid JSON: the JSON is nested more than 64 levels deep at line 1, column 162 (byte 161)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::string error;
    std::optional<SceneDef> def =
        c.file.empty() ? parse_scene_text(c.text, "bad.tmj", &tw.assets, error)
                       : load_scene_file(std::string(VELDRA_FIXTURES) + "/scenes/" + c.file, tw.assets, error);
    EXPECT_FALSE(def);
    EXPECT_EQ(error, c.message);
  }
}

TEST_F(SceneFileTest, TooManyObjectsIsRefused) {
  std::string objects;
  // The loop runs up to and including the limit, so the map holds one object more than is allowed.
  // Without assets the unknown type "A" does not matter here.
  for (size_t i = 0; i <= kMaxSceneObjects; ++i) objects += (i ? "," : "") + std::string(R"({"type":"A","x":0,"y":0})");
  std::string error;
  auto def = parse_scene_text(R"({"width": 4, "height": 4, "tilewidth": 16, "tileheight": 16, "layers": [{"type": "objectgroup", "objects": [)" +
                                  objects + "]}]}",
                              "many.tmj", nullptr, error);
  EXPECT_FALSE(def);
  EXPECT_NE(error.find("more than"), std::string::npos) << error;
}

// Big boxes cost a collision-grid cell for every 64 px they cover, so what a
// scene's objects cover together is capped.
TEST_F(SceneFileTest, ObjectsCoveringTheSceneTooManyTimesAreRefused) {
  struct Case {
    const char* what;
    std::string object;  // repeated `count` times in a scene of 100000 x 100000 px
    int count;
    std::string error;   // "" when the scene loads
  };
  // One floor over the whole scene covers about 1563 x 1563 cells, 2.44 million, and loads; a
  // second brings the sum to about 4.9 million and is refused.
  const std::string refused = "(more than 4000000 cells of 64 px); make big objects smaller";
  // A floor of 1000000 px would cover about 244 million cells and break the cap alone. That only
  // the second is refused means the part outside the scene is not charged in full. For the rails
  // the 1279th, number 1278, goes over, so each costs about 3128 cells, roughly two rows of 1563,
  // even at 1 px high. The GHOST type has no sprite, yet its rectangle counts. The case scaled by
  // property also writes its properties as an object instead of a list.
  const std::vector<Case> cases = {
      {"scene-sized floors", R"({"type": "WALKER", "x": 0, "y": 0, "width": 100000, "height": 100000})", 2,
       "\"big.tmj\" object 1 (id 1): the objects up to here cover the scene too many times over " + refused},
      {"floors stretched far past the scene", R"({"type": "WALKER", "x": 0, "y": 0, "width": 1000000, "height": 1000000})", 2,
       "\"big.tmj\" object 1 (id 1): the objects up to here cover the scene too many times over " + refused},
      {"scaled by property", R"({"type": "WALKER", "x": 0, "y": 0, "properties": {"xscale": 10000, "yscale": 10000}})", 2,
       "\"big.tmj\" object 1 (id 1): the objects up to here cover the scene too many times over " + refused},
      {"thin rails across the scene", R"({"type": "GHOST", "x": 0, "y": 0, "width": 100000, "height": 1})", 1300,
       "\"big.tmj\" object 1278 (id 1278): the objects up to here cover the scene too many times over " + refused},
      {"one floor over the whole scene", R"({"type": "WALKER", "x": 0, "y": 0, "width": 100000, "height": 100000})", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string objects;
    for (int i = 0; i < c.count; ++i) {
      std::string o = c.object;
      // Position 1 is just behind the opening brace, so each copy gets its own id, equal to its
      // index; the expected messages rely on the two being the same.
      o.insert(1, "\"id\": " + std::to_string(i) + ", ");
      objects += (i ? "," : "") + o;
    }
    std::string error;
    auto def = parse_scene_text(R"({"width": 1000, "height": 1000, "tilewidth": 100, "tileheight": 100, "layers": [{"type": "objectgroup", "objects": [)" +
                                    objects + "]}]}",
                                "big.tmj", &tw.assets, error);
    // For the case that loads, this also checks that `error` stays empty.
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(def.has_value(), c.error.empty());
  }
}

TEST_F(SceneFileTest, UnreadableFileIsNamed) {
  std::string error;
  EXPECT_FALSE(load_scene_file("/nonexistent/folder/gone.tmj", tw.assets, error));
  EXPECT_NE(error.find("gone.tmj"), std::string::npos);
  // On Linux a folder can be opened like a file and fails only when it is read, so a check on
  // opening alone would not catch this.
  EXPECT_FALSE(load_scene_file(VELDRA_FIXTURES, tw.assets, error));  // a folder, not a file
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace veldra
