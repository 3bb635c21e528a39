#pragma once
// JSON from files players and level makers write. A refusal says where the
// text stops being JSON, and nesting deeper than any of our files needs is
// refused before parsing: copying or printing a value recurses once per
// level, so a file of a million brackets would overflow the stack.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace veldra {

inline constexpr int kJsonDepthLimit = 64;

// The offset of the first bracket that opens more than `max` levels, or
// npos. Brackets inside strings do not count; in text that is not JSON the
// count may be off, but the parser refuses such text anyway.
std::size_t json_too_deep_at(std::string_view text, int max);

// The value, or nullopt with `why`, such as "the JSON ends too early: the
// text stops at line 3, column 7 (byte 41) before it is complete".
std::optional<nlohmann::json> parse_json_text(std::string_view text, std::string& why, int max_depth = kJsonDepthLimit);

// "line L, column C (byte B)": lines and columns from 1, columns in
// characters, the byte offset from 0.
std::string text_position(std::string_view text, std::size_t offset);

}  // namespace veldra
