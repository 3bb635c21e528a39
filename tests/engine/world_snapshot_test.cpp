// Whole-world saves: a round trip keeps every piece of state, and a bad file
// is refused with a clear message while the running game goes on unchanged.
#include "engine/world_snapshot.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/state_dump.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

using nlohmann::json;

// Saves a small running game to text, loads it back and checks that the two worlds cannot be told
// apart, then feeds the loader broken saves. build sets up the same game in any TestWorld and
// play_a_while brings it into a varied state; save_text and dump_state turn a world into text that
// can be compared. load_world_text checks the text at once but swaps the new state in at the end
// of the next step, so the tests step the world before they look at the result. A refused load
// must leave the running game as it was, apart from the notice to the player.
constexpr int kBase = 20990, kChild = 20991, kWall = 20992, kRider = 20993, kSpawned = 20994;

// SAVECHILD inherits this handler, so a random state lost in the save soon shows up as a different
// x.
void base_step(Ctx& c) { c.self.x += c.w.rng.range(0, 3); }  // the logic stream must come back as it was
// Counts its runs in a named variable and sets the alarm again, so it keeps firing and a later
// comparison covers both the alarm and the variable.
void base_alarm(Ctx& c) {
  c.self.set_var(var_key("ticks"), c.self.var(var_key("ticks")) + 1);
  c.self.alarm[0] = 4;
}
// Looks the type up by name because build can shift the numbers: with offset 3, kSpawned would be
// the wrong type.
void child_moment(Ctx& c) { c.w.create(c.w.types().number_of("SAVESPAWNED"), c.self.x, c.self.y - 10); }
void child_hits_wall(Ctx& c) { c.g.coins += 1; }

// Builds the same small game into any test world; `offset` renumbers every type.
World& build(test::TestWorld& t, int offset = 0) {
  t.sprite("saveBody", 16, 16, 8, 16, 4);
  t.sprite("saveWall", 32, 32);
  t.type(kBase + offset, "SAVEBASE").sprite("saveBody").on(Ev::Step, base_step).alarm(0, base_alarm);
  t.type(kChild + offset, "SAVECHILD").parent(kBase + offset).collide(kWall + offset, child_hits_wall);
  t.type(kWall + offset, "SAVEWALL").sprite("saveWall").solid();
  t.type(kRider + offset, "SAVERIDER").sprite("saveBody");
  t.type(kSpawned + offset, "SAVESPAWNED").sprite("saveBody");
  t.assets.timelines.define(3, "SAVETIMELINE");
  t.assets.timelines.add_moment(3, 2, child_moment);
  t.assets.timelines.add_moment(3, 6, child_moment);
  t.assets.paths.add(PathDef{"SAVEPATH", {{0, 0, 100}, {200, 0, 50}, {200, 100, 100}}, true});
  SceneDef scene;
  scene.name = "SAVESCENE";
  scene.width = 800;
  scene.height = 600;
  scene.views_enabled = true;
  scene.views[0].visible = true;
  // The target is given by number here, but a save stores it by name, which is why a save can be
  // loaded into a world built with another offset.
  scene.views[0].follow = kChild + offset;
  scene.backgrounds[1].visible = true;
  scene.backgrounds[1].image = "saveSky";
  scene.background_color = 0x123456;
  scene.instances = {test::placed("SAVECHILD", 100, 200), test::placed("SAVEWALL", 120, 180),
                     test::placed("SAVERIDER", 300, 300), test::placed("SAVEBASE", 500, 100)};
  World& w = t.start(scene, 77);
  SceneDef other;
  other.name = "SAVEOTHER";
  t.assets.scenes.add(other);
  return w;
}

// The first instance of exactly this type (not of a descendant).
Instance* exact(World& w, const char* name) {
  // SAVECHILD descends from SAVEBASE and is placed before it, so a search that accepted
  // descendants could return the child instead. The result is nullptr when no such instance
  // exists, and the callers use it without a check.
  for (Instance* i : w.instances())
    if (i->type == w.types().number_of(name)) return i;
  return nullptr;
}

