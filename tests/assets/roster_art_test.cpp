// The roster's art and the whole roster's sprites: every pose of each share
// keeps the first warrior's footing, left sprites mirror and second costumes
// recolour; every index from 0 to 45 gives a form whose rows, sprites, slash
// forms and marks are all in the game, and which stands with its feet on
// the floor in the shipped art.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "../support/art_files.hpp"
#include "../support/shipped_assets.hpp"
#include "../support/test_world.hpp"
#include "assets/sprite_kit.hpp"
#include "engine/sprites.hpp"
#include "player/slash.hpp"
#include "player/warrior.hpp"
#include "player/warrior_index.hpp"
#include "roster/megalus_dynamo_keeper_rows.hpp"
#include "roster/roster_a_slashes.hpp"
#include "roster/roster_a_warriors.hpp"
#include "roster/roster_b_emerald_donvinchi.hpp"
#include "roster/roster_b_ravenfell_sentry.hpp"
#include "roster/roster_c_slashes.hpp"
#include "roster/roster_c_warriors.hpp"

namespace veldra {
namespace {

using nlohmann::json;
using test::ArtFile;

// The shipped art alone, as the game draws it.
const SpriteTable& shipped_art() {
  static const SpriteTable table = [] {
    SpriteKit kit;
    std::vector<std::string> problems;
    kit.load(std::string(VELDRA_SOURCE_ASSETS) + "/art", problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    SpriteTable t;
    kit.fill_table(t);
    return t;
  }();
  return table;
}

// The sprites every mark row of the roster names.
std::set<std::string> mark_sprites() {
  std::set<std::string> names;
  auto add = [&](const auto& rows) {
    for (const MarkRow& m : rows) names.insert(std::string(m.sprite));
  };
  add(kRosterAMarks), add(kMegalusDynamoKeeperMarks), add(kRavenfellToSentryMarks), add(kEmeraldToDonvinchiMarks),
      add(kRosterCMarks);
  return names;
}

struct Share {
  const char* prefix;
  size_t files, poses, marks;  // poses: the warriors' own sprites and their slash forms'
};

// Eight warriors and seven second costumes in A and C, seven and seven in B;
// A and C have 30 slash forms, B 28.
const Share kShares[] = {
    {"roster_a_", 15, 121 + 30, 28},
    {"roster_b_", 14, 100 + 28, 27},
    {"roster_c_", 15, 101 + 30, 27},
};

TEST(RosterArt, EveryPoseStandsWhereTheFirstWarriorStands) {
  const SpriteTable& table = shipped_art();
  const MaskOffsets first = table.mask_offsets(table.find("mercilessR"));
  const std::set<std::string> marks = mark_sprites();
  for (const Share& share : kShares) {
    const auto files = test::art_files(share.prefix);
    ASSERT_EQ(files.size(), share.files) << share.prefix;
    size_t poses = 0, mark_count = 0;
    for (const ArtFile& f : files)
      for (const json& s : f.sprites) {
        const std::string name = s["name"];
        SCOPED_TRACE(f.name + ": " + name);
        const SpriteId id = table.find(name);
        ASSERT_NE(id, kNoSprite);
        if (marks.count(name)) {
          ++mark_count;
          continue;
        }
        ++poses;
        const MaskOffsets& m = table.mask_offsets(id);
        EXPECT_EQ(m.left, first.left);
        EXPECT_EQ(m.right, first.right);
        EXPECT_EQ(m.top, first.top);
        EXPECT_EQ(m.bottom, first.bottom);
      }
    EXPECT_EQ(poses, share.poses) << share.prefix;
    EXPECT_EQ(mark_count, share.marks) << share.prefix;
  }
}

// The right twin of a left sprite: the side is the last letter, or sits before "walk".
std::string right_twin(const std::string& left) {
  if (left.back() == 'L') return left.substr(0, left.size() - 1) + "R";
  std::string r = left;
  r.replace(r.find("Lwalk"), 5, "Rwalk");
  return r;
}

bool is_left(const std::string& name) { return name.back() == 'L' || name.find("Lwalk") != std::string::npos; }

template <class Row, size_t N>
void add_rows(std::vector<const Row*>& rows, const std::array<Row, N>& table) {
  for (const Row& r : table) rows.push_back(&r);
}

// A left sprite is a mirror of its right twin and nothing else; a second
// costume's sprite is a copy of its base's in the file's colours (in roster
// C a throw pose the base lacks is the copy posed as every throw is, in A
// and B the copy is bare); every left pose a row names is a mirror.
TEST(RosterArt, LeftSpritesMirrorAndSecondCostumesRecolour) {
  struct Rule {
    const char* prefix;
    bool named_by_side;  // a left sprite's name is its right twin's with the side changed
    bool bare_copies;
  };
  std::set<std::string> mirrored;
  for (const Rule& rule : {Rule{"roster_a_", true, true}, Rule{"roster_b_", false, true}, Rule{"roster_c_", false, false}})
    for (const ArtFile& f : test::art_files(rule.prefix)) {
      const bool second_costume = f.name.find("_alt") != std::string::npos;
      for (const json& s : f.sprites) {
        const std::string name = s["name"];
        SCOPED_TRACE(f.name + ": " + name);
        if (rule.named_by_side && is_left(name)) { EXPECT_EQ(s.value("mirror_of", ""), right_twin(name)); }
        if (s.contains("mirror_of")) {
          EXPECT_EQ(s.size(), 2u);  // a mirror and nothing else
          mirrored.insert(name);
        } else if (second_costume) {
          EXPECT_TRUE(s.contains("copy_of"));
          EXPECT_FALSE(s.contains("shapes"));
          if (rule.bare_copies) { EXPECT_EQ(s.size(), 2u); }  // the copy takes its colours from the file's palette
        }
      }
    }
  std::vector<const WarriorRow*> rows;
  add_rows(rows, kRosterAWarriors), add_rows(rows, kMegalusDynamoKeeper), add_rows(rows, kRavenfellToSentry),
      add_rows(rows, kEmeraldToDonvinchi), add_rows(rows, kRosterCWarriors);
  std::vector<const SlashRow*> slashes;
  add_rows(slashes, kRosterASlashes), add_rows(slashes, kMegalusDynamoKeeperSlashes),
      add_rows(slashes, kRavenfellToSentrySlashes), add_rows(slashes, kEmeraldToDonvinchiSlashes),
      add_rows(slashes, kRosterCSlashes);
  for (const WarriorRow* r : rows)
    for (std::string_view left : {r->sprites.release_l, r->sprites.walk_l, r->sprites.jump_l, r->sprites.shoot_l})
      EXPECT_TRUE(mirrored.count(std::string(left))) << r->name << ": " << left;
  for (const SlashRow* s : slashes)
    if (s->side < 0) { EXPECT_TRUE(mirrored.count(std::string(s->sprite))) << s->sprite; }
}

// Roster B's second costumes only recolour: every sprite of their art files
// is a palette copy of its base's or the mirror of such a copy.
TEST(RosterArt, RosterBSecondCostumesArePaletteCopies) {
  size_t files = 0, sprites = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VELDRA_SOURCE_ASSETS) + "/art")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("roster_b_", 0) != 0 || name.find("_alt.json") == std::string::npos) continue;
    ++files;
    std::ifstream in(entry.path());
    const json art = json::parse(in);
    EXPECT_TRUE(art.contains("palette")) << name;
    for (const json& s : art["sprites"]) {
      ++sprites;
      SCOPED_TRACE(name + ": " + s.value("name", "?"));
      EXPECT_EQ(s.size(), 2u) << "a name and a copy or a mirror, nothing else";
      EXPECT_TRUE(s.contains("copy_of") || s.contains("mirror_of"));
    }
  }
  EXPECT_EQ(files, 7u);
  EXPECT_EQ(sprites, 47u + 14u + 14u);  // the second costumes' own sprites, slash sprites and marks
}

