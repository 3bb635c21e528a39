#pragma once
// Stand-in warrior rows: every warrior of the index after the first warrior's
// two costumes plays as a copy of the first warrior, with its own number,
// name, slash forms (its number +1 right, +2 left), thrown weapons and throw
// point, so any saved or picked `pone` from 0 to 45 gets a living form. The
// roster's own rows replace these, warrior by warrior, as each is built.
#include <array>
#include <string_view>

#include "player/objects.hpp"
#include "player/warrior_rows.hpp"
#include "roster/objects.hpp"
#include "roster/slash_rows.hpp"
#include "weapons/objects.hpp"

namespace veldra {

// What a stand-in keeps of its own warrior: the rest is the first warrior's.
struct StandInRow {
  int number;
  std::string_view name;
  std::string_view slash_r_name, slash_l_name;
  int thrown_r, thrown_l;
  double throw_dir_r, throw_dir_l;
  double throw_speed;
  double throw_dy;
};

inline constexpr std::array<StandInRow, 44> kStandInRows = {{
    {obj::UREK, "UREK", "UREKSLASHR", "UREKSLASHL", obj::WEAPONshockerR, obj::WEAPONshockerL, 0, 180, 30, -34},
    {obj::UREKALT, "UREKALT", "UREKALTSLASHR", "UREKALTSLASHL", obj::WEAPONshockerR, obj::WEAPONshockerL, 0, 180, 30, -34},
    {obj::ARGUS, "ARGUS", "ARGUSSLASHR", "ARGUSSLASHL", obj::WEAPONaxeR, obj::WEAPONaxeL, 0, 180, 30, -10},
    {obj::ARGUSALT, "ARGUSALT", "ARGUSALTSLASHR", "ARGUSALTSLASHL", obj::WEAPONaxeR, obj::WEAPONaxeL, 0, 180, 30, -10},
    {obj::BLOODGORE, "BLOODGORE", "BLOODGORESLASHR", "BLOODGORESLASHL", obj::WEAPONspitR, obj::WEAPONspitL, 0, 180, 40, -30},
    {obj::BLOODGOREALT, "BLOODGOREALT", "BLOODGOREALTSLASHR", "BLOODGOREALTSLASHL", obj::WEAPONspitR, obj::WEAPONspitL, 0, 180, 30, -30},
    {obj::JOSHUA, "JOSHUA", "JOSHUASLASHR", "JOSHUASLASHL", obj::WEAPONgrenaderR, obj::WEAPONgrenaderL, 0, 180, 30, -20},
    {obj::JOSHUAALT, "JOSHUAALT", "JOSHUAALTSLASHR", "JOSHUAALTSLASHL", obj::WEAPONgrenaderR, obj::WEAPONgrenaderL, 0, 180, 30, -20},
    {obj::MEGALUS, "MEGALUS", "MEGALUSSLASHR", "MEGALUSSLASHL", obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, 0, 180, 30, -20},
    {obj::MEGALUSALT, "MEGALUSALT", "MEGALUSALTSLASHR", "MEGALUSALTSLASHL", obj::WEAPONshockerR, obj::WEAPONshockerL, 0, 180, 30, -30},
    {obj::DYNAMO, "DYNAMO", "DYNAMOSLASHR", "DYNAMOSLASHL", obj::WEAPONeggsploderR, obj::WEAPONeggsploderL, 15, 165, 30, -20},
    {obj::DYNAMOALT, "DYNAMOALT", "DYNAMOALTSLASHR", "DYNAMOALTSLASHL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -26},
    {obj::KEEPER, "KEEPER", "KEEPERSLASHR", "KEEPERSLASHL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -20},
    {obj::KEEPERALT, "KEEPERALT", "KEEPERALTSLASHR", "KEEPERALTSLASHL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -20},
    {obj::RAVENFELL, "RAVENFELL", "RAVENFELLSLASHR", "RAVENFELLSLASHL", obj::WEAPONfireR, obj::WEAPONfireL, 0, 180, 30, -26},
    {obj::RAVENFELLALT, "RAVENFELLALT", "RAVENFELLALTSLASHR", "RAVENFELLALTSLASHL", obj::WEAPONfireR, obj::WEAPONfireL, 0, 180, 30, -20},
    {obj::HEADHUNTER, "HEADHUNTER", "HEADHUNTERSLASHR", "HEADHUNTERSLASHL", obj::WEAPONboneR, obj::WEAPONboneL, 0, 180, 30, -40},
    {obj::HEADHUNTERALT, "HEADHUNTERALT", "HEADHUNTERALTSLASHR", "HEADHUNTERALTSLASHL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -17},
    {obj::WATERANGEL, "WATERANGEL", "WATERANGELSLASHR", "WATERANGELSLASHL", obj::WEAPONhandR, obj::WEAPONhandL, 0, 180, 30, -20},
    {obj::WATERANGELALT, "WATERANGELALT", "WATERANGELALTSLASHR", "WATERANGELALTSLASHL", obj::WEAPONhandR, obj::WEAPONhandL, 0, 180, 30, -20},
    {obj::SENTRY, "SENTRY", "SENTRYSLASHR", "SENTRYSLASHL", obj::WEAPONlazerR, obj::WEAPONlazerL, 0, 180, 30, -37},
    {obj::SENTRYALT, "SENTRYALT", "SENTRYALTSLASHR", "SENTRYALTSLASHL", obj::WEAPONlazerR, obj::WEAPONlazerL, 0, 180, 30, -37},
    {obj::EMERALDKING, "EMERALDKING", "EMERALDKINGSLASHR", "EMERALDKINGSLASHL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
    {obj::EMERALDALTKING, "EMERALDALTKING", "EMERALDALTKINGSLASHR", "EMERALDALTKINGSLASHL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
    {obj::SENORELOTE, "SENORELOTE", "SENORELOTESLASHR", "SENORELOTESLASHL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -24},
    {obj::SENORELOTEALT, "SENORELOTEALT", "SENORELOTEALTSLASHR", "SENORELOTEALTSLASHL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -30},
    {obj::DONVINCHI, "DONVINCHI", "DONVINCHISLASHR", "DONVINCHISLASHL", obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, 0, 180, 30, -30},
    {obj::DONVINCHIALT, "DONVINCHIALT", "DONVINCHIALTSLASHR", "DONVINCHIALTSLASHL", obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, 0, 180, 30, -30},
    {obj::AREOS, "AREOS", "AREOSSLASHR", "AREOSSLASHL", obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, 0, 180, 30, -30},
    {obj::AREOSALT, "AREOSALT", "AREOSALTSLASHR", "AREOSALTSLASHL", obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, 0, 180, 30, -30},
    {obj::GHOSTMAN, "GHOSTMAN", "GHOSTMANSLASHR", "GHOSTMANSLASHL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
    {obj::GHOSTMANALT, "GHOSTMANALT", "GHOSTMANALTSLASHR", "GHOSTMANALTSLASHL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
    {obj::GARGANTUAN, "GARGANTUAN", "GARGANTUANSLASHR", "GARGANTUANSLASHL", obj::WEAPONhammerR, obj::WEAPONhammerL, 0, 180, 30, -30},
    {obj::GARGANTUANALT, "GARGANTUANALT", "GARGANTUANALTSLASHR", "GARGANTUANALTSLASHL", obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -25},
    {obj::DIADEM, "DIADEM", "DIADEMSLASHR", "DIADEMSLASHL", obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -24},
    {obj::DIADEMALT, "DIADEMALT", "DIADEMALTSLASHR", "DIADEMALTSLASHL", obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, 0, 180, 30, -30},
    {obj::BLACKSTAR, "BLACKSTAR", "BLACKSTARSLASHR", "BLACKSTARSLASHL", obj::WEAPONtelekinises, obj::WEAPONtelekinises, 0, 180, 30, -30},
    {obj::BLACKSTARALT, "BLACKSTARALT", "BLACKSTARALTSLASHR", "BLACKSTARALTSLASHL", obj::WEAPONtelekinises, obj::WEAPONtelekinises, 0, 180, 30, -30},
    {obj::MAGDELYN, "MAGDELYN", "MAGDELYNSLASHR", "MAGDELYNSLASHL", obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -30},
    {obj::MAGDELYNALT, "MAGDELYNALT", "MAGDELYNALTSLASHR", "MAGDELYNALTSLASHL", obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -30},
    {obj::CHARLIE, "CHARLIE", "CHARLIESLASHR", "CHARLIESLASHL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -25},
    {obj::CHARLIEALT, "CHARLIEALT", "CHARLIEALTSLASHR", "CHARLIEALTSLASHL", obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -25},
    {obj::DRACULADRAGON, "DRACULADRAGON", "DRACULADRAGONSLASHR", "DRACULADRAGONSLASHL", obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -25},
    {obj::MERK, "MERK", "MERKSLASHR", "MERKSLASHL", obj::WEAPONsfireR, obj::WEAPONsfireL, 0, 180, 30, -20},
}};

// The warrior row of a stand-in: the first warrior's, with the stand-in's own fields.
constexpr WarriorRow stand_in_warrior(const StandInRow& s) {
  WarriorRow row = kMercilessRow;
  row.number = s.number;
  row.name = s.name;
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
  return side > 0 ? SlashRow{s.number + 1, s.slash_r_name, "mercilessslashR", s.number, 1, obj::MERCMARKR}
                  : SlashRow{s.number + 2, s.slash_l_name, "mercilessslashL", s.number, -1, obj::MERCMARKL};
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
