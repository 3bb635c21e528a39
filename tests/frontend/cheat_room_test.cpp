// The cheat room on its shipped scene: the wheels and their turn latch, the
// stepped cursor and its latch, the exit, the thirteen codes with their
// globals and captions, the check latch, the hint line and a second visit.
#include "frontend/cheat_room.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "frontend/all_levels_sets.hpp"
#include "world/map_world.hpp"

namespace veldra {
namespace {

using cheats::Code;
using cheats::kEntries;
using cheats::kEntryCount;
using test::hold_a;
using test::hold_ab;
using test::hold_b;
void hold_right(Input& i) { i.pad[0].right = true; }
void hold_left(Input& i) { i.pad[0].left = true; }
// Sets both directions in the same frame, to show which of them the cursor prefers.
void hold_right_left(Input& i) { hold_right(i), hold_left(i); }
// The joystick is marked as present along with its direction, since these tests otherwise set up a
// pad and no joystick.
void joy_right(Input& i) { i.joy.exists = true, i.joy.direction = kJoyRight; }
void joy_left(Input& i) { i.joy.exists = true, i.joy.direction = kJoyLeft; }
void hold_right_a(Input& i) { hold_right(i), hold_a(i); }

// Runs the cheat room frame by frame and gathers the names of the sounds played. The tests count
// those names, because a sound marks a turn, a cursor step or an accepted code even where the
// picture ends up the same, as with a step refused by a wall.
struct CheatRun {
  std::unique_ptr<World> world;
  std::vector<std::string> heard;

