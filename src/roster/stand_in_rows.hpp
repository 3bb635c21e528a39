#pragma once
// Stand-in warrior rows: every warrior of the index not built yet plays as
// a copy of the first warrior, with its own number, name, slash forms (its
// number +1 right, +2 left), thrown weapons, throw point and tinted art (assets/art/roster_stand_ins.json), so any saved or
// picked `pone` from 0 to 45 gets a living form. The roster's own rows
// replace these, warrior by warrior, as each is built.
#include <array>
#include <string_view>

#include "player/objects.hpp"
#include "player/warrior_rows.hpp"
#include "roster/objects.hpp"
#include "roster/slash_rows.hpp"
#include "weapons/objects.hpp"

namespace veldra {

// A stand-in's nine sprites, one for each of the first warrior's.
struct StandInSprites {
  // Right comes before left here and the climb sits seventh, while sprites_of_nine takes the climb
  // first and left before right. The fields share one type, so a sprite in the wrong place still
  // compiles.
  std::string_view stand_r, stand_l, walk_r, walk_l, jump_r, jump_l, climb, throw_r, throw_l;
};

// What a stand-in keeps of its own warrior: the rest is the first warrior's.
struct StandInRow {
  // The slash forms' numbers are derived from this one, so the two numbers after it must belong to
  // them.
  int number;
  std::string_view name;
  // Names for the slash rows that stand_in_slash builds; the warrior row refers to its forms by
  // number alone.
  std::string_view slash_r_name, slash_l_name;
  StandInSprites sprites;  // palette copies of the first warrior's art
  std::string_view slash_r_sprite, slash_l_sprite;
  // Both may hold the same object, as with WEAPONbullet; the two directions below then tell the
  // sides apart.
  int thrown_r, thrown_l;
  // In degrees: the rows below use 0 for right and 180 for left.
  double throw_dir_r, throw_dir_l;
  double throw_speed;
  // Negative is above the warrior's origin.
  double throw_dy;
};

// Values are matched to fields by position: after the sprites come the two slash sprites, thrown
// right and left, direction right and left, speed, then height. AREOS ends in 0, 180, 30, -30, so
// it throws right at 0 degrees or left at 180, at speed 30, from 30 above its origin. The size of
// this array also sets the size of the three derived tables, so a row added here, with the 15
// raised, appears in them too.
inline constexpr std::array<StandInRow, 15> kStandInRows = {{
    {obj::AREOS, "AREOS", "AREOSSLASHR", "AREOSSLASHL",
     {"areosR", "areosL", "areoswalkR", "areoswalkL", "areosflipR", "areosflipL", "areosclimb", "areosshootR", "areosshootL"}, "areosslashR", "areosslashL", obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, 0, 180, 30, -30},
    {obj::AREOSALT, "AREOSALT", "AREOSALTSLASHR", "AREOSALTSLASHL",
     {"areosaltR", "areosaltL", "areosaltwalkR", "areosaltwalkL", "areosaltflipR", "areosaltflipL", "areosaltclimb", "areosaltshootR", "areosaltshootL"}, "areosaltslashR", "areosaltslashL", obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, 0, 180, 30, -30},
    {obj::GHOSTMAN, "GHOSTMAN", "GHOSTMANSLASHR", "GHOSTMANSLASHL",
     {"ghostmanR", "ghostmanL", "ghostmanwalkR", "ghostmanwalkL", "ghostmanflipR", "ghostmanflipL", "ghostmanclimb", "ghostmanshootR", "ghostmanshootL"}, "ghostmanslashR", "ghostmanslashL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
    {obj::GHOSTMANALT, "GHOSTMANALT", "GHOSTMANALTSLASHR", "GHOSTMANALTSLASHL",
     {"ghostmanaltR", "ghostmanaltL", "ghostmanaltwalkR", "ghostmanaltwalkL", "ghostmanaltflipR", "ghostmanaltflipL", "ghostmanaltclimb", "ghostmanaltshootR", "ghostmanaltshootL"}, "ghostmanaltslashR", "ghostmanaltslashL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
    {obj::GARGANTUAN, "GARGANTUAN", "GARGANTUANSLASHR", "GARGANTUANSLASHL",
     {"gargantuanR", "gargantuanL", "gargantuanwalkR", "gargantuanwalkL", "gargantuanflipR", "gargantuanflipL", "gargantuanclimb", "gargantuanshootR", "gargantuanshootL"}, "gargantuanslashR", "gargantuanslashL", obj::WEAPONhammerR, obj::WEAPONhammerL, 0, 180, 30, -30},
    {obj::GARGANTUANALT, "GARGANTUANALT", "GARGANTUANALTSLASHR", "GARGANTUANALTSLASHL",
     {"gargantuanaltR", "gargantuanaltL", "gargantuanaltwalkR", "gargantuanaltwalkL", "gargantuanaltflipR", "gargantuanaltflipL", "gargantuanaltclimb", "gargantuanaltshootR", "gargantuanaltshootL"}, "gargantuanaltslashR", "gargantuanaltslashL", obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -25},
    {obj::DIADEM, "DIADEM", "DIADEMSLASHR", "DIADEMSLASHL",
     {"diademR", "diademL", "diademwalkR", "diademwalkL", "diademflipR", "diademflipL", "diademclimb", "diademshootR", "diademshootL"}, "diademslashR", "diademslashL", obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -24},
    {obj::DIADEMALT, "DIADEMALT", "DIADEMALTSLASHR", "DIADEMALTSLASHL",
     {"diademaltR", "diademaltL", "diademaltwalkR", "diademaltwalkL", "diademaltflipR", "diademaltflipL", "diademaltclimb", "diademaltshootR", "diademaltshootL"}, "diademaltslashR", "diademaltslashL", obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, 0, 180, 30, -30},
    {obj::BLACKSTAR, "BLACKSTAR", "BLACKSTARSLASHR", "BLACKSTARSLASHL",
     {"blackstarR", "blackstarL", "blackstarwalkR", "blackstarwalkL", "blackstarflipR", "blackstarflipL", "blackstarclimb", "blackstarshootR", "blackstarshootL"}, "blackstarslashR", "blackstarslashL", obj::WEAPONtelekinises, obj::WEAPONtelekinises, 0, 180, 30, -30},
    {obj::BLACKSTARALT, "BLACKSTARALT", "BLACKSTARALTSLASHR", "BLACKSTARALTSLASHL",
     {"blackstaraltR", "blackstaraltL", "blackstaraltwalkR", "blackstaraltwalkL", "blackstaraltflipR", "blackstaraltflipL", "blackstaraltclimb", "blackstaraltshootR", "blackstaraltshootL"}, "blackstaraltslashR", "blackstaraltslashL", obj::WEAPONtelekinises, obj::WEAPONtelekinises, 0, 180, 30, -30},
    {obj::MAGDELYN, "MAGDELYN", "MAGDELYNSLASHR", "MAGDELYNSLASHL",
     {"magdelynR", "magdelynL", "magdelynwalkR", "magdelynwalkL", "magdelynflipR", "magdelynflipL", "magdelynclimb", "magdelynshootR", "magdelynshootL"}, "magdelynslashR", "magdelynslashL", obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -30},
    {obj::MAGDELYNALT, "MAGDELYNALT", "MAGDELYNALTSLASHR", "MAGDELYNALTSLASHL",
     {"magdelynaltR", "magdelynaltL", "magdelynaltwalkR", "magdelynaltwalkL", "magdelynaltflipR", "magdelynaltflipL", "magdelynaltclimb", "magdelynaltshootR", "magdelynaltshootL"}, "magdelynaltslashR", "magdelynaltslashL", obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -30},
    {obj::CHARLIE, "CHARLIE", "CHARLIESLASHR", "CHARLIESLASHL",
     {"charlieR", "charlieL", "charliewalkR", "charliewalkL", "charlieflipR", "charlieflipL", "charlieclimb", "charlieshootR", "charlieshootL"}, "charlieslashR", "charlieslashL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -25},
    {obj::CHARLIEALT, "CHARLIEALT", "CHARLIEALTSLASHR", "CHARLIEALTSLASHL",
     {"charliealtR", "charliealtL", "charliealtwalkR", "charliealtwalkL", "charliealtflipR", "charliealtflipL", "charliealtclimb", "charliealtshootR", "charliealtshootL"}, "charliealtslashR", "charliealtslashL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -25},
    {obj::DRACULADRAGON, "DRACULADRAGON", "DRACULADRAGONSLASHR", "DRACULADRAGONSLASHL",
     {"draculadragonR", "draculadragonL", "draculadragonwalkR", "draculadragonwalkL", "draculadragonflipR", "draculadragonflipL", "draculadragonclimb", "draculadragonshootR", "draculadragonshootL"}, "draculadragonslashR", "draculadragonslashL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -25},
}};

// The warrior row of a stand-in: the first warrior's, with the stand-in's own fields.
constexpr WarriorRow stand_in_warrior(const StandInRow& s) {
  // Starting from a full copy means a field not set below, such as throw_dx, keeps the first
  // warrior's value, and a field added to WarriorRow later is inherited without a change here.
  WarriorRow row = kMercilessRow;
  row.number = s.number;
  row.name = s.name;
  const StandInSprites& p = s.sprites;
  // Reorders the sprites by name into the order sprites_of_nine expects: climb, then stand, walk,
  // jump and throw, each left before right.
  row.sprites = sprites_of_nine(p.climb, p.stand_l, p.stand_r, p.walk_l, p.walk_r, p.jump_l, p.jump_r, p.throw_l,
                                p.throw_r);
  row.thrown_r = s.thrown_r;
  row.thrown_l = s.thrown_l;
  row.throw_dir_r = s.throw_dir_r;
  row.throw_dir_l = s.throw_dir_l;
  row.throw_speed = s.throw_speed;
  row.throw_dy = s.throw_dy;
  // Has to agree with the numbers stand_in_slash gives its rows, or the warrior would name forms
  // these tables do not define.
  row.slash_r = s.number + 1;
  row.slash_l = s.number + 2;
  return row;
}

// The slash form of a stand-in facing one way: the first warrior's slash and mark.
constexpr SlashRow stand_in_slash(const StandInRow& s, int side) {
  return side > 0 ? SlashRow{s.number + 1, s.slash_r_name, s.slash_r_sprite, s.number, 1, obj::MERCMARKR}
                  : SlashRow{s.number + 2, s.slash_l_name, s.slash_l_sprite, s.number, -1, obj::MERCMARKL};
}

// Row is named by the caller and Make is deduced. The maker must be usable in a constant
// expression, since the tables below are constexpr.
template <class Row, class Make>
constexpr std::array<Row, kStandInRows.size()> stand_in_table(Make make) {
  // The braces give the rows a value before the loop overwrites them; C++17 does not allow an
  // uninitialized variable in a constexpr function.
  std::array<Row, kStandInRows.size()> out{};
  for (size_t i = 0; i < kStandInRows.size(); ++i) out[i] = make(kStandInRows[i]);
  return out;
}

// Evaluated by the compiler, so no start-up code runs and the rows are ready before any installer
// reads them.
inline constexpr auto kStandInWarriors = stand_in_table<WarriorRow>(stand_in_warrior);
// The lambda fixes the side, because stand_in_table calls its maker with the row alone.
inline constexpr auto kStandInSlashesR =
    stand_in_table<SlashRow>([](const StandInRow& s) { return stand_in_slash(s, 1); });
// Kept apart from the right forms, so one warrior's two slashes share an index across the two
// tables instead of lying next to each other.
inline constexpr auto kStandInSlashesL =
    stand_in_table<SlashRow>([](const StandInRow& s) { return stand_in_slash(s, -1); });

}  // namespace veldra
