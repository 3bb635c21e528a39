#pragma once
// Roster B's last six forms: EMERALDKING (with its alternate costume
// EMERALDALTKING), SENORELOTE and DONVINCHI in both costumes, their slash
// forms and marks. Sprites are given role by role in the order of
// WarriorSprites: climb, release L / R, walk L / R, jump R / L, idle R / L,
// ready L / R, shoot L / R. SENORELOTE walks in its stand and jumps in its
// swing; the alternate costumes of SENORELOTE and DONVINCHI shoot in their
// jump sprites.
#include <array>

#include "roster/objects.hpp"
#include "roster/roster_row.hpp"
#include "roster/slash_rows.hpp"
#include "weapons/objects.hpp"

namespace veldra {

inline constexpr std::array<WarriorRow, 6> kEmeraldToDonvinchi = {{
    roster_warrior(obj::EMERALDKING, "EMERALDKING",
                   {"emeraldclimb", "emeraldL", "emeraldR", "emeraldLwalk", "emeraldRwalk", "emeraldR", "emeraldL",
                    "emeraldR", "emeraldL", "emeraldL", "emeraldR", "emeraldshootL", "emeraldshootR"},
                   {obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30, 30}),
    roster_warrior(obj::EMERALDALTKING, "EMERALDALTKING",
                   {"emeraldclimbalt", "emeraldLAlt", "emeraldRAlt", "emeraldLwalkAlt", "emeraldRwalkAlt",
                    "emeraldRAlt", "emeraldLAlt", "emeraldRAlt", "emeraldLAlt", "emeraldLAlt", "emeraldRAlt",
                    "emeraldaltshootL", "emeraldaltshootR"},
                   {obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30, 30}),
    // Both costumes fire one bullet both ways: the direction alone tells the sides apart.
    roster_warrior(obj::SENORELOTE, "SENORELOTE",
                   {"eloteclimb", "eloteL", "eloteR", "eloteL", "eloteR", "eloteswingR", "eloteswingL", "eloteR",
                    "eloteL", "eloteL", "eloteR", "eloteshootL", "eloteshootR"},
                   {obj::WEAPONbullet, obj::WEAPONbullet, -24, 30}),
    roster_warrior(obj::SENORELOTEALT, "SENORELOTEALT",
                   {"eloteclimbAlt", "eloteLAlt", "eloteRAlt", "eloteLAlt", "eloteRAlt", "eloteswingaltR",
                    "eloteswingaltL", "eloteRAlt", "eloteLAlt", "eloteLAlt", "eloteRAlt", "eloteswingaltL",
                    "eloteswingaltR"},
                   {obj::WEAPONbullet, obj::WEAPONbullet, -30, 30}),
    roster_warrior(obj::DONVINCHI, "DONVINCHI",
                   {"donvinchiclimb", "donvinchiL", "donvinchiR", "donvinchiwalkL", "donvinchiwalkR", "donvinchiR",
                    "donvinchiL", "donvinchiR", "donvinchiL", "donvinchiL", "donvinchiR", "donvinchiswingL",
                    "donvinchiswingR"},
                   {obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, -30, 30}),
    roster_warrior(obj::DONVINCHIALT, "DONVINCHIALT",
                   {"donvinchiAltclimb", "donvinchiAltL", "donvinchiAltR", "donvinchiAltL", "donvinchiAltR",
                    "donvinchiswingaltR", "donvinchiswingaltL", "donvinchiAltR", "donvinchiAltL", "donvinchiAltL",
                    "donvinchiAltR", "donvinchiswingaltL", "donvinchiswingaltR"},
                   {obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, -30, 30}),
}};

// Each slash form turns back into the warrior of its row: EMERALDALTSLASHR
// and EMERALDALTSLASHL into EMERALDALTKING, never EMERALDKING.
inline constexpr std::array<SlashRow, 12> kEmeraldToDonvinchiSlashes = {{
    {obj::EMERALDSLASHR, "EMERALDSLASHR", "emeraldslashR", obj::EMERALDKING, 1, obj::EMERALDKINGMARKR},
    {obj::EMERALDSLASHL, "EMERALDSLASHL", "emeraldslashL", obj::EMERALDKING, -1, obj::EMERALDKINGMARKL},
    {obj::EMERALDALTSLASHR, "EMERALDALTSLASHR", "emeraldaltslashR", obj::EMERALDALTKING, 1, obj::EMERALDKINGALTMARKR},
    {obj::EMERALDALTSLASHL, "EMERALDALTSLASHL", "emeraldaltslashL", obj::EMERALDALTKING, -1,
     obj::EMERALDKINGALTMARKL},
    {obj::SENORELOTESLASHR, "SENORELOTESLASHR", "senoreloteslashR", obj::SENORELOTE, 1, obj::SELOTEMARKR},
    {obj::SENORELOTESLASHL, "SENORELOTESLASHL", "senoreloteslashL", obj::SENORELOTE, -1, obj::SELOTEMARKL},
    {obj::SENORELOTEALTSLASHR, "SENORELOTEALTSLASHR", "senorelotealtslashR", obj::SENORELOTEALT, 1,
     obj::SELOTEALTMARKR},
    {obj::SENORELOTEALTSLASHL, "SENORELOTEALTSLASHL", "senorelotealtslashL", obj::SENORELOTEALT, -1,
     obj::SELOTEALTMARKL},
    {obj::DONVINCHISLASHR, "DONVINCHISLASHR", "donvinchislashR", obj::DONVINCHI, 1, obj::VINCHIMARKR},
    {obj::DONVINCHISLASHL, "DONVINCHISLASHL", "donvinchislashL", obj::DONVINCHI, -1, obj::VINCHIMARKL},
    {obj::DONVINCHIALTSLASHR, "DONVINCHIALTSLASHR", "donvinchialtslashR", obj::DONVINCHIALT, 1, obj::VINCHIALTMARKR},
    {obj::DONVINCHIALTSLASHL, "DONVINCHIALTSLASHL", "donvinchialtslashL", obj::DONVINCHIALT, -1,
     obj::VINCHIALTMARKL},
}};

// The marks have no handlers of their own: members of the standard weapon kind.
inline constexpr std::array<MarkRow, 12> kEmeraldToDonvinchiMarks = {{
    {obj::EMERALDKINGMARKR, "EMERALDKINGMARKR", "emeraldkingmarkR", WM},
    {obj::EMERALDKINGMARKL, "EMERALDKINGMARKL", "emeraldkingmarkL", WM},
    {obj::EMERALDKINGALTMARKR, "EMERALDKINGALTMARKR", "emeraldkingaltmarkR", WM},
    {obj::EMERALDKINGALTMARKL, "EMERALDKINGALTMARKL", "emeraldkingaltmarkL", WM},
    {obj::SELOTEMARKR, "SELOTEMARKR", "selotemarkR", WM},
    {obj::SELOTEMARKL, "SELOTEMARKL", "selotemarkL", WM},
    {obj::SELOTEALTMARKR, "SELOTEALTMARKR", "selotealtmarkR", WM},
    {obj::SELOTEALTMARKL, "SELOTEALTMARKL", "selotealtmarkL", WM},
    {obj::VINCHIMARKR, "VINCHIMARKR", "vinchimarkR", WM},
    {obj::VINCHIMARKL, "VINCHIMARKL", "vinchimarkL", WM},
    {obj::VINCHIALTMARKR, "VINCHIALTMARKR", "vinchialtmarkR", WM},
    {obj::VINCHIALTMARKL, "VINCHIALTMARKL", "vinchialtmarkL", WM},
}};

}  // namespace veldra