// Puts the built world in a state where every part of an instance matters.
void play_a_while(World& w) {
  Instance* child = w.first(w.types().number_of("SAVECHILD"));
  child->alarm[0] = 3;
  child->alarm[7] = 40;
  child->set_var(var_key("hurt"), 2.5);
  child->set_motion(33, 1.25);  // polar, so the components are not round
  child->gravity = 0.25;
  child->gravity_direction = 250;
  child->friction = 0.125;
  child->image_speed = 0.5;
  child->image_blend = 0xFF00FF;
  w.timeline_start(*child, "SAVETIMELINE", true);
  Instance* rider = w.first(w.types().number_of("SAVERIDER"));
  w.path_start(*rider, "SAVEPATH", 3, PathEnd::Reverse, false);
  rider->image_alpha = 0.5;
  w.destroy(*exact(w, "SAVEBASE"));  // leaves a gap in the ids
  w.g.pone = 7;
  w.g.coins = 42;
  w.score = 1234;
  w.draw.state.font = 3;
  w.draw.state.halign = HAlign::Centre;
  // Steps far enough that the motion, path, timeline and alarms are saved in mid-course and not at
  // their start values.
  for (int n = 0; n < 9; ++n) w.step();
  // Switched off only after the steps, so the wall takes part in them and the save still has to
  // carry an inactive instance.
  w.first(w.types().number_of("SAVEWALL"))->active = false;
}

std::string save_text(const World& w) {
  std::string text, error;
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns a string.
  EXPECT_TRUE(save_world_text(w, text, error)) << error;
  return text;
}

TEST(WorldSnapshotRoundTrip, LoadedWorldMatchesTheSavedOneAndPlaysOnTheSame) {
  test::TestWorld a, b;
  World& original = build(a);
  play_a_while(original);
  const std::string saved = save_text(original);

  World& loaded = build(b, 3);  // the same game with other type numbers
  // Brings this world to frame 1, while the saved one is at frame 9, so the two frame numbers show
  // which state is in place.
  loaded.step();
  std::string error;
  ASSERT_TRUE(load_world_text(loaded, saved, "test.sav", error)) << error;
  EXPECT_EQ(loaded.frame, 1) << "a load waits for the end of the frame";
  loaded.step();
  // The step ends with the swap, so whatever its handlers did to the old state is gone. The texts
  // can only be equal if writing gives the same order each time and no type number gets into the
  // file, as the numbers here are 3 higher.
  EXPECT_EQ(save_text(loaded), saved);
  EXPECT_EQ(loaded.scene(), "SAVESCENE");
  EXPECT_EQ(loaded.g.pone, 7);
  EXPECT_EQ(loaded.score, 1234);
  EXPECT_TRUE(loaded.sound.looping().empty());

  // Plays both worlds on side by side, since a lost piece of state may show only when it is next
  // used. Comparing in each frame names the first one that differs.
  for (int n = 0; n < 8; ++n) {
    original.step();
    loaded.step();
    ASSERT_TRUE(dump_state(loaded) == dump_state(original)) << "frame " << original.frame;
  }
  EXPECT_EQ(save_text(loaded), save_text(original));
  // Without a spawned instance the frames above would not have tested the timeline at all.
  EXPECT_GT(original.count(a.assets.types.number_of("SAVESPAWNED")), 0) << "the timeline ran";
}

TEST(WorldSnapshotRoundTrip, MusicRestartsAfterTheSoundsStop) {
  // Static, so the lambda can reach it without a capture.
  static std::vector<std::string> heard;
  set_music_restarter([](World& w) {
    // Records the sound requests already made in this frame when the restarter is called; an entry
    // with an empty name is written down as "stop_all". Finding exactly that one entry proves the
    // old sounds were stopped first. In the other order the stop would silence "stagesong" too.
    for (const auto& r : w.sound.this_frame()) heard.push_back(r.name.empty() ? "stop_all" : r.name);
    w.sound.loop("stagesong");
  });
  test::TestWorld a;
  World& w = build(a);
  w.sound.loop("oldsong");
  std::string text = save_text(w), error;
  ASSERT_TRUE(load_world_text(w, text, "music.sav", error)) << error;
  w.step();
  // The restarter is set through a free function and not on one world, so it would stay in force
  // for later tests if it were not removed.
  set_music_restarter(nullptr);
  EXPECT_EQ(heard, std::vector<std::string>{"stop_all"});
  EXPECT_EQ(w.sound.looping(), std::set<std::string>{"stagesong"});
}