// Every index gives a form whose row, throws, slash forms, marks and every
// sprite they name are in the game: a name with no recipe would draw (and
// collide) as a 16 x 16 placeholder box.
TEST(RosterArt, EveryIndexHasItsRowsSpritesSlashesAndMarks) {
  const Registry& types = test::shipped_assets().types;
  const SpriteTable& art = shipped_art();
  auto has_art = [&](std::string_view name) { return art.find(name) != kNoSprite; };
  for (size_t k = 0; k < kWarriorIndex.size(); ++k) {
    const int number = kWarriorIndex[k].number;
    SCOPED_TRACE("index " + std::to_string(k));
    ASSERT_TRUE(types.has(number));
    const WarriorRow* row = warrior_row(number);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->number, number);
    const WarriorSprites& p = row->sprites;
    for (std::string_view n : {p.climb, p.release_l, p.release_r, p.walk_l, p.walk_r, p.jump_r, p.jump_l, p.idle_r,
                               p.idle_l, p.ready_l, p.ready_r, p.shoot_l, p.shoot_r}) {
      if (n.empty()) {
        EXPECT_TRUE(number == obj::GHOSTMAN || number == obj::GHOSTMANALT) << row->name << ": a role with no sprite";
        continue;
      }
      EXPECT_TRUE(has_art(n)) << row->name << ": " << n;
    }
    EXPECT_TRUE(types.has(row->thrown_r)) << row->name;
    EXPECT_TRUE(types.has(row->thrown_l)) << row->name;
    for (int slash : {row->slash_r, row->slash_l}) {
      const SlashRow* s = slash_row(slash);
      ASSERT_NE(s, nullptr) << row->name;
      EXPECT_EQ(s->warrior, number) << s->name;
      EXPECT_TRUE(has_art(s->sprite)) << s->name << ": " << s->sprite;
      ASSERT_TRUE(types.has(s->mark)) << s->name;
      EXPECT_TRUE(has_art(types[s->mark].sprite)) << s->name << ": " << types[s->mark].sprite;
    }
  }
}