  explicit CheatRun(uint64_t seed = 1, const std::function<void(GameState&)>& prepare = {})
      : world(std::make_unique<World>(test::map_assets(), seed)) {
    // The globals are prepared before the scene starts, so that objects created with the room
    // already see them.
    if (prepare) prepare(world->g);
    world->input.pad[0].connected = true;
    world->start_scene("CHEATROOM");
  }
  World& w() { return *world; }
  void step(const test::Hold& hold = {}, int frames = 1) {
    for (int f = 0; f < frames; ++f) {
      test::step_holding(*world, hold);
      // The sound list covers one frame, so it is read after each step; reading it once after the
      // loop would miss the sounds of the earlier frames.
      for (const SoundRequest& r : world->sound.this_frame())
        if (r.op == SoundOp::Play) heard.push_back(r.name);
    }
  }
  long played(const std::string& name) const { return std::count(heard.begin(), heard.end(), name); }
  Instance& cursor() { return *world->first(obj::SELBLOCKER); }
  // Wheels count from 0 at the left, so wheel(2) is the one under CHEATBLOCKTHREE.
  Instance& wheel(int i) { return *world->first(kWheelRows[i].number); }
  // The cursor framing an item of the row, as it stands after its steps.
  void cursor_on(int type) {
    const Instance* item = world->first(type);
    // A failed ASSERT leaves this helper but not the test that called it, so the test runs on with
    // the cursor where it was.
    ASSERT_TRUE(item);
    cursor().x = item->x - 4;
    cursor().y = item->y - 4;
    // The position was written straight into the instance, past the world's own movement, so the
    // world is brought up to date before the next frame tests for overlaps.
    world->sync(cursor());
  }
  // Writes the wheels' frames directly instead of turning them. No turn latch closes and no turn
  // is heard, so a test can show a code and press A in the very next frame.
  void show(const Code& code) {
    for (int i = 0; i < cheats::kWheels; ++i) wheel(i).image_index = code[static_cast<size_t>(i)];
  }
  // The caption objects standing, by entry.
  std::vector<int> captions() {
    std::vector<int> shown;
    for (int e = 0; e < kEntryCount; ++e)
      for (int n = world->count(cheat_caption(e)); n > 0; --n) shown.push_back(e);
    return shown;
  }
};

// A turn closes the latch for 20 frames, so a held button turns in frames 1, 21 and 41. B held for
// 41 frames from symbol 2 therefore gives 1, 0 and, wrapping round, 7. With A and B together over
// the same 41 frames A wins three times: 3 becomes 4, 5, 6.
TEST(CheatWheels, TurnByTheirOwnLatchForwardOnAAndBackOnB) {
  struct Case {
    const char* what;
    int start;
    test::Hold hold;
    int frames;
    int frame;  // the wheel's frame afterwards
    long turns;
  };
  const Case cases[] = {
      {"B on 0 gives 7", 0, hold_b, 1, 7, 1},
      {"A on 7 gives 0", 7, hold_a, 1, 0, 1},
      {"A held 20 frames turns once", 0, hold_a, 20, 1, 1},
      {"A held 21 frames turns twice", 0, hold_a, 21, 2, 2},
      {"B held 41 frames turns three times back", 2, hold_b, 41, 7, 3},
      {"A and B together: forward only, once per 20 frames", 3, hold_ab, 41, 6, 3},
      {"nothing held", 5, {}, 30, 5, 0},
  };
  for (const Case& k : cases) {
    CheatRun r;
    r.cursor_on(obj::CHEATBLOCKTHREE);
    r.wheel(2).image_index = k.start;
    r.step(k.hold, k.frames);
    EXPECT_EQ(r.wheel(2).image_index, k.frame) << k.what;
    EXPECT_EQ(r.played("CPUSELECTHIGH"), k.turns) << k.what;
    // The cursor frames the third wheel, index 2, so the four others must still show their opening
    // symbol.
    for (int other : {0, 1, 3, 4})
      EXPECT_EQ(r.wheel(other).image_index, 0) << k.what << ": only the wheel under the cursor";
  }
}

// The first wheel turns in frame 1 and the second in frame 2. A latch shared by both would have
// refused the second turn.
TEST(CheatWheels, EachWheelHasItsOwnLatch) {
  CheatRun r;
  r.cursor_on(obj::CHEATBLOCKONE);
  r.step(hold_a);
  r.cursor_on(obj::CHEATBLOCKTWO);
  r.step(hold_a);  // the first wheel's latch is closed, the second's open
  EXPECT_EQ(r.wheel(0).image_index, 1);
  EXPECT_EQ(r.wheel(1).image_index, 1);
  r.cursor_on(obj::CHEATBLOCKONE);
  // Two frames have passed, and these 18 are frames 3 to 20. The first wheel turned in frame 1, so
  // frame 21 is the first in which it may turn again.
  r.step(hold_a, 18);  // frame 20: the first wheel's latch is still closed
  EXPECT_EQ(r.wheel(0).image_index, 1);
  r.step(hold_a);
  EXPECT_EQ(r.wheel(0).image_index, 2);
}

TEST(CheatWheels, AOnTheOkBoxTurnsNothingAndAOnAWheelChecksNothing) {
  CheatRun on_ok;
  on_ok.cursor_on(obj::CHEATOKBOX);
  // Thirty frames would be enough for two turns if A reached a wheel from here.
  on_ok.step(hold_a, 30);
  for (int i = 0; i < cheats::kWheels; ++i) EXPECT_EQ(on_ok.wheel(i).image_index, 0);
  EXPECT_EQ(on_ok.played("CPUSELECTHIGH"), 0);
  EXPECT_EQ(on_ok.played("PHOEX"), 0) << "no code is the wheels' opening row";

  CheatRun on_wheel;
  Code almost = kEntries[0].code;
  // Adding one less than the number of symbols and taking the remainder steps one symbol back
  // without going negative: with eight symbols, 0 becomes 7, and one press of A leads from 7 to 0
  // again.
  almost[4] = (almost[4] + cheats::kSymbols - 1) % cheats::kSymbols;  // A brings the last wheel onto the code
  on_wheel.show(almost);
  on_wheel.cursor_on(obj::CHEATBLOCKFIVE);
  // Ten frames are fewer than the wheel's 20-frame latch, so A turns the wheel exactly once and
  // the finished code stays in view. It must still not be taken, because the cursor isn't on the
  // OK box.
  on_wheel.step(hold_a, 10);
  EXPECT_EQ(wheels_shown(on_wheel.w()), kEntries[0].code);
  EXPECT_EQ(on_wheel.w().g.alllev, 0);
  EXPECT_EQ(on_wheel.played("PHOEX"), 0);
}

// A step closes the latch for 10 frames, so a held direction acts in frames 1, 11, 21 and 31. The
// sound belongs to the attempt and not to the movement: left held for 31 frames at the first wheel
// sounds four times and moves 0 pixels, while right held for 11 frames from the OK box sounds
// twice and moves 60.
TEST(CheatCursor, StepsSixtyPixelsBehindItsLatchAndSoundsAlsoWhenRefused) {
  struct Case {
    const char* what;
    int from;
    test::Hold hold;
    int frames;
    double dx;
    long sounds;
  };
  const Case cases[] = {
      {"right held 21 frames: three steps", obj::CHEATBLOCKONE, hold_right, 21, 180, 3},
      {"right held 10 frames: one step", obj::CHEATBLOCKONE, hold_right, 10, 60, 1},
      {"left", obj::CHEATOKBOX, hold_left, 11, -120, 2},
      {"right and left together: right", obj::CHEATBLOCKTWO, hold_right_left, 1, 60, 1},
      {"joystick right", obj::CHEATBLOCKONE, joy_right, 1, 60, 1},
      {"joystick left", obj::CHEATBLOCKTWO, joy_left, 1, -60, 1},
      {"right against the wall beyond the exit", obj::CHEATEXITBOX, hold_right, 21, 0, 3},
      {"left against the wall before the first wheel", obj::CHEATBLOCKONE, hold_left, 31, 0, 4},
      {"right from the OK box onto the exit, then the wall", obj::CHEATOKBOX, hold_right, 11, 60, 2},
  };
  for (const Case& k : cases) {
    CheatRun r;
    r.cursor_on(k.from);
    // The distance is measured from where the cursor was placed, so a row needs no absolute
    // positions.
    const double x = r.cursor().x;
    r.step(k.hold, k.frames);
    EXPECT_EQ(r.cursor().x - x, k.dx) << k.what;
    EXPECT_EQ(r.played("CPUSELECTDOWN"), k.sounds) << k.what;
  }
}

// The refused step is frame 1. Right is then held through frames 2 to 10 without effect and moves
// the cursor in frame 11, just as after a step that succeeded.
TEST(CheatCursor, ARefusedStepClosesTheLatchForTenFrames) {
  CheatRun r;
  r.cursor_on(obj::CHEATBLOCKONE);
  const double x = r.cursor().x;
  r.step(hold_left);  // refused by the wall
  r.step(hold_right, 9);
  EXPECT_EQ(r.cursor().x, x);
  r.step(hold_right);
  EXPECT_EQ(r.cursor().x, x + kCursorStep);
}

TEST(CheatCursor, TheExitActsAtOnceWithNoLatch) {
  CheatRun fresh;
  fresh.cursor_on(obj::CHEATEXITBOX);
  // A single frame with A leaves the room, so neither the latch of the wheels nor that of the code
  // check has to run down first.
  fresh.step(hold_a);
  EXPECT_EQ(fresh.w().scene(), "INTRO");
  EXPECT_EQ(fresh.played("PHOEX"), 1);

  // Stepped onto the exit with A held: it acts in the next frame, with the
  // step latch still closed.
  CheatRun stepped;
  stepped.cursor_on(obj::CHEATOKBOX);
  // The step and the exit don't share a frame: the cursor reaches the exit box in this one, and
  // the room is left in the next.
  stepped.step(hold_right_a);
  EXPECT_EQ(stepped.w().scene(), "CHEATROOM");
  stepped.step(hold_right_a);
  EXPECT_EQ(stepped.w().scene(), "INTRO");
}

// The globals a code's entry does not set keep the values they had; the
// room's all-levels switch opens its set in the frame the first code is taken.
void expect_only_its_globals(const GameState& before, const GameState& after, int entry) {
  // Goes through the whole table of globals, so a global added later is covered without a change
  // here. The order of the branches matters: a code's own setting comes first, because a flag it
  // sets may also be in the on set, and its own value is then the one to expect. The number of the
  // drawn hint, showcheat, is left out of the comparison.
  for (const GlobalField& f : global_fields()) {
    const auto& settings = kEntries[entry].settings;
    const auto own =
        std::find_if(settings.begin(), settings.end(), [&](const cheats::Setting& s) { return s.global == f.member; });
    // Asks for the value after the code was taken, so this branch opens only for a code that turns
    // alllev on; for the others the stage flags must be unchanged.
    const bool opened =
        after.alllev == 1 && std::ranges::find(all_levels::kOnSet, f.member) != std::end(all_levels::kOnSet);
    if (own != settings.end()) {
      EXPECT_EQ(after.*f.member, own->value) << kEntries[entry].caption << " sets " << f.name;
    } else if (opened) {
      EXPECT_EQ(after.*f.member, 1) << kEntries[entry].caption << " opens " << f.name;
    } else if (f.name != "showcheat") {
      EXPECT_EQ(after.*f.member, before.*f.member) << kEntries[entry].caption << " leaves " << f.name;
    }
  }
}

TEST(CheatCodes, EveryEntryIsAcceptedWithItsGlobalsAndCaption) {
  for (int e = 0; e < kEntryCount; ++e) {
    // Seven is neither the 1000 nor the 5 that the life codes give, so both a code that sets the
    // lives and one that wrongly touches them show up.
    CheatRun r(1, [](GameState& g) { g.ponelives = 7; });
    // Copied after the room has started, so changes made by the room's own creation aren't counted
    // against the code.
    const GameState before = r.w().g;
    r.show(kEntries[e].code);
    r.cursor_on(obj::CHEATOKBOX);
    r.step(hold_a);
    expect_only_its_globals(before, r.w().g, e);
    // The list must hold this entry alone, so a second caption or another entry's caption fails
    // too.
    EXPECT_EQ(r.captions(), std::vector<int>{e}) << kEntries[e].caption;
    EXPECT_EQ(r.played("PHOEX"), 1) << kEntries[e].caption;
    const Instance* caption = r.w().first(cheat_caption(e));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->x, kCaptionX);
    EXPECT_EQ(caption->y, kCaptionY);
  }
}

TEST(CheatCodes, TheLastEntryLeavesTheLevelsAndTheLives) {
  CheatRun r(1, [](GameState& g) { g.ponelives = 3; });
  r.show(kEntries[12].code);
  r.cursor_on(obj::CHEATOKBOX);
  r.step(hold_a);
  EXPECT_EQ(r.w().g.alllev, 0);
  EXPECT_EQ(r.w().g.ponelives, 3);
  EXPECT_EQ(r.w().g.igotgods, 1);
  EXPECT_EQ(r.w().g.healthviewer, 0);
}

// In the small table entry 3 stands at 0 and at 2, and the search must give 0. The loop over the
// real table then proves that no code repeats: a repeated code would give the index of its earlier
// place instead of its own.
TEST(CheatCodes, TheFirstMatchingEntryWinsAndNoCodeIsTwiceInTheTable) {
  const cheats::Entry twice[] = {kEntries[3], kEntries[1], kEntries[3]};
  EXPECT_EQ(cheats::first_match(twice, kEntries[3].code), 0);
  EXPECT_EQ(cheats::first_match(twice, kEntries[1].code), 1);
  EXPECT_EQ(cheats::first_match(twice, kEntries[5].code), -1);
  for (int e = 0; e < kEntryCount; ++e) EXPECT_EQ(cheats::first_match(kEntries, kEntries[e].code), e);
}

TEST(CheatCodes, FiveLivesAfterAThousandAndASilentMissKeepsTheCaption) {
  CheatRun r;
  r.cursor_on(obj::CHEATOKBOX);
  r.show(kEntries[1].code);
  r.step(hold_a);
  EXPECT_EQ(r.w().g.ponelives, 1000);
  // An accepted code closes the check latch. These idle frames let it open again, otherwise the
  // next code would be refused.
  r.step({}, kCheatCheckFrames);
  r.show(kEntries[2].code);
  r.step(hold_a);
  EXPECT_EQ(r.w().g.ponelives, 5);
  EXPECT_EQ(r.captions(), std::vector<int>{2});

  r.step({}, kCheatCheckFrames);
  r.show({cheats::Moon, cheats::Moon, cheats::Moon, cheats::Moon, cheats::Moon});  // no code
  // Forgets the sounds of the two accepted codes, so that silence can be tested as an empty list.
  r.heard.clear();
  // Long enough for three checks even if a miss did close the latch, and none of them may sound or
  // touch the caption.
  r.step(hold_a, 3 * kCheatCheckFrames);
  EXPECT_TRUE(r.heard.empty());
  EXPECT_EQ(r.captions(), std::vector<int>{2});
  EXPECT_EQ(r.cursor().var(var_key("sel")), 1) << "a miss closes no latch";
  r.show(kEntries[1].code);  // so the next match is taken in the very next frame
  r.step(hold_a);
  EXPECT_EQ(r.w().g.ponelives, 1000);
}

// The code is taken in frame 1, refused in frames 2 to 40 and taken again in frame 41 and frame
// 81, which gives three sounds in all.
TEST(CheatCodes, AHeldAReacceptsEveryFortyFramesWithANewCaption) {
  CheatRun r;
  r.cursor_on(obj::CHEATOKBOX);
  r.show(kEntries[1].code);
  r.step(hold_a);
  // Kept to tell a new caption from the old one: the count is 1 before and after the second
  // acceptance, so the instance's id alone shows that it was replaced.
  const int first_id = r.w().first(cheat_caption(1))->id;
  // A marker the code would overwrite. While it still reads 4, the code hasn't been taken again.
  r.w().g.ponelives = 4;
  r.step(hold_a, kCheatCheckFrames - 1);
  EXPECT_EQ(r.w().g.ponelives, 4);
  EXPECT_EQ(r.played("PHOEX"), 1);
  r.step(hold_a);
  EXPECT_EQ(r.w().g.ponelives, 1000);
  EXPECT_EQ(r.played("PHOEX"), 2);
  EXPECT_EQ(r.captions(), std::vector<int>{1});
  EXPECT_NE(r.w().first(cheat_caption(1))->id, first_id);
  r.step(hold_a, kCheatCheckFrames);
  EXPECT_EQ(r.played("PHOEX"), 3);
  EXPECT_EQ(r.w().count(obj::ERASELOGOS), 0) << "the remover goes with its work";
}

TEST(CheatRoom, ASecondVisitStartsAfreshAndKeepsTheGlobals) {
  CheatRun r;
  r.cursor_on(obj::CHEATOKBOX);
  r.show(kEntries[3].code);
  r.step(hold_a);
  // The check latch is still closed from the code just taken, but the exit doesn't wait for it.
  r.cursor_on(obj::CHEATEXITBOX);
  r.step(hold_a);
  ASSERT_EQ(r.w().scene(), "INTRO");
  // No hint has this number, so any value from 0 up proves that the second visit drew one.
  r.w().g.showcheat = -1;
  r.w().goto_scene("CHEATROOM");
  r.step();
  ASSERT_EQ(r.w().scene(), "CHEATROOM");
  // A default Code is all zeros, the row the wheels open with, so the symbols of the first visit
  // are gone.
  EXPECT_EQ(wheels_shown(r.w()), Code{});
  EXPECT_TRUE(r.captions().empty());
  EXPECT_GE(r.w().g.showcheat, 0) << "a hint drawn anew";
  EXPECT_EQ(r.w().g.alaurek, 1);
  EXPECT_EQ(r.w().g.alaurekalt, 1);
  // Both latches must be open again at 1, although the visit before ended with the check latch
  // closed.
  EXPECT_EQ(r.cursor().var(var_key("move")), 1);
  EXPECT_EQ(r.cursor().var(var_key("sel")), 1);
}

// The hint is drawn while the room starts, so building a run is enough and no frame is stepped.
// The seeds are fixed, so the result is the same on each run of the test; the loop stops early
// once 11 different numbers have turned up.
TEST(CheatRoom, TheHintLineTakesEveryNumberFromZeroToTen) {
  std::set<double> seen;
  for (uint64_t seed = 1; seed <= 300 && seen.size() < 11; ++seed) seen.insert(CheatRun(seed).w().g.showcheat);
  EXPECT_EQ(seen, (std::set<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// The texts drawn in a frame: text, position, font and colour.
struct Drawn {
  std::string text;
  double x, y;
  int font, color;
  bool operator==(const Drawn&) const = default;
};
// Takes only texts centred across and aligned at the top. A text drawn with another alignment is
// missing from the list and fails the search for it, so the alignment is tested without being a
// field of Drawn.
std::vector<Drawn> texts(World& w) {
  std::vector<Drawn> out;
  for (const DrawCmd& c : w.draw.cmds)
    if (c.kind == DrawKind::Text && c.halign == HAlign::Centre && c.valign == VAlign::Top)
      out.push_back({w.draw.text_of(c), c.x, c.y, c.font, c.color});
  return out;
}

TEST(CheatRoom, DrawsTheHeadingTheHintOnItsBarAndTheCaption) {
  CheatRun r;
  r.cursor_on(obj::CHEATOKBOX);
  r.show(kEntries[10].code);
  r.step(hold_a);
  // The hint is random, so its number is read from the globals and the expected line is looked up
  // from it.
  const int hint = static_cast<int>(r.w().g.showcheat);
  const std::vector<Drawn> drawn = texts(r.w());
  constexpr int kWhite = 16777215;
  for (const Drawn& d :
       {Drawn{"ENTER YOUR CHEAT", 320, 60, 2, kWhite}, Drawn{cheats::kHints[hint], 320, 400, 3, kWhite},
        Drawn{"MERK OF THE FUTURE UNLOCKED", 320, 440, 3, kWhite}})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), d), drawn.end()) << d.text;
  // The first filled or outlined rectangle of the frame is taken as the bar. Its top edge is at
  // 400, the same height as the hint text, so the text lies on it.
  const auto bar = std::find_if(r.w().draw.cmds.begin(), r.w().draw.cmds.end(),
                                [](const DrawCmd& c) { return c.kind == DrawKind::Rect; });
  ASSERT_NE(bar, r.w().draw.cmds.end());
  EXPECT_EQ(bar->color, 8388672);
  EXPECT_FALSE(bar->outline);
  EXPECT_EQ((std::array<float, 4>{bar->x, bar->y, bar->x2, bar->y2}), (std::array<float, 4>{0, 400, 640, 420}));
}

// The symbols a hint line names, in order; -1 for a name no symbol has.
std::vector<int> named_symbols(const std::string& hint) {
  std::vector<int> named;
  // Without a colon, find gives npos, and adding 1 wraps to 0, so the whole text would be split.
  std::stringstream list(hint.substr(hint.find(':') + 1));
  for (std::string name; std::getline(list, name, ',');) {
    name.erase(0, name.find_first_not_of(' '));
    const auto* at = std::find(std::begin(cheats::kSymbolNames), std::end(cheats::kSymbolNames), name);
    named.push_back(at == std::end(cheats::kSymbolNames) ? -1
                                                         : static_cast<int>(at - std::begin(cheats::kSymbolNames)));
  }
  return named;
}

// Of the 11 hints number 9 is passed over, as six names fit no code of five wheels. The other ten
// must each match an entry of the table, and ten different entries in the set show that no two
// hints give the same code.
TEST(CheatRoom, TheHintsWithFiveNamesSpellRealCodes) {
  ASSERT_EQ(cheats::kHintCount, 11);
  std::set<int> hinted;
  for (int h = 0; h < cheats::kHintCount; ++h) {
    const std::string hint = cheats::kHints[h];
    // Hint 8 has no space after its colon. named_symbols strips leading spaces where there are
    // some, so it reads both forms.
    EXPECT_EQ(hint.rfind(h == 8 ? "ENTER CHEAT:U" : "ENTER CHEAT: ", 0), 0u) << hint;
    const std::vector<int> named = named_symbols(hint);
    if (h == 9) {
      EXPECT_EQ(named.size(), 6u) << "hint 9 names six";
      continue;
    }
    // The patch goes into a copy, so the test above it still sees the hint as it is written.
    std::vector<int> named_fixed = named;
    ASSERT_EQ(named.size(), 5u) << hint;
    if (h == 7) {  // "MR.YEEHA" stands for MR.YEEHAW
      EXPECT_EQ(named[3], -1);
      named_fixed[3] = cheats::Yeehaw;
    }
    // The copy fits only because the size was asserted to be 5 before.
    Code code{};
    std::copy(named_fixed.begin(), named_fixed.end(), code.begin());
    const int entry = cheats::first_match(kEntries, code);
    EXPECT_GE(entry, 0) << hint;
    hinted.insert(entry);
  }
  EXPECT_EQ(hinted.size(), 10u) << "each of those hints names its own code";
}

}  // namespace
}  // namespace veldra
