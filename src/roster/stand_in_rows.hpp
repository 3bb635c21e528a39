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
  std::string_view stand_r, stand_l, walk_r, walk_l, jump_r, jump_l, climb, throw_r, throw_l;
};

// What a stand-in keeps of its own warrior: the rest is the first warrior's.
struct StandInRow {
  int number;
  std::string_view name;
  std::string_view slash_r_name, slash_l_name;
  StandInSprites sprites;  // palette copies of the first warrior's art
  std::string_view slash_r_sprite, slash_l_sprite;
  int thrown_r, thrown_l;
  double throw_dir_r, throw_dir_l;
  double throw_speed;
  double throw_dy;
};

inline constexpr std::array<StandInRow, 14> kStandInRows = {{
    {obj::RAVENFELL, "RAVENFELL", "RAVENFELLSLASHR", "RAVENFELLSLASHL",
     {"ravenfellR", "ravenfellL", "ravenfellwalkR", "ravenfellwalkL", "ravenfellflipR", "ravenfellflipL", "ravenfellclimb", "ravenfellshootR", "ravenfellshootL"}, "ravenfellslashR", "ravenfellslashL", obj::WEAPONfireR, obj::WEAPONfireL, 0, 180, 30, -26},
    {obj::RAVENFELLALT, "RAVENFELLALT", "RAVENFELLALTSLASHR", "RAVENFELLALTSLASHL",
     {"ravenfellaltR", "ravenfellaltL", "ravenfellaltwalkR", "ravenfellaltwalkL", "ravenfellaltflipR", "ravenfellaltflipL", "ravenfellaltclimb", "ravenfellaltshootR", "ravenfellaltshootL"}, "ravenfellaltslashR", "ravenfellaltslashL", obj::WEAPONfireR, obj::WEAPONfireL, 0, 180, 30, -20},
    {obj::HEADHUNTER, "HEADHUNTER", "HEADHUNTERSLASHR", "HEADHUNTERSLASHL",
     {"headhunterR", "headhunterL", "headhunterwalkR", "headhunterwalkL", "headhunterflipR", "headhunterflipL", "headhunterclimb", "headhuntershootR", "headhuntershootL"}, "headhunterslashR", "headhunterslashL", obj::WEAPONboneR, obj::WEAPONboneL, 0, 180, 30, -40},
    {obj::HEADHUNTERALT, "HEADHUNTERALT", "HEADHUNTERALTSLASHR", "HEADHUNTERALTSLASHL",
     {"headhunteraltR", "headhunteraltL", "headhunteraltwalkR", "headhunteraltwalkL", "headhunteraltflipR", "headhunteraltflipL", "headhunteraltclimb", "headhunteraltshootR", "headhunteraltshootL"}, "headhunteraltslashR", "headhunteraltslashL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -17},
    {obj::WATERANGEL, "WATERANGEL", "WATERANGELSLASHR", "WATERANGELSLASHL",
     {"waterangelR", "waterangelL", "waterangelwalkR", "waterangelwalkL", "waterangelflipR", "waterangelflipL", "waterangelclimb", "waterangelshootR", "waterangelshootL"}, "waterangelslashR", "waterangelslashL", obj::WEAPONhandR, obj::WEAPONhandL, 0, 180, 30, -20},
    {obj::WATERANGELALT, "WATERANGELALT", "WATERANGELALTSLASHR", "WATERANGELALTSLASHL",
     {"waterangelaltR", "waterangelaltL", "waterangelaltwalkR", "waterangelaltwalkL", "waterangelaltflipR", "waterangelaltflipL", "waterangelaltclimb", "waterangelaltshootR", "waterangelaltshootL"}, "waterangelaltslashR", "waterangelaltslashL", obj::WEAPONhandR, obj::WEAPONhandL, 0, 180, 30, -20},
    {obj::SENTRY, "SENTRY", "SENTRYSLASHR", "SENTRYSLASHL",
     {"sentryR", "sentryL", "sentrywalkR", "sentrywalkL", "sentryflipR", "sentryflipL", "sentryclimb", "sentryshootR", "sentryshootL"}, "sentryslashR", "sentryslashL", obj::WEAPONlazerR, obj::WEAPONlazerL, 0, 180, 30, -37},
    {obj::SENTRYALT, "SENTRYALT", "SENTRYALTSLASHR", "SENTRYALTSLASHL",
     {"sentryaltR", "sentryaltL", "sentryaltwalkR", "sentryaltwalkL", "sentryaltflipR", "sentryaltflipL", "sentryaltclimb", "sentryaltshootR", "sentryaltshootL"}, "sentryaltslashR", "sentryaltslashL", obj::WEAPONlazerR, obj::WEAPONlazerL, 0, 180, 30, -37},
    {obj::EMERALDKING, "EMERALDKING", "EMERALDKINGSLASHR", "EMERALDKINGSLASHL",
     {"emeraldkingR", "emeraldkingL", "emeraldkingwalkR", "emeraldkingwalkL", "emeraldkingflipR", "emeraldkingflipL", "emeraldkingclimb", "emeraldkingshootR", "emeraldkingshootL"}, "emeraldkingslashR", "emeraldkingslashL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
    {obj::EMERALDALTKING, "EMERALDALTKING", "EMERALDALTKINGSLASHR", "EMERALDALTKINGSLASHL",
     {"emeraldaltkingR", "emeraldaltkingL", "emeraldaltkingwalkR", "emeraldaltkingwalkL", "emeraldaltkingflipR", "emeraldaltkingflipL", "emeraldaltkingclimb", "emeraldaltkingshootR", "emeraldaltkingshootL"}, "emeraldaltkingslashR", "emeraldaltkingslashL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
    {obj::SENORELOTE, "SENORELOTE", "SENORELOTESLASHR", "SENORELOTESLASHL",
     {"senoreloteR", "senoreloteL", "senorelotewalkR", "senorelotewalkL", "senoreloteflipR", "senoreloteflipL", "senoreloteclimb", "senoreloteshootR", "senoreloteshootL"}, "senoreloteslashR", "senoreloteslashL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -24},
    {obj::SENORELOTEALT, "SENORELOTEALT", "SENORELOTEALTSLASHR", "SENORELOTEALTSLASHL",
     {"senorelotealtR", "senorelotealtL", "senorelotealtwalkR", "senorelotealtwalkL", "senorelotealtflipR", "senorelotealtflipL", "senorelotealtclimb", "senorelotealtshootR", "senorelotealtshootL"}, "senorelotealtslashR", "senorelotealtslashL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -30},
    {obj::DONVINCHI, "DONVINCHI", "DONVINCHISLASHR", "DONVINCHISLASHL",
     {"donvinchiR", "donvinchiL", "donvinchiwalkR", "donvinchiwalkL", "donvinchiflipR", "donvinchiflipL", "donvinchiclimb", "donvinchishootR", "donvinchishootL"}, "donvinchislashR", "donvinchislashL", obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, 0, 180, 30, -30},
    {obj::DONVINCHIALT, "DONVINCHIALT", "DONVINCHIALTSLASHR", "DONVINCHIALTSLASHL",
     {"donvinchialtR", "donvinchialtL", "donvinchialtwalkR", "donvinchialtwalkL", "donvinchialtflipR", "donvinchialtflipL", "donvinchialtclimb", "donvinchialtshootR", "donvinchialtshootL"}, "donvinchialtslashR", "donvinchialtslashL", obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, 0, 180, 30, -30},
}};

// The warrior row of a stand-in: the first warrior's, with the stand-in's own fields.
constexpr WarriorRow stand_in_warrior(const StandInRow& s) {
  WarriorRow row = kMercilessRow;
  row.number = s.number;
  row.name = s.name;
  const StandInSprites& p = s.sprites;
  row.sprites = sprites_of_nine(p.climb, p.stand_l, p.stand_r, p.walk_l, p.walk_r, p.jump_l, p.jump_r, p.throw_l,
                                p.throw_r);
  row.thrown_r = s.thrown_r;
  row.thrown_l = s.thrown_l;
  row.throw_dir_r = s.throw_dir_r;
  row.throw_dir_l = s.throw_dir_l;
  row.throw_speed = s.throw_speed;
  row.throw_dy = s.throw_dy;
  row.slash_r = s.number + 1;
  row.slash_l = s.number + 2;
  return row;
}

// The slash form of a stand-in facing one way: the first warrior's slash and mark.
constexpr SlashRow stand_in_slash(const StandInRow& s, int side) {
  return side > 0 ? SlashRow{s.number + 1, s.slash_r_name, s.slash_r_sprite, s.number, 1, obj::MERCMARKR}
                  : SlashRow{s.number + 2, s.slash_l_name, s.slash_l_sprite, s.number, -1, obj::MERCMARKL};
}

template <class Row, class Make>
constexpr std::array<Row, kStandInRows.size()> stand_in_table(Make make) {
  std::array<Row, kStandInRows.size()> out{};
  for (size_t i = 0; i < kStandInRows.size(); ++i) out[i] = make(kStandInRows[i]);
  return out;
}

inline constexpr auto kStandInWarriors = stand_in_table<WarriorRow>(stand_in_warrior);
inline constexpr auto kStandInSlashesR =
    stand_in_table<SlashRow>([](const StandInRow& s) { return stand_in_slash(s, 1); });
inline constexpr auto kStandInSlashesL =
    stand_in_table<SlashRow>([](const StandInRow& s) { return stand_in_slash(s, -1); });

}  // namespace veldra