// In the shipped art every form stands, walks and slashes with its feet on
// a floor at y 800, and hangs on a climbing zone without a placeholder.
TEST(RosterArt, EveryFormStandsOnTheFloorInItsOwnArt) {
  Assets& assets = test::shipped_assets();
  if (!assets.scenes.find("ROSTERYARD")) {
    SceneDef s;
    s.name = "ROSTERYARD";
    s.width = 2000;
    s.height = 1000;
    s.instances = {test::placed("MAINFLOORSOLID", 0, 800, 60, 2), test::placed("CLIMBZONE", 584, 544, 1, 8),
                   test::placed("PLAYERDUMMY", 300, 800)};
    assets.scenes.add(std::move(s));
  }
  for (size_t k = 0; k < kWarriorIndex.size(); ++k) {
    SCOPED_TRACE("index " + std::to_string(k));
    World w(assets, 1);
    w.input.pad[0].connected = true;
    w.g.pone = static_cast<double>(k);
    w.start_scene("ROSTERYARD");
    const int number = kWarriorIndex[k].number;
    Instance* s = w.first(obj::PLAYERDUMMY);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->type, number);
    auto run = [&](int steps) {
      for (int i = 0; i < steps; ++i) w.step();
    };
    run(5);
    EXPECT_DOUBLE_EQ(s->y, 800) << "standing";
    w.input.pad[0].right = true;
    run(6);
    w.input.pad[0].right = false;
    EXPECT_DOUBLE_EQ(s->y, 800) << "walking";
    w.input.pad[0].button[3] = true;
    run(1);
    w.input.pad[0].button[3] = false;
    EXPECT_NE(s->type, number) << "slashing";
    for (int i = 0; i < 60 && s->type != number; ++i) run(1);
    ASSERT_EQ(s->type, number);
    run(2);
    EXPECT_DOUBLE_EQ(s->y, 800) << "after the slash";
    s->x = 600;
    w.sync(*s);
    w.input.pad[0].up = true;
    run(3);
    w.input.pad[0].up = false;
    run(2);
    EXPECT_EQ(w.g.hanged, 1) << "hanging";
    EXPECT_NE(w.assets.sprites[s->sprite].name, "") << "hanging";
    bool placeholder = false;
    for (const std::string& p : w.assets.sprites.placeholders())
      if (p == w.assets.sprites[s->sprite].name) placeholder = true;
    EXPECT_FALSE(placeholder) << w.assets.sprites[s->sprite].name;
  }
}

}  // namespace
}  // namespace veldra