// One broken save: a change to the valid JSON, or to the text itself.
struct BadSave {
  const char* name;
  // A row fills one of the two functions and passes nullptr for the other, which makes an empty
  // std::function that the test skips. Changes to the text are for damage that a JSON value cannot
  // express, such as a cut file or a wrong header.
  std::function<void(json&)> edit_json;
  std::function<void(std::string&)> edit_text;
  const char* message;  // part of the message the player sees
};

// Returns a reference into the document, so a change made through it lands in the save that is
// written out again.
json& first_instance(json& j) { return j["instances"][0]; }

// Many rows sit just past a limit. 16777216 is one more than 0xFFFFFF, 2^63 is one more than the
// largest signed 64-bit number, and the loop with <= makes one instance more than
// kMaxSavedInstances. Erasing one entry leaves 7 of 8 views and 11 of 12 alarms. A direction of
// 360 is refused because the range ends just below it. When a limit changes, its row has to change
// with it.
const BadSave kBadSaves[] = {
    {"empty", nullptr, [](std::string& s) { s.clear(); }, "empty"},
    {"header only", nullptr, [](std::string& s) { s = "VELDRA-SAVE 1"; }, "cut short"},
    {"cut after header", nullptr, [](std::string& s) { s.resize(s.find('\n') + 1); }, "damaged"},
    {"cut in the middle", nullptr, [](std::string& s) { s.resize(s.size() / 2); }, "damaged"},
    {"cut before the end", nullptr, [](std::string& s) { s.resize(s.size() - 3); }, "damaged"},
    {"wrong magic", nullptr, [](std::string& s) { s[0] = 'X'; }, "not a save file"},
    {"newer version", nullptr, [](std::string& s) { s.replace(0, 13, "VELDRA-SAVE 2"); }, "newer version"},
    {"version zero", nullptr, [](std::string& s) { s.replace(0, 13, "VELDRA-SAVE 0"); }, "header is damaged"},
    {"deep nesting", nullptr,
     [](std::string& s) { s = "VELDRA-SAVE 1\n" + std::string(100000, '[') + std::string(100000, ']'); },
     "nested too deeply"},
    {"not an object", [](json& j) { j = json::array(); }, nullptr, "not an object"},
    {"scene not text", [](json& j) { j["scene"] = 5; }, nullptr, "\"scene\" is not a text"},
    {"unknown scene", [](json& j) { j["scene"] = "NOWHERE"; }, nullptr, "unknown scene \"NOWHERE\""},
    {"missing globals", [](json& j) { j.erase("globals"); }, nullptr, "\"globals\" is missing"},
    {"unknown global", [](json& j) { j["globals"]["nosuchglobal"] = 1; }, nullptr, "unknown global"},
    {"pone 46", [](json& j) { j["globals"]["pone"] = 46; }, nullptr, "pone"},
    {"pone 2.5", [](json& j) { j["globals"]["pone"] = 2.5; }, nullptr, "pone"},
    {"pone negative", [](json& j) { j["globals"]["pone"] = -1; }, nullptr, "pone"},
    {"coins 600", [](json& j) { j["globals"]["coins"] = 600; }, nullptr, "coins"},
    {"global as text", [](json& j) { j["globals"]["ponelives"] = "5"; }, nullptr, "not a number"},
    {"huge global", nullptr,
     [](std::string& s) {
       // The 12 is the length of "ponelives" with its quotes and colon, so at points to the first
       // character of the value. The text up to the next comma is replaced, so another global has
       // to follow this one. 1e999 is too large for a double, so the parser itself rejects it.
       size_t at = s.find("\"ponelives\":") + 12;
       s.replace(at, s.find(',', at) - at, "1e999");
     },
     "damaged"},
    {"score as real", [](json& j) { j["score"] = 1.5; }, nullptr, "\"score\" is not a whole number"},
    {"score beyond 64 bits", [](json& j) { j["score"] = 18446744073709551615ull; }, nullptr, "out of range"},
    {"frame 2^63 as a real", [](json& j) { j["frame"] = 9223372036854775808.0; }, nullptr, "\"frame\" is out of range"},
    {"negative frame", [](json& j) { j["frame"] = -3; }, nullptr, "\"frame\" is out of range"},
    {"bad random state", [](json& j) { j["random"]["logic"] = "xyz"; }, nullptr, "not a hex number"},
    {"seven views", [](json& j) { j["views"].erase(0); }, nullptr, "\"views\" holds 7 entries"},
    {"view follows unknown", [](json& j) { j["views"][2]["follow"] = "NOBODY"; }, nullptr, "view 2"},
    {"colour too big", [](json& j) { j["background_color"] = 16777216; }, nullptr, "background_color"},
    {"bad alignment", [](json& j) { j["draw_state"]["halign"] = "sideways"; }, nullptr, "alignment"},
    {"instances not a list", [](json& j) { j["instances"] = json::object(); }, nullptr, "not a list"},
    {"huge instance count",
     [](json& j) { j["instances"] = json::array(); for (size_t n = 0; n <= kMaxSavedInstances; ++n) j["instances"].push_back(0); },
     nullptr, "too many instances"},
    {"unknown type", [](json& j) { first_instance(j)["type"] = "NOSUCHTYPE"; }, nullptr, "unknown object type"},
    {"type as number", [](json& j) { first_instance(j)["type"] = kChild; }, nullptr, "\"type\" is not a text"},
    {"unknown sprite", [](json& j) { first_instance(j)["sprite"] = "noSprite"; }, nullptr, "unknown sprite"},
    {"unknown timeline", [](json& j) { first_instance(j)["timeline"]["name"] = "NOTL"; }, nullptr, "unknown timeline"},
    {"unknown path", [](json& j) { first_instance(j)["path"]["name"] = "NOPATH"; }, nullptr, "unknown path"},
    {"path past its end", [](json& j) { first_instance(j)["path"]["position"] = 1.5; }, nullptr, "path"},
    {"path end 4", [](json& j) { first_instance(j)["path"]["end"] = 4; }, nullptr, "\"end\" is out of range"},
    {"duplicate id", [](json& j) { j["instances"][1]["id"] = j["instances"][0]["id"]; }, nullptr, "used twice"},
    {"id zero", [](json& j) { first_instance(j)["id"] = 0; }, nullptr, "\"id\" is out of range"},
    {"id not below next id", [](json& j) { j["next_id"] = first_instance(j)["id"]; }, nullptr, "next id"},
    {"x huge", [](json& j) { first_instance(j)["x"] = 1e300; }, nullptr, "\"x\" is out of range"},
    {"x missing", [](json& j) { first_instance(j).erase("x"); }, nullptr, "\"x\" is missing"},
    {"alarm 2.5", [](json& j) { first_instance(j)["alarms"][3] = 2.5; }, nullptr, "whole"},
    {"eleven alarms", [](json& j) { first_instance(j)["alarms"].erase(0); }, nullptr, "11 entries"},
    {"direction 360", [](json& j) { first_instance(j)["direction"] = 360; }, nullptr, "direction"},
    {"flag as number", [](json& j) { first_instance(j)["solid"] = 1; }, nullptr, "not true or false"},
    {"value without name", [](json& j) { first_instance(j)["vars"] = json::parse("[[\"\", 1]]"); }, nullptr, "no name"},
    {"value twice", [](json& j) { first_instance(j)["vars"] = json::parse("[[\"a\", 1], [\"a\", 2]]"); }, nullptr,
     "twice"},
    {"name with control", [](json& j) { first_instance(j)["vars"] = json::parse("[[\"a\\u0001\", 1]]"); }, nullptr,
     "control character"},
};

