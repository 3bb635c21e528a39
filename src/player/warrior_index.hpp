#pragma once
// The warrior index table: global `pone` (0 to 45) picks the object the
// player body becomes. Indexes 2k and 2k+1 are one warrior's two costumes for
// k from 0 to 21; 44 and 45 are single warriors.
#include <array>
#include <string_view>

namespace veldra {

struct WarriorIndexRow {
  int number;
  std::string_view name;
};

inline constexpr int kWarriorCount = 46;

inline constexpr std::array<WarriorIndexRow, kWarriorCount> kWarriorIndex = {{
    {1413, "MERCILESS"},    {1416, "MERCILESSALT"},   {1425, "UREK"},          {1428, "UREKALT"},
    {1431, "ARGUS"},        {1434, "ARGUSALT"},       {1437, "BLOODGORE"},     {1440, "BLOODGOREALT"},
    {1443, "JOSHUA"},       {1446, "JOSHUAALT"},      {1449, "MEGALUS"},       {1452, "MEGALUSALT"},
    {1455, "DYNAMO"},       {1458, "DYNAMOALT"},      {1461, "KEEPER"},        {1464, "KEEPERALT"},
    {1467, "RAVENFELL"},    {1470, "RAVENFELLALT"},   {1473, "HEADHUNTER"},    {1476, "HEADHUNTERALT"},
    {1479, "WATERANGEL"},   {1482, "WATERANGELALT"},  {1485, "SENTRY"},        {1488, "SENTRYALT"},
    {1491, "EMERALDKING"},  {1494, "EMERALDALTKING"}, {1497, "SENORELOTE"},    {1500, "SENORELOTEALT"},
    {1503, "DONVINCHI"},    {1506, "DONVINCHIALT"},   {1509, "AREOS"},         {1512, "AREOSALT"},
    {1515, "GHOSTMAN"},     {1518, "GHOSTMANALT"},    {1521, "GARGANTUAN"},    {1524, "GARGANTUANALT"},
    {1527, "DIADEM"},       {1530, "DIADEMALT"},      {1533, "BLACKSTAR"},     {1536, "BLACKSTARALT"},
    {1539, "MAGDELYN"},     {1542, "MAGDELYNALT"},    {1545, "CHARLIE"},       {1548, "CHARLIEALT"},
    {1551, "DRACULADRAGON"}, {1422, "MERK"},
}};

// The row of a warrior index, or nullptr when the value is not a whole number
// from 0 to 45 (a saved or set `pone` may hold anything).
const WarriorIndexRow* warrior_index_row(double pone);

// The warrior index of a warrior object, -1 when it is none of the 46.
int warrior_index_of(int number);

}  // namespace veldra
