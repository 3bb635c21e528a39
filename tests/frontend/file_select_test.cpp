// The file select and the map's save boxes on the shipped scenes: the latch
// that opens after 40 frames and closes for 100 after a delete, load on A,
// a new game on B, delete on X; saves written once per press of A; missing
// and damaged files change nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "frontend/file_select.hpp"
#include "frontend/objects.hpp"
#include "platform/save_files.hpp"
#include "world/map_world.hpp"
#include "world/objects.hpp"
#include "world/save_boxes.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;
using test::hold_a;
using test::hold_ab;
using test::hold_b;
// Delete is on pad button 3; the save boxes and the load box are worked with A.
void hold_x(Input& i) { i.pad[0].button[3] = true; }

// A save folder of its own for each test.
class FileSelect : public ::testing::Test {
 protected:
  // The folder's name holds the process id and the test's name, so tests running at the same time
  // don't share files. It is emptied first, because a run that broke off may have left one of the
  // same name. The old save folder is remembered so that TearDown can put it back.
  void SetUp() override {
    folder = fs::temp_directory_path() / ("veldra-filesel-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    before = save_folder();
    set_save_folder(folder.string());
  }
  void TearDown() override {
    // The save folder is a setting outside the world, so it is restored before the next test runs.
    set_save_folder(before);
    fs::remove_all(folder);
  }
  bool has(const char* name) const { return fs::exists(folder / name); }
  // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of the
  // statement, so the file is complete before a world reads it.
  void write(const char* name, const std::string& bytes) { std::ofstream(folder / name, std::ios::binary) << bytes; }

  fs::path folder;
  std::string before;
};

// A world on one scene with a cursor of `cursor_type` placed by hand.
struct ScreenRun {
  std::unique_ptr<World> world = std::make_unique<World>(test::map_assets());
  int cursor_type;
  std::vector<std::string> heard;
  // The globals are prepared before the scene starts, because the room looks at them on opening:
  // the map, for example, places the save box that belongs to the slot.
  ScreenRun(const char* scene, int cursor, const std::function<void(GameState&)>& prepare = {}) : cursor_type(cursor) {
    if (prepare) prepare(world->g);
    world->input.pad[0].connected = true;
    world->start_scene(scene);
  }
  World& w() { return *world; }
  void step(const test::Hold& hold = {}) {
    test::step_holding(*world, hold);
    for (const SoundRequest& r : world->sound.this_frame())
      if (r.op == SoundOp::Play) heard.push_back(r.name);
  }
  long squishes() const { return std::count(heard.begin(), heard.end(), "SQUISH"); }
  // Puts the cursor's origin 8 pixels left of and above the middle of the target's box. A box from
  // 100 to 132 has its middle at 116, so the cursor goes to 108. The middle of the collision box
  // is used and not the target's own position, which may be a corner of it.
  void put_cursor_on(int type) {
    Instance* target = world->first(type);
    Instance* cursor = world->first(cursor_type);
    ASSERT_TRUE(target && cursor);
    const Box b = world->box_of(*target);
    cursor->x = (b.left + b.right) / 2 - 8;
    cursor->y = (b.top + b.bottom) / 2 - 8;
    world->sync(*cursor);
  }
};

ScreenRun file_select() { return ScreenRun("LOADE", obj::THEFILESEL); }

// The frame (counted from the screen's opening) in which `acted` first holds
// with `hold` kept down on `box`, or 0 within `frames`.
int first_acting_frame(ScreenRun& r, int box, const test::Hold& hold, const std::function<bool(ScreenRun&)>& acted,
                       int frames) {
  r.put_cursor_on(box);
  for (int f = 1; f <= frames; ++f) {
    r.step(hold);
    if (acted(r)) return f;
  }
  return 0;
}

// A predicate for a choice on slot two. It tells something only in a world that didn't start with
// slot 2.
bool slot_is_2(ScreenRun& r) { return r.w().g.slot == 2; }
bool in_warrior_select(ScreenRun& r) { return r.w().scene() == "WARRIORSELECT"; }
// True from the first delete on, since the sounds heard pile up; a test that waits for a second
// delete has to clear them first.
bool squished(ScreenRun& r) { return r.squishes() > 0; }

// Each row runs twice: in a fresh screen, where the box must act in frame 40, and after a delete
// in frame 40, where it must act 100 frames later, in frame 140 of that screen. Rows for A, B and
// X show that one latch serves all three buttons.
TEST_F(FileSelect, TheLatchOpensAtFrameFortyAndClosesForAHundredAfterADelete) {
  struct Case {
    const char* what;
    int box;
    test::Hold hold;
    bool (*acted)(ScreenRun&);
  };
  const Case cases[] = {
      {"A on slot two", obj::SLOTBOXTWO, hold_a, slot_is_2},
      {"B on slot three", obj::SLOTBOXTHREE, hold_b, in_warrior_select},
      {"B on slot two sets the slot", obj::SLOTBOXTWO, hold_b, slot_is_2},
      {"X on delete one", obj::DELETEBOXONE, hold_x, squished},
      {"X on delete two", obj::DELETEBOXTWO, hold_x, squished},
      {"X on delete three", obj::DELETEBOXTHREE, hold_x, squished},
  };
  for (const Case& k : cases) {
    ScreenRun fresh = file_select();
    EXPECT_EQ(first_acting_frame(fresh, k.box, k.hold, k.acted, 60), kFileSelectOpensAfter) << k.what;

    // A delete at frame 40, then this box held: it acts 100 frames later.
    ScreenRun after = file_select();
    ASSERT_EQ(first_acting_frame(after, obj::DELETEBOXTHREE, hold_x, squished, 60), kFileSelectOpensAfter);
    // The delete has closed the latch at once, in its own frame.
    EXPECT_EQ(after.w().g.boxpress, 0) << k.what;
    // Without this the delete just made would count as the next one, and the X rows would report
    // frame 1.
    after.heard.clear();
    EXPECT_EQ(first_acting_frame(after, k.box, k.hold, k.acted, 160), kFileSelectClosedAfterDelete) << k.what;
  }
}

// In 290 frames X acts at 40, 140 and 240; the next would be 340. The file is gone after the first
// delete, yet the later ones sound as well, so the sound stands for the action and not for a file
// removed.
TEST_F(FileSelect, XHeldDeletesOncePerHundredFrames) {
  write("kaldorsaveone.sav", "old");
  ScreenRun r = file_select();
  r.put_cursor_on(obj::DELETEBOXONE);
  std::vector<int> at;
  for (int f = 1; f <= 40 + 250; ++f) {
    const long before = r.squishes();
    r.step(hold_x);
    if (r.squishes() > before) at.push_back(f);
  }
  EXPECT_EQ(at, (std::vector<int>{40, 140, 240}));
  EXPECT_FALSE(has("kaldorsaveone.sav"));
}

// The map in slot 2 with the latch open, as the file select leaves it.
void slot_two(GameState& g) { g.slot = 2, g.boxpress = 1; }

// Saves 42 coins on the map, then loads them in a second world that knows nothing of the first
// except through the file.
TEST_F(FileSelect, ASaveOnTheMapResumesFromTheSlotWithItsSlotAndLatch) {
  ScreenRun map("LANDSOFVELDRA", obj::LANDSEL, slot_two);
  map.step();  // arms the map's own latch
  ASSERT_EQ(map.w().count(obj::SAVEBOXTWO), 1);
  // In slot 2 the map has the box of that slot alone, without the boxes of the other slots or the
  // chooser for having none.
  EXPECT_EQ(map.w().count(obj::FILECHOOSEUNOSAV) + map.w().count(obj::SAVEBOXONE) + map.w().count(obj::SAVEBOXTHREE), 0);
  EXPECT_EQ(map.w().first(obj::SAVEBOXTWO)->image_blend, 0xFFFFFF) << "untinted until used";
  map.w().g.coins = 42;
  map.put_cursor_on(obj::SAVEBOXTWO);
  map.step(hold_a);
  ASSERT_TRUE(has("kaldorsavetwo.sav"));
  EXPECT_EQ(map.w().first(obj::SAVEBOXTWO)->image_blend, kSaveBoxUsedTint);
  // Held on, the box writes no more: the file taken away stays away.
  fs::remove(folder / "kaldorsavetwo.sav");
  for (int f = 0; f < 5; ++f) map.step(hold_a);
  EXPECT_FALSE(has("kaldorsavetwo.sav"));
  // One frame without A is what lets the box act again.
  map.step();
  map.step(hold_a);
  ASSERT_TRUE(has("kaldorsavetwo.sav")) << "a new press saves again";

  // This world starts in slot 1 with no coins, so the 42 found at the end can only have come from
  // the file.
  ScreenRun r("LOADE", obj::THEFILESEL, [](GameState& g) { g.slot = 1, g.coins = 0; });
  EXPECT_EQ(first_acting_frame(r, obj::SLOTBOXTWO, hold_ab, [](ScreenRun& x) { return x.w().scene() == "LANDSOFVELDRA"; }, 60),
            kFileSelectOpensAfter)
      << "A and B together load";
  EXPECT_EQ(r.w().g.slot, 2);
  EXPECT_EQ(r.w().g.boxpress, 1);
  EXPECT_EQ(r.w().g.coins, 42);
}

// The counterpart of the save above: the cursor is on the box and A is down, but boxpress is 0. No
// file may appear, and the box must keep its untinted look, since the tint marks a box that was
// used.
TEST_F(FileSelect, TheSaveBoxIgnoresAWhileTheLatchIsClosed) {
  ScreenRun map("LANDSOFVELDRA", obj::LANDSEL, [](GameState& g) { g.slot = 1, g.boxpress = 0; });
  map.step();
  map.put_cursor_on(obj::SAVEBOXONE);
  map.step(hold_a);
  EXPECT_FALSE(has("kaldorsaveone.sav"));
  EXPECT_EQ(map.w().first(obj::SAVEBOXONE)->image_blend, 0xFFFFFF);
}

// The slot alone decides the name of the file. Slot 4 has none, so the map shows the chooser
// object instead and A writes nothing.
TEST_F(FileSelect, TheSecondSaveBoxWritesTheSlotsFileOrNothing) {
  struct Case {
    int slot;
    const char* file;  // nullptr: none
  };
  const Case cases[] = {{1, "gamesaveONE.sav"}, {2, "gamesaveTWO.sav"}, {3, "gamesaveTHREE.sav"}, {4, nullptr}};
  for (const Case& k : cases) {
    // Emptied for each slot, so the list below must hold exactly the file of this slot and none
    // from the row before.
    fs::remove_all(folder);
    fs::create_directories(folder);
    ScreenRun map("LANDSOFVELDRA", obj::LANDSEL, [&](GameState& g) { g.slot = k.slot; });
    map.step();
    EXPECT_EQ(map.w().count(obj::FILECHOOSEUNOSAV), k.file ? 0 : 1) << k.slot;
    map.put_cursor_on(obj::SAVEGAMEBOX);
    map.step(hold_a);
    std::vector<std::string> files = list_save_files(folder.string());
    EXPECT_EQ(files, k.file ? std::vector<std::string>{k.file} : std::vector<std::string>{}) << k.slot;
  }
}

// A load that fails must still leave slot 2 chosen, because A sets the slot whether or not the
// file can be read. Everything else stays: the scene, the coins and the file itself, which is
// neither repaired nor removed.
TEST_F(FileSelect, MissingAndDamagedSlotFilesChangeNothing) {
  struct Case {
    const char* what;
    const char* bytes;  // nullptr: no file
  };
  const Case cases[] = {{"missing", nullptr}, {"damaged", "VELDRA-SAVE 1\n{not json"}, {"empty", ""}};
  for (const Case& k : cases) {
    fs::remove(folder / "kaldorsavetwo.sav");
    if (k.bytes) write("kaldorsavetwo.sav", k.bytes);
    ScreenRun r = file_select();
    // A value that a load or a reset would replace, so 7 at the end means that neither happened.
    r.w().g.coins = 7;
    first_acting_frame(r, obj::SLOTBOXTWO, hold_a, slot_is_2, 60);
    // Gives a load that takes effect in a later frame the chance to show itself, with A still
    // down.
    for (int f = 0; f < 3; ++f) r.step(hold_a);
    EXPECT_EQ(r.w().scene(), "LOADE") << k.what;
    EXPECT_EQ(r.w().g.slot, 2) << k.what;
    EXPECT_EQ(r.w().g.coins, 7) << k.what;
    EXPECT_EQ(has("kaldorsavetwo.sav"), k.bytes != nullptr) << k.what << ": the file is left alone";
    // The screen stays usable: the cursor still moves.
    const double y = r.w().first(obj::THEFILESEL)->y;
    // A is let go here and down is held for one frame, which must move the cursor by its step of
    // 8.
    r.step([](Input& i) { i.pad[0].down = true; });
    EXPECT_EQ(r.w().first(obj::THEFILESEL)->y, y + 8) << k.what;
  }
}

// The values to be reset start away from zero and those to be kept start at 1, so neither group
// could pass by having the right value from the start. The lives go from 0 to 5.
TEST_F(FileSelect, BStartsANewGameThatKeepsTheFileAndResetsTheProgress) {
  write("kaldorsavetwo.sav", "an older game");
  ScreenRun r("LOADE", obj::THEFILESEL, [](GameState& g) {
    g.towarhammerone = 1, g.towarhammertwo = 1, g.toseaboss = 1, g.coins = 55, g.unocontinue = 2, g.checkpoint = 1;
    g.hordekill = 9, g.igotdstaff = 3, g.ponelives = 0;
    g.twoplayer = 1, g.alllev = 1, g.igotgods = 1, g.healthviewer = 0;
  });
  r.w().score = 1234;
  ASSERT_EQ(first_acting_frame(r, obj::SLOTBOXTWO, hold_b, in_warrior_select, 60), kFileSelectOpensAfter);
  const GameState& g = r.w().g;
  EXPECT_TRUE(has("kaldorsavetwo.sav")) << "kept until a save replaces it";
  EXPECT_EQ(g.slot, 2);
  const double reset[] = {g.towarhammertwo, g.toseaboss, g.coins, g.unocontinue, g.checkpoint, g.hordekill,
                          g.igotdstaff, static_cast<double>(r.w().score)};
  for (double v : reset) EXPECT_EQ(v, 0);
  EXPECT_EQ(g.ponelives, 5);
  // The first stage stays open among the stages, and the two-player choice and the cheats outlive
  // the old game.
  const double kept[] = {g.towarhammerone, g.twoplayer, g.alllev, g.igotgods};
  for (double v : kept) EXPECT_EQ(v, 1);
  EXPECT_EQ(g.healthviewer, 0);
}

// The five lives are given only to a player who has none left; 3 stays 3.
TEST_F(FileSelect, NewGameKeepsLivesAboveZero) {
  ScreenRun r("LOADE", obj::THEFILESEL, [](GameState& g) { g.ponelives = 3; });
  ASSERT_EQ(first_acting_frame(r, obj::SLOTBOXONE, hold_b, in_warrior_select, 60), kFileSelectOpensAfter);
  EXPECT_EQ(r.w().g.ponelives, 3);
}

// The load box acts on a fresh press. A held for three frames opens one chooser, B closes it, and
// A still down opens no second. After a frame with nothing held, A opens it again.
TEST_F(FileSelect, TheLoadBoxOpensItsChooserOncePerPressAndCancelLeavesTheMap) {
  write("gamesaveONE.sav", "damaged");
  ScreenRun map("LANDSOFVELDRA", obj::LANDSEL);
  map.step();
  map.put_cursor_on(obj::LOADGAMEBOX);
  // Remembered to show that neither cancelling nor a failed load moves the map's cursor.
  const double x = map.w().first(obj::LANDSEL)->x;
  for (int f = 0; f < 3; ++f) map.step(hold_a);
  EXPECT_EQ(map.w().count(obj::SAVECHOOSER), 1);
  map.step([](Input& i) { hold_a(i), hold_b(i); });  // B closes it, A still held
  EXPECT_EQ(map.w().count(obj::SAVECHOOSER), 0);
  for (int f = 0; f < 3; ++f) map.step(hold_a);
  EXPECT_EQ(map.w().count(obj::SAVECHOOSER), 0) << "no reopening while A stays held";
  map.step();
  map.step(hold_a);
  ASSERT_EQ(map.w().count(obj::SAVECHOOSER), 1) << "a fresh press opens it";
  // A opened the chooser in the frame before. It has to be let go once, so that the next A is a
  // new press and picks the file.
  map.step();
  map.step(hold_a);  // picks the damaged file
  map.step();
  EXPECT_EQ(map.w().count(obj::SAVECHOOSER), 0);
  EXPECT_EQ(map.w().scene(), "LANDSOFVELDRA");
  EXPECT_EQ(map.w().first(obj::LANDSEL)->x, x);
  EXPECT_TRUE(has("gamesaveONE.sav"));
}

// Saves 9 coins, changes them to 1 and loads, so the 9 at the end comes from the file. Slot 2 with
// an open latch is prepared first, since the save box needs both a slot that has a file name and a
// latch that lets it act.
TEST_F(FileSelect, TheChooserLoadsThePickedSave) {
  ScreenRun map("LANDSOFVELDRA", obj::LANDSEL, slot_two);
  map.step();
  map.w().g.coins = 9;
  map.put_cursor_on(obj::SAVEGAMEBOX);
  map.step(hold_a);
  ASSERT_TRUE(has("gamesaveTWO.sav"));
  map.w().g.coins = 1;
  // Lets go of the A that saved, so the next one counts as a fresh press on the load box.
  map.step();
  map.put_cursor_on(obj::LOADGAMEBOX);
  map.step(hold_a);
  map.step();
  map.step(hold_a);
  map.step();
  EXPECT_EQ(map.w().g.coins, 9);
}

}  // namespace
}  // namespace veldra