// Carries no state of its own; it only ties the test below to the table, one test for each row.
class WorldSnapshotBadFile : public ::testing::TestWithParam<BadSave> {};

TEST_P(WorldSnapshotBadFile, IsRefusedClearlyAndTheGameGoesOn) {
  const BadSave& bad = GetParam();
  test::TestWorld a, twin;
  World& w = build(a);
  // A twin that is built and played the same way but never sees the bad file. It shows what the
  // game should look like one step later.
  World& reference = build(twin);
  play_a_while(w);
  play_a_while(reference);
  std::string text = save_text(w);
  if (bad.edit_json) {
    // Splits at the first newline, changes only the JSON and puts the header back untouched, so
    // the refusal must come from the changed content.
    json j = json::parse(text.substr(text.find('\n') + 1));
    bad.edit_json(j);
    text = text.substr(0, text.find('\n') + 1) + j.dump();
  }
  if (bad.edit_text) bad.edit_text(text);

  // Taken before the load and compared right after it, to catch a loader that changes the world
  // while it is still reading.
  const std::string before = dump_state(w);
  std::string error;
  EXPECT_FALSE(load_world_text(w, text, "bad.sav", error));
  EXPECT_NE(error.find(bad.message), std::string::npos) << error;
  EXPECT_NE(error.find("bad.sav could not be loaded"), std::string::npos) << error;
  EXPECT_EQ(w.notice, error);
  EXPECT_EQ(dump_state(w), before);
  // A load takes effect at the end of a step, so a refused save that was queued by mistake would
  // show only now, as a difference from the twin.
  w.step();
  reference.step();
  EXPECT_EQ(save_text(w), save_text(reference)) << "nothing was swapped in at the frame's end";
}

