/*
 * Constant tables that install_roster_a walks row by row: the marks first, then the warriors, then
 * the slash forms. The tables refer to each other by object number only: a slash row names the
 * warrior it belongs to and the mark it makes, and that mark has its own row in the mark table. A
 * new costume therefore needs one warrior row, two slash rows and, unless it borrows existing
 * marks, two mark rows. Each array's size is written out, so it must grow with the rows: too small
 * fails to compile, too large leaves zeroed rows at the end that would be installed as well.
 */
#pragma once
// Roster A's last six forms: MEGALUS, DYNAMO and KEEPER in both costumes,
// their slash forms and marks. Sprites are given role by role (climb,
// release L / R, walk L / R, jump R / L, idle R / L, ready L / R, shoot L / R).
#include <array>

#include "roster/objects.hpp"
#include "roster/roster_row.hpp"
#include "roster/slash_rows.hpp"
#include "weapons/objects.hpp"

namespace veldra {

// The sprite lists fill WarriorSprites by position, and the sides change order on the way:
// release, walk, ready and shoot go left first, jump and idle go right first. All are string
// views, so a swapped pair still compiles and shows the wrong side. MEGALUS jumps in its axe walk,
// rests ready with the axe and shoots in its standing sprites, so its ready poses differ from its
// idle ones, which sprites_of_nine cannot express. The other five jump in their walking sprites
// and use the standing ones for release, idle and ready. DYNAMO alone gives its throw two more
// values, 15 and 165.
inline constexpr std::array<WarriorRow, 6> kMegalusDynamoKeeper = {{
    roster_warrior(obj::MEGALUS, "MEGALUS",
                   {"megalusclimb", "megalusL", "megalusR", "megaluswalkL", "megaluswalkR", "megalusaxewalkR",
                    "megalusaxewalkL", "megalusR", "megalusL", "megalusaxeL", "megalusaxeR", "megalusL", "megalusR"},
                   {obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, -20, 30}),
    roster_warrior(obj::MEGALUSALT, "MEGALUSALT",
                   {"megalusAltclimb", "megalusAltL", "megalusAltR", "megalusWalkAltL", "megalusWalkAltR",
                    "megalusWalkAltR", "megalusWalkAltL", "megalusAltR", "megalusAltL", "megalusAltL", "megalusAltR",
                    "megalusshootAltL", "megalusshootAltR"},
                   {obj::WEAPONshockerR, obj::WEAPONshockerL, -30, 30}),
    roster_warrior(obj::DYNAMO, "DYNAMO",
                   {"dynamoclimb", "dynamoL", "dynamoR", "dynamoLwalk", "dynamoRwalk", "dynamoRwalk", "dynamoLwalk",
                    "dynamoR", "dynamoL", "dynamoL", "dynamoR", "dynamoshootL", "dynamoshootR"},
                   {obj::WEAPONeggsploderR, obj::WEAPONeggsploderL, -20, 30, 15, 165}, kUnstillByOtherPad),
    // The alternate costume fights with a gun: one bullet both ways.
    roster_warrior(obj::DYNAMOALT, "DYNAMOALT",
                   {"dynamoAltclimb", "dynamoAltL", "dynamoAltR", "dynamoWalkAltL", "dynamoWalkAltR",
                    "dynamoWalkAltR", "dynamoWalkAltL", "dynamoAltR", "dynamoAltL", "dynamoAltL", "dynamoAltR",
                    "dynamoAltShootL", "dynamoAltShootR"},
                   {obj::WEAPONbullet, obj::WEAPONbullet, -26, 30}),
    roster_warrior(obj::KEEPER, "KEEPER",
                   {"keeperclimb", "keeperL", "keeperR", "keeperLwalk", "keeperRwalk", "keeperRwalk", "keeperLwalk",
                    "keeperR", "keeperL", "keeperL", "keeperR", "keepershootL", "keepershootR"},
                   {obj::WEAPONskullfireR, obj::WEAPONskullfireL, -20, 30}),
    roster_warrior(obj::KEEPERALT, "KEEPERALT",
                   {"keeperAltclimb", "keeperAltL", "keeperAltR", "keeperAltWalkL", "keeperAltWalkR",
                    "keeperAltWalkR", "keeperAltWalkL", "keeperAltR", "keeperAltL", "keeperAltL", "keeperAltR",
                    "keeperAltshootL", "keeperAltshootR"},
                   {obj::WEAPONskullfireR, obj::WEAPONskullfireL, -20, 30}),
}};

// The rows go in pairs, 1 for the right-hand form and -1 for the left, and the object, sprite and
// mark of a row must be of the same side. Names do not follow one pattern: KEEPERALT's forms are
// KEEPERSLASHALTR and KEEPERSLASHALTL, while MEGALUSALT's are MEGALUSALTSLASHR and
// MEGALUSALTSLASHL, so take them from the object list rather than building them from the warrior's
// name.
inline constexpr std::array<SlashRow, 12> kMegalusDynamoKeeperSlashes = {{
    {obj::MEGALUSSLASHR, "MEGALUSSLASHR", "megalusslashR", obj::MEGALUS, 1, obj::MEGALUSMARKR},
    {obj::MEGALUSSLASHL, "MEGALUSSLASHL", "megalusslashL", obj::MEGALUS, -1, obj::MEGALUSMARKL},
    {obj::MEGALUSALTSLASHR, "MEGALUSALTSLASHR", "megalusaltslashR", obj::MEGALUSALT, 1, obj::ALTMEGALUSMARKR},
    {obj::MEGALUSALTSLASHL, "MEGALUSALTSLASHL", "megalusaltslashL", obj::MEGALUSALT, -1, obj::ALTMEGALUSMARKL},
    {obj::DYNAMOSLASHR, "DYNAMOSLASHR", "dynamoslashR", obj::DYNAMO, 1, obj::DYNAMOMARKR},
    {obj::DYNAMOSLASHL, "DYNAMOSLASHL", "dynamoslashL", obj::DYNAMO, -1, obj::DYNAMOMARKL},
    {obj::DYNAMOALTSLASHR, "DYNAMOALTSLASHR", "dynamoaltslashR", obj::DYNAMOALT, 1, obj::ALTDYNAMOMARKR},
    {obj::DYNAMOALTSLASHL, "DYNAMOALTSLASHL", "dynamoaltslashL", obj::DYNAMOALT, -1, obj::ALTDYNAMOMARKL},
    {obj::KEEPERSLASHR, "KEEPERSLASHR", "keeperslashR", obj::KEEPER, 1, obj::KEEPERMARKR},
    {obj::KEEPERSLASHL, "KEEPERSLASHL", "keeperslashL", obj::KEEPER, -1, obj::KEEPERMARKL},
    {obj::KEEPERSLASHALTR, "KEEPERSLASHALTR", "keeperslashaltR", obj::KEEPERALT, 1, obj::ALTKEEPERMARKR},
    {obj::KEEPERSLASHALTL, "KEEPERSLASHALTL", "keeperslashaltL", obj::KEEPERALT, -1, obj::ALTKEEPERMARKL},
}};

// The marks have no handlers of their own: members of the standard weapon kind.
inline constexpr std::array<MarkRow, 12> kMegalusDynamoKeeperMarks = {{
    {obj::MEGALUSMARKR, "MEGALUSMARKR", "megalusmarkR", WM},
    {obj::MEGALUSMARKL, "MEGALUSMARKL", "megalusmarkL", WM},
    {obj::ALTMEGALUSMARKR, "ALTMEGALUSMARKR", "altmegalusmarkR", WM},
    {obj::ALTMEGALUSMARKL, "ALTMEGALUSMARKL", "altmegalusmarkL", WM},
    {obj::DYNAMOMARKR, "DYNAMOMARKR", "dynamomarkR", WM},
    {obj::DYNAMOMARKL, "DYNAMOMARKL", "dynamomarkL", WM},
    {obj::ALTDYNAMOMARKR, "ALTDYNAMOMARKR", "altdynamomarkR", WM},
    {obj::ALTDYNAMOMARKL, "ALTDYNAMOMARKL", "altdynamomarkL", WM},
    {obj::KEEPERMARKR, "KEEPERMARKR", "keepermarkR", WM},
    {obj::KEEPERMARKL, "KEEPERMARKL", "keepermarkL", WM},
    {obj::ALTKEEPERMARKR, "ALTKEEPERMARKR", "altkeepermarkR", WM},
    {obj::ALTKEEPERMARKL, "ALTKEEPERMARKL", "altkeepermarkL", WM},
}};

}  // namespace veldra
