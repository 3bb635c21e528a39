#pragma once
// Slash rows: everything one slash form or one mark varies, read by the one
// set of slash handlers (player/slash.cpp). A warrior's slash forms carry
// the two numbers after its own; a mark may be shared by several forms, so
// marks are rows of their own and a slash row names its mark by number.
// Adding a warrior's slashes is adding rows here.
#include <array>
#include <string_view>

#include "player/objects.hpp"
#include "weapons/objects.hpp"

namespace veldra {

// The standard weapon kind: destroys the weapon at its kill; the marks are
// weapons of it.
using obj::WM;

struct MarkRow {
  int number;
  std::string_view name;
  std::string_view sprite;
  int kind;  // the weapon kind whose hit table gives the mark its effect
};

struct SlashRow {
  int number;
  std::string_view name;
  std::string_view sprite;  // the slash animation; its length is the slash's duration
  int warrior;              // the warrior form it turns back into
  int side;                 // 1 right, -1 left
  int mark;                 // created where the slash starts
  int parent = obj::PLAYERDUMMY;  // whose handlers it takes where it has none of its own
};

inline constexpr std::array<MarkRow, 4> kMarkRows = {{
    {obj::MERCMARKR, "MERCMARKR", "mercmarkR", WM},
    {obj::MERCMARKL, "MERCMARKL", "mercmarkL", WM},
    {obj::ALTMERCMARKR, "ALTMERCMARKR", "altmercmarkR", WM},
    {obj::ALTMERCMARKL, "ALTMERCMARKL", "altmercmarkL", WM},
}};

inline constexpr std::array<SlashRow, 4> kSlashRows = {{
    {obj::MERCILESSSLASHR, "MERCILESSSLASHR", "mercilessslashR", obj::MERCILESS, 1, obj::MERCMARKR},
    {obj::MERCILESSSLASHL, "MERCILESSSLASHL", "mercilessslashL", obj::MERCILESS, -1, obj::MERCMARKL},
    {obj::MERCILESSALTSLASHR, "MERCILESSALTSLASHR", "mercilessaltslashR", obj::MERCILESSALT, 1, obj::ALTMERCMARKR},
    {obj::MERCILESSALTSLASHL, "MERCILESSALTSLASHL", "mercilessaltslashL", obj::MERCILESSALT, -1, obj::ALTMERCMARKL},
}};

}  // namespace veldra
