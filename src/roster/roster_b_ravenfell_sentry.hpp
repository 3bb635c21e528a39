#pragma once
// Roster B's first eight forms: RAVENFELL, HEADHUNTER, WATERANGEL and SENTRY
// in both costumes, their slash forms and marks. Sprites are given role by
// role in the order of WarriorSprites: climb, release L / R, walk L / R,
// jump R / L, idle R / L, ready L / R, shoot L / R. Many names serve several
// roles (RAVENFELL jumps in its walk, HEADHUNTERALT in its stand).
#include <array>

#include "roster/objects.hpp"
#include "roster/roster_row.hpp"
#include "roster/slash_rows.hpp"
#include "weapons/objects.hpp"

namespace veldra {

inline constexpr std::array<WarriorRow, 8> kRavenfellToSentry = {{
    roster_warrior(obj::RAVENFELL, "RAVENFELL",
                   {"rvclimb", "rvL", "rvR", "rvwalkL", "rvwalkR", "rvwalkR", "rvwalkL", "rvR", "rvL", "rvL", "rvR",
                    "rvshootL", "rvshootR"},
                   {obj::WEAPONfireR, obj::WEAPONfireL, -26, 30}),
    // One right-facing sprite, rvrRalt, serves the release, idle and ready poses.
    roster_warrior(obj::RAVENFELLALT, "RAVENFELLALT",
                   {"rvaltclimb", "rvLalt", "rvrRalt", "rvLwalkalt", "rvRwalkalt", "rvRwalkalt", "rvLwalkalt",
                    "rvrRalt", "rvLalt", "rvLalt", "rvrRalt", "rvshootAltL", "rvshootAltR"},
                   {obj::WEAPONfireR, obj::WEAPONfireL, -20, 30}),
    roster_warrior(obj::HEADHUNTER, "HEADHUNTER",
                   {"headhunterClimb", "headhunterL", "headhunterR", "headhunterWalkL", "headhunterWalkR",
                    "headhunterjumpR", "headhunterjumpL", "headhunterR", "headhunterL", "headhunterL", "headhunterR",
                    "headhuntershootL", "headhuntershootR"},
                   {obj::WEAPONboneR, obj::WEAPONboneL, -40, 30}),
    // The alternate costume shoots: one bullet both ways, from lower down.
    roster_warrior(obj::HEADHUNTERALT, "HEADHUNTERALT",
                   {"headhunterAltclimb", "headhunteraltL", "headhunterAltR", "headhunterWalkAltL",
                    "headhunterWalkAltR", "headhunterAltR", "headhunteraltL", "headhunterAltR", "headhunteraltL",
                    "headhunteraltL", "headhunterAltR", "headhunteraltshootL", "headhunteraltshootR"},
                   {obj::WEAPONbullet, obj::WEAPONbullet, -17, 30}),
    roster_warrior(obj::WATERANGEL, "WATERANGEL",
                   {"wangelclimb", "wangelL", "wangelR", "wangelWalkL", "wangelWalkR", "wangelWalkR", "wangelWalkL",
                    "wangelR", "wangelL", "wangelL", "wangelR", "wangelswingL", "wangelswingR"},
                   {obj::WEAPONhandR, obj::WEAPONhandL, -20, 30}),
    roster_warrior(obj::WATERANGELALT, "WATERANGELALT",
                   {"wangelAltclimb", "wangelAltL", "wangelAltR", "wangelAltWalkL", "wangelAltWalkR", "wangelAltR",
                    "wangelAltL", "wangelAltR", "wangelAltL", "wangelAltL", "wangelAltR", "wangelaltswingL",
                    "wangelaltswingR"},
                   {obj::WEAPONhandR, obj::WEAPONhandL, -20, 30}),
    roster_warrior(obj::SENTRY, "SENTRY",
                   {"sentryclimb", "sentryL", "sentryR", "sentryLWalk", "sentryRWalk", "sentryflyR", "sentryflyL",
                    "sentryR", "sentryL", "sentryL", "sentryR", "sentryshootL", "sentryshootR"},
                   {obj::WEAPONlazerR, obj::WEAPONlazerL, -37, 30}),
    roster_warrior(obj::SENTRYALT, "SENTRYALT",
                   {"sentryaltclimb", "sentryaltL", "sentryaltR", "sentrywalkaltL", "sentrywalkaltR",
                    "sentryaltflipR", "sentryaltflipL", "sentryaltR", "sentryaltL", "sentryaltL", "sentryaltR",
                    "sentryaltswingL", "sentryaltswingR"},
                   {obj::WEAPONlazerR, obj::WEAPONlazerL, -37, 30}),
}};

// Each slash form turns back into the warrior of its row, never the other
// costume: SENTRYSLASHL makes the alternate costume's left mark and still
// returns SENTRY.
inline constexpr std::array<SlashRow, 16> kRavenfellToSentrySlashes = {{
    {obj::RAVENFELLSLASHR, "RAVENFELLSLASHR", "ravenfellslashR", obj::RAVENFELL, 1, obj::RAVENFELMARKR},
    {obj::RAVENFELLSLASHL, "RAVENFELLSLASHL", "ravenfellslashL", obj::RAVENFELL, -1, obj::RAVENFELLMARKL},
    {obj::RAVENFELLSLASHALTR, "RAVENFELLSLASHALTR", "ravenfellslashaltR", obj::RAVENFELLALT, 1, obj::RAVENFELLALTMARKR},
    {obj::RAVENFELLSLASHALTL, "RAVENFELLSLASHALTL", "ravenfellslashaltL", obj::RAVENFELLALT, -1,
     obj::RAVENFELLALTMARKL},
    {obj::HEADHUNTERSLASHR, "HEADHUNTERSLASHR", "headhunterslashR", obj::HEADHUNTER, 1, obj::HHUNTERMARKR},
    {obj::HEADHUNTERSLASHL, "HEADHUNTERSLASHL", "headhunterslashL", obj::HEADHUNTER, -1, obj::HHUNTERMARKL},
    {obj::HEADHUNTERALTSLASHR, "HEADHUNTERALTSLASHR", "headhunteraltslashR", obj::HEADHUNTERALT, 1,
     obj::HEADHUNTERALTMARKERR},
    {obj::HEADHUNTERALTSLASHL, "HEADHUNTERALTSLASHL", "headhunteraltslashL", obj::HEADHUNTERALT, -1,
     obj::HEADHUNTERALTMARKERL},
    {obj::WATERANGELSLASHR, "WATERANGELSLASHR", "waterangelslashR", obj::WATERANGEL, 1, obj::WANGELMARKR},
    {obj::WATERANGELSLASHL, "WATERANGELSLASHL", "waterangelslashL", obj::WATERANGEL, -1, obj::WANGELMARKL},
    {obj::WATERANGELALTSLASHR, "WATERANGELALTSLASHR", "waterangelaltslashR", obj::WATERANGELALT, 1,
     obj::WANGELALTMARKR},
    {obj::WATERANGELALTSLASHL, "WATERANGELALTSLASHL", "waterangelaltslashL", obj::WATERANGELALT, -1,
     obj::WANGELALTMARKL},
    {obj::SENTRYSLASHR, "SENTRYSLASHR", "sentryslashR", obj::SENTRY, 1, obj::SENTRYSWORDMARKERR},
    {obj::SENTRYSLASHL, "SENTRYSLASHL", "sentryslashL", obj::SENTRY, -1, obj::SENTRYALTMARKERL},
    {obj::SENTRYALTSLASHR, "SENTRYALTSLASHR", "sentryaltslashR", obj::SENTRYALT, 1, obj::SENTRYALTMARKERR},
    {obj::SENTRYALTSLASHL, "SENTRYALTSLASHL", "sentryaltslashL", obj::SENTRYALT, -1, obj::SENTRYALTMARKERL},
}};

// The marks have no handlers of their own: members of the standard weapon
// kind. The shared left mark of the SENTRY pair is one type, defined once.
inline constexpr std::array<MarkRow, 15> kRavenfellToSentryMarks = {{
    {obj::RAVENFELMARKR, "RAVENFELMARKR", "ravenfelmarkR", WM},
    {obj::RAVENFELLMARKL, "RAVENFELLMARKL", "ravenfellmarkL", WM},
    {obj::RAVENFELLALTMARKR, "RAVENFELLALTMARKR", "ravenfellaltmarkR", WM},
    {obj::RAVENFELLALTMARKL, "RAVENFELLALTMARKL", "ravenfellaltmarkL", WM},
    {obj::HHUNTERMARKR, "HHUNTERMARKR", "hhuntermarkR", WM},
    {obj::HHUNTERMARKL, "HHUNTERMARKL", "hhuntermarkL", WM},
    {obj::HEADHUNTERALTMARKERR, "HEADHUNTERALTMARKERR", "headhunteraltmarkerR", WM},
    {obj::HEADHUNTERALTMARKERL, "HEADHUNTERALTMARKERL", "headhunteraltmarkerL", WM},
    {obj::WANGELMARKR, "WANGELMARKR", "wangelmarkR", WM},
    {obj::WANGELMARKL, "WANGELMARKL", "wangelmarkL", WM},
    {obj::WANGELALTMARKR, "WANGELALTMARKR", "wangelaltmarkR", WM},
    {obj::WANGELALTMARKL, "WANGELALTMARKL", "wangelaltmarkL", WM},
    {obj::SENTRYSWORDMARKERR, "SENTRYSWORDMARKERR", "sentryswordmarkerR", WM},
    {obj::SENTRYALTMARKERL, "SENTRYALTMARKERL", "sentryaltmarkerL", WM},
    {obj::SENTRYALTMARKERR, "SENTRYALTMARKERR", "sentryaltmarkerR", WM},
}};

}  // namespace veldra
