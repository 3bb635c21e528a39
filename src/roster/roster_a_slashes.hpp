#pragma once
// Roster A's first nine forms' slash forms and their marks. A slash form is
// the first warrior's slash of its side with its own number, sprite, mark and
// warrior; MERK's make the first warrior's own marks, the others each have a
// pair of their own. The marks are members of the standard weapon kind, as
// the first warrior's are, and carry the slash's blow.
#include <array>

#include "player/objects.hpp"
#include "roster/objects.hpp"
#include "roster/slash_rows.hpp"

namespace veldra {

inline constexpr std::array<SlashRow, 18> kRosterASlashes = {{
    {obj::MERKSLASHR, "MERKSLASHR", "merkslashR", obj::MERK, 1, obj::MERCMARKR},
    {obj::MERKSLASHL, "MERKSLASHL", "merkslashL", obj::MERK, -1, obj::MERCMARKL},
    {obj::UREKSLASHR, "UREKSLASHR", "urekslashR", obj::UREK, 1, obj::UREKMARKR},
    {obj::UREKSLASHL, "UREKSLASHL", "urekslashL", obj::UREK, -1, obj::UREKMARKL},
    {obj::UREKALTSLASHR, "UREKALTSLASHR", "urekaltslashR", obj::UREKALT, 1, obj::ALTUREKMARKR},
    {obj::UREKALTSLASHL, "UREKALTSLASHL", "urekaltslashL", obj::UREKALT, -1, obj::ALTUREKMARKL},
    {obj::ARGUSSLASHR, "ARGUSSLASHR", "argusslashR", obj::ARGUS, 1, obj::ARGUSMARKR},
    {obj::ARGUSSLASHL, "ARGUSSLASHL", "argusslashL", obj::ARGUS, -1, obj::ARGUSMARKL},
    {obj::ARGUSALTSLASHR, "ARGUSALTSLASHR", "argusaltslashR", obj::ARGUSALT, 1, obj::ALTARGUSMARKR},
    {obj::ARGUSALTSLASHL, "ARGUSALTSLASHL", "argusaltslashL", obj::ARGUSALT, -1, obj::ALTARGUSMARKL},
    {obj::BLOODGORESLASHR, "BLOODGORESLASHR", "bloodgoreslashR", obj::BLOODGORE, 1, obj::BGOREMARKR},
    {obj::BLOODGORESLASHL, "BLOODGORESLASHL", "bloodgoreslashL", obj::BLOODGORE, -1, obj::BGOREMARKL},
    {obj::BLOODGOREALTSLASHR, "BLOODGOREALTSLASHR", "bloodgorealtslashR", obj::BLOODGOREALT, 1, obj::ALTBGOREMARKR},
    {obj::BLOODGOREALTSLASHL, "BLOODGOREALTSLASHL", "bloodgorealtslashL", obj::BLOODGOREALT, -1, obj::ALTBGOREMARKL},
    {obj::JOSHUASLASHR, "JOSHUASLASHR", "joshuaslashR", obj::JOSHUA, 1, obj::JOSHUAMARKR},
    {obj::JOSHUASLASHL, "JOSHUASLASHL", "joshuaslashL", obj::JOSHUA, -1, obj::JOSHUAMARKL},
    {obj::JOSHUASLASHALTR, "JOSHUASLASHALTR", "joshuaslashaltR", obj::JOSHUAALT, 1, obj::ALTJOSHUAMARKR},
    {obj::JOSHUASLASHALTL, "JOSHUASLASHALTL", "joshuaslashaltL", obj::JOSHUAALT, -1, obj::ALTJOSHUAMARKL},
}};

inline constexpr std::array<MarkRow, 16> kRosterAMarks = {{
    {obj::UREKMARKR, "UREKMARKR", "urekmarkR", WM},
    {obj::UREKMARKL, "UREKMARKL", "urekmarkL", WM},
    {obj::ALTUREKMARKR, "ALTUREKMARKR", "alturekmarkR", WM},
    {obj::ALTUREKMARKL, "ALTUREKMARKL", "alturekmarkL", WM},
    {obj::ARGUSMARKR, "ARGUSMARKR", "argusmarkR", WM},
    {obj::ARGUSMARKL, "ARGUSMARKL", "argusmarkL", WM},
    {obj::ALTARGUSMARKR, "ALTARGUSMARKR", "altargusmarkR", WM},
    {obj::ALTARGUSMARKL, "ALTARGUSMARKL", "altargusmarkL", WM},
    {obj::BGOREMARKR, "BGOREMARKR", "bgoremarkR", WM},
    {obj::BGOREMARKL, "BGOREMARKL", "bgoremarkL", WM},
    {obj::ALTBGOREMARKR, "ALTBGOREMARKR", "altbgoremarkR", WM},
    {obj::ALTBGOREMARKL, "ALTBGOREMARKL", "altbgoremarkL", WM},
    {obj::JOSHUAMARKR, "JOSHUAMARKR", "joshuamarkR", WM},
    {obj::JOSHUAMARKL, "JOSHUAMARKL", "joshuamarkL", WM},
    {obj::ALTJOSHUAMARKR, "ALTJOSHUAMARKR", "altjoshuamarkR", WM},
    {obj::ALTJOSHUAMARKL, "ALTJOSHUAMARKL", "altjoshuamarkL", WM},
}};

}  // namespace veldra