INSTANTIATE_TEST_SUITE_P(WorldSnapshotBadFiles, WorldSnapshotBadFile, ::testing::ValuesIn(kBadSaves),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so "pone
                           // 2.5" becomes "pone_2_5". Names must still differ after this, so two
                           // rows may not differ in punctuation alone.
                           std::string n = info.param.name;
                           // The cast in the check matters because isalnum is undefined for
                           // negative char values.
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(WorldSnapshotWriting, RunawayNumbersStillGiveASaveThatLoads) {
  test::TestWorld a;
  World& w = build(a);
  Instance* child = exact(w, "SAVECHILD");
  // JSON has no NaN or infinity, and the library writes both as null, which the loader would
  // refuse as not a number. The writer therefore has to replace such values first.
  child->x = std::numeric_limits<double>::quiet_NaN();
  child->y = 1e12;  // fell for hours
  child->set_components(std::numeric_limits<double>::infinity(), 0);
  w.g.healthpone = std::numeric_limits<double>::quiet_NaN();
  std::string text, error;
  ASSERT_TRUE(save_world_text(w, text, error)) << error;
  // Reads the text without touching a world, which separates a bad file from a failure in the load
  // that follows.
  ASSERT_TRUE(WorldSnapshot::from_text(text, a.assets, error)) << error;
  ASSERT_TRUE(load_world_text(w, text, "runaway.sav", error)) << error;
  w.step();
  // 1e12 is brought down to the limit of 1e9. The value is still exact after the step because the
  // swap comes at its end, after the old state has moved.
  EXPECT_EQ(exact(w, "SAVECHILD")->y, 1e9);
  // NaN has no nearest limit, so it is saved as 0.
  EXPECT_EQ(w.g.healthpone, 0);
}

TEST(WorldSnapshotWriting, AGameTheLoaderWouldRefuseIsNotWritten) {
  test::TestWorld a;
  World& w = build(a);
  // The same value that the "pone 46" row expects the loader to refuse. The writer has to apply
  // that rule too, or the player would learn of the problem only when loading.
  w.g.pone = 46;
  std::string text, error;
  EXPECT_FALSE(save_world_text(w, text, error));
  EXPECT_NE(error.find("cannot be saved"), std::string::npos) << error;
  EXPECT_NE(error.find("pone"), std::string::npos) << error;
  // A failed save hands back no text, so a caller cannot write half a file by accident.
  EXPECT_TRUE(text.empty());
}

TEST(WorldSnapshotGlobals, OneTheFileLacksTakesItsStartValue) {
  test::TestWorld a;
  World& w = build(a);
  // Changes the running game first, so the check tells a global that is reset from one that is
  // merely left alone.
  w.g.ponelives = 2;
  std::string text = save_text(w);
  json j = json::parse(text.substr(text.find('\n') + 1));
  j["globals"].erase("ponelives");  // as in a save from before the global existed
  std::string error;
  auto s = WorldSnapshot::from_text(text.substr(0, text.find('\n') + 1) + j.dump(), a.assets, error);
  ASSERT_TRUE(s) << error;
  // Applies the snapshot directly, so the new state is there at once, without a step as with
  // load_world_text.
  s->apply(w);
  // Compares with a fresh GameState instead of a fixed number, so the test holds when the start
  // value changes.
  EXPECT_EQ(w.g.ponelives, GameState{}.ponelives);
}

}  // namespace
}  // namespace veldra
