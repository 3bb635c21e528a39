// The stage exits: the table's flags and scenes, and the touch that sets the
// flag and leaves, for whichever form the player has and, on the first exit,
// for the kingdom battle's avatar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "state/game_state.hpp"
#include "support/shipped_assets.hpp"
#include "world/cover_rows.hpp"
#include "world/stage_exits.hpp"

namespace veldra {
namespace {

std::string flag_name(double GameState::*flag) {
  for (const GlobalField& f : global_fields())
    if (f.member == flag) return std::string(f.name);
  return flag ? "?" : "";
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

struct Irregular {
  const char* flag;  // "" opens nothing
  const char* scene;
};

// Every exit sets the flag of its own name and goes to the world map, but these.
TEST(StageExitRows, FlagsFollowTheNamesButTheseAndEveryOneReturnsToTheMapButThree) {
  const std::map<std::string, Irregular> irregular = {
      {"TOFORESTBOSS", {"toforestthreea", "LANDSOFVELDRA"}},
      {"TOJUNGLE", {"tojungleone", "LANDSOFVELDRA"}},
      {"TOJUNGLEWATERSBOSS", {"", "LANDSOFVELDRA"}},
      {"TOSANDSTOMBTWO", {"tosandtombtwo", "LANDSOFVELDRA"}},
      {"TOSNADTOMBBOSS", {"tosandtombboss", "LANDSOFVELDRA"}},
      {"TOGODSCUT", {"", "CUTSCENEGODS"}},
      {"TOWATERTWO", {"tozeotwo", "LANDSOFVELDRA"}},
      {"TOWATERTHREE", {"tozeothree", "LANDSOFVELDRA"}},
      {"TOWATERBOSS", {"tozeoboss", "LANDSOFVELDRA"}},
      {"TORIVERBOSS", {"toriverthreea", "LANDSOFVELDRA"}},
      {"TOPHOENIXONE", {"", "LANDSOFVELDRA"}},
      {"TOBATTLEFORKING", {"", "BATTLEFORTHEKINGDOM"}},
      {"TODARKBATTLE", {"tobattle", "LANDSOFVELDRA"}},
      {"TOFINAL", {"", "CONGRATS"}},
  };
  std::set<std::string> names, flags;
  for (const exits::Row& r : exits::kRows) {
    names.insert(r.name);
    const auto odd = irregular.find(r.name);
    const std::string flag = odd != irregular.end() ? odd->second.flag : lower(r.name);
    const std::string scene = odd != irregular.end() ? odd->second.scene : "LANDSOFVELDRA";
    EXPECT_EQ(flag_name(r.flag), flag) << r.name;
    EXPECT_EQ(r.scene, scene) << r.name;
    EXPECT_EQ(r.also_touched_by, std::string_view(r.name) == "TOWARHAMMERTWO" ? obj::WARHAMMERMERC : -1) << r.name;
    if (r.flag) {
      EXPECT_TRUE(flags.insert(flag).second) << r.name << ": no two exits share a flag";
    }
  }
  EXPECT_EQ(exits::kRows.size(), 65u);
  EXPECT_EQ(names.size(), 65u);
  EXPECT_EQ(flags.size(), 60u) << "five exits open nothing";
}

// The exits are the play-side writers of the map's flags: every flag an exit
// sets is one that a cover reads, so it opens a tile on the next entry.
TEST(StageExitRows, EveryFlagAnExitSetsOpensATileOnTheMap) {
  for (const exits::Row& r : exits::kRows) {
    if (!r.flag) continue;
    bool read = false;
    for (const map::CoverRow& cover : map::kCoverRows) read |= cover.flag == r.flag;
    EXPECT_TRUE(read) << r.name << " sets " << flag_name(r.flag);
  }
}

// The game's own types, with the scenes the exits go to as empty stand-ins,
// so that what an exit changes is all that changes.
Assets& exit_assets() {
  static Assets assets;
  static const bool loaded = [] {
    test::install_and_load(assets);
    for (const char* name : {"LANDSOFVELDRA", "CUTSCENEGODS", "BATTLEFORTHEKINGDOM", "CONGRATS", "EXITSTAGE"}) {
      SceneDef s;
      s.name = name;
      assets.scenes.add(std::move(s));
    }
    return true;
  }();
  (void)loaded;
  return assets;
}

// The exit's 64 x 192 area at (200, 100); the one who touches it stands
// inside it, in mid-air, on the first step.
struct Touch {
  const char* what;
  const char* exit;
  const char* toucher;
  double pone;
  const char* preset;  // a flag set to 1 before the touch, or ""
  const char* scene;   // where the game is after the step
  const char* opened;  // the flag that is 1 after it, or ""
};

TEST(StageExits, ATouchSetsTheFlagThenLeavesAndChangesNothingElse) {
  const Touch cases[] = {
      {"the first warrior", "TOWARHAMMERTWO", "PLAYERDUMMY", 0, "", "LANDSOFVELDRA", "towarhammertwo"},
      {"another warrior", "TOWARHAMMERTHREE", "PLAYERDUMMY", 2, "", "LANDSOFVELDRA", "towarhammerthree"},
      {"the last warrior", "TOCOLDMOONONE", "PLAYERDUMMY", 45, "", "LANDSOFVELDRA", "tocoldmoonone"},
      {"a slash form", "TOFORESTTWO", "MERCILESSSLASHR", 0, "", "LANDSOFVELDRA", "toforesttwo"},
      {"the battle avatar on the first exit", "TOWARHAMMERTWO", "WARHAMMERMERC", 0, "", "LANDSOFVELDRA",
       "towarhammertwo"},
      {"the battle avatar on another exit", "TOWARHAMMERTHREE", "WARHAMMERMERC", 0, "", "EXITSTAGE", ""},
      {"a flag already 1", "TOWATERTWO", "PLAYERDUMMY", 0, "tozeotwo", "LANDSOFVELDRA", "tozeotwo"},
      {"a boss exit's odd flag", "TORIVERBOSS", "PLAYERDUMMY", 0, "", "LANDSOFVELDRA", "toriverthreea"},
      {"into the kingdom battle", "TOBATTLEFORKING", "PLAYERDUMMY", 0, "", "BATTLEFORTHEKINGDOM", ""},
      {"into the gods scene", "TOGODSCUT", "PLAYERDUMMY", 0, "", "CUTSCENEGODS", ""},
      {"into the congratulation", "TOFINAL", "PLAYERDUMMY", 0, "", "CONGRATS", ""},
      {"a jungle exit that opens nothing", "TOJUNGLEWATERSBOSS", "PLAYERDUMMY", 0, "", "LANDSOFVELDRA", ""},
      {"a phoenix exit that opens nothing", "TOPHOENIXONE", "PLAYERDUMMY", 0, "", "LANDSOFVELDRA", ""},
  };
  for (const Touch& c : cases) {
    SCOPED_TRACE(c.what);
    Assets& assets = exit_assets();
    World w(assets, 1);
    w.input.pad[0].connected = true;
    w.g.pone = c.pone;
    w.g.checkpoint = 1;
    w.g.coins = 123;
    if (*c.preset) *find_global(w.g, c.preset) = 1;
    ASSERT_TRUE(w.start_scene("EXITSTAGE"));
    Instance* exit = w.create(assets.types.number_of(c.exit), 200, 100);
    exit->image_xscale = 2;
    exit->image_yscale = 3;
    w.sync(*exit);
    w.create(assets.types.number_of(c.toucher), 232, 200);
    const GameState before = w.g;

    w.step();
    EXPECT_EQ(w.scene(), c.scene);
    for (const GlobalField& f : global_fields()) {
      if (!f.name.starts_with("to") && f.name != "checkpoint" && f.name != "coins" && f.name != "pone" &&
          f.name != "ponelives")
        continue;
      const double expected = f.name == c.opened ? 1 : before.*f.member;
      EXPECT_EQ(w.g.*f.member, expected) << f.name;
    }
  }
}

// Every form the player can take counts as the body, so every exit answers
// each of them; the battle avatar is no form of the body and only the first
// exit answers it.
TEST(StageExits, EveryExitAnswersEveryFormOfThePlayerBody) {
  const Registry& types = exit_assets().types;
  const std::vector<int>& forms = types[obj::PLAYERDUMMY].descendants;
  for (int form : {obj::MERCILESS, obj::MERCILESSSLASHR, obj::MERCILESSSLASHL})
    EXPECT_NE(std::ranges::find(forms, form), forms.end()) << types.name_of(form) << " counts as the body";
  for (size_t i = 0; i < exits::kRows.size(); ++i) {
    const TypeDef& exit = types[stage_exit_number(i)];
    for (int form : forms) EXPECT_NE(types.handlers_for(exit, form), 0u) << exit.name << " / " << types.name_of(form);
    EXPECT_EQ(types.handlers_for(exit, obj::WARHAMMERMERC) != 0, i == 0) << exit.name;
  }
}

TEST(StageExits, InvisibleInPlayAndDrawnByNone) {
  const Registry& types = exit_assets().types;
  for (size_t i = 0; i < exits::kRows.size(); ++i) {
    const TypeDef& t = types[stage_exit_number(i)];
    EXPECT_EQ(t.name, exits::kRows[i].name);
    EXPECT_FALSE(t.visible) << t.name;
    EXPECT_EQ(t.sprite, kStageExitSprite) << t.name;
  }
  EXPECT_TRUE(exit_assets().sprites.find(kStageExitSprite) != kNoSprite) << "its art, for editors and its area";
}

}  // namespace
}  // namespace veldra
