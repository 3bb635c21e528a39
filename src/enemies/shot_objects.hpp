#pragma once
// Object numbers of the enemy shots, bombs and breaths and of the three shot
// parents that give a shot its effect on the player. Numbers fixed by the
// game's object order are used as they stand; the rest take the shots' share
// of the enemies' block, 22500-22599. Shots that have a number but no name of
// their own are named after their number (SHOT1035).
#include "enemies/walker_objects.hpp"
#include "enemies/cycle_objects.hpp"
#include "enemies/charger_objects.hpp"

namespace veldra::obj {

// The shot parents.
inline constexpr int ENEMYWEAPONDUMMY = 22500;     // a touch hurts the player
inline constexpr int ENEMYWEAPONLEVITATE = 22501;  // a touch throws the shot up and hurts
inline constexpr int ICEWEAPONDUMMY = 22502;       // a touch freezes a player that can be hurt

// Shots with their own numbers.
inline constexpr int SHOT735 = 735;
inline constexpr int SHOT1023 = 1023;
inline constexpr int COCOZ = 1024;
inline constexpr int LARGEEGGWEAPON = 1026;
inline constexpr int BATKILLWEAPON = 1027;
inline constexpr int BONEKILLWEAPONL = 1028;
inline constexpr int SHOT1031 = 1031;
inline constexpr int SHOT1032 = 1032;
inline constexpr int SHOT1033 = 1033;
inline constexpr int SHOT1034 = 1034;
inline constexpr int SHOT1035 = 1035;  // the standard enemy shot
inline constexpr int BOMBFUSER = 1036;
inline constexpr int ICEFUSER = 1037;
inline constexpr int SHOT1040 = 1040;  // the creepers' shot
inline constexpr int GREENFIRES = 1042;
inline constexpr int GREENFIRESREVERSE = 1043;
inline constexpr int ICEBALLL = 1044;
inline constexpr int ICEBALLSPTWENTY = 1045;
inline constexpr int ICEBALLSPTEN = 1046;
inline constexpr int ICEBALLSPFIVE = 1047;
inline constexpr int ENEMYTHUNDER = 1048;
inline constexpr int BLUETOREDREVERSAL = 1049;
inline constexpr int ENEMYSHOTONE = 1057;
inline constexpr int SHOT1058 = 1058;
inline constexpr int SEAKINGSHOT = 1059;
inline constexpr int ENEMYSHOTTWO = 1060;
inline constexpr int SHOT1066 = 1066;

// Shots without a number in the object order.
inline constexpr int EGGWEAPON = 22510;
inline constexpr int ENEMYSNAKER = 22511;
inline constexpr int DragonFire = 22512;
inline constexpr int GOOIEORBOBJ = 22513;
inline constexpr int BLUEFIREBALL = 22514;
inline constexpr int BANGOBJ = 22515;
inline constexpr int COLDBREATHL = 22516;
inline constexpr int COLDBREATHR = 22517;
inline constexpr int ENEMYMERMAIDBUBBLY = 22518;
inline constexpr int ENEMYDISMATBUBBLY = 22519;
inline constexpr int ENEMYSPIKEBUBBLY = 22520;
inline constexpr int ENEMYICED = 22521;
inline constexpr int WOODARROWZ = 22522;
inline constexpr int EnemyStarL = 22523;
inline constexpr int WHITESKULLR = 22524;
inline constexpr int WHITESKULLL = 22525;
inline constexpr int FLAMEBREATHL = 22526;
inline constexpr int FLAMEBREATHR = 22527;

}  // namespace veldra::obj

// The enemies the shots turn into, each used only while it exists. The
// mermaid is a patrol walker, the dismat an attack-and-rest enemy, the
// soldier penguin a charger.
namespace veldra::shot_partner {

inline constexpr int SOLDIERPENGUIN = obj::SOLDIERPENGUIN;
inline constexpr int MERMAID = obj::MERMAID;
inline constexpr int DISMAT = obj::DISMAT;

}  // namespace veldra::shot_partner
