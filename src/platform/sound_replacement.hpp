#pragma once
// Where a sound's replacement file is looked for: a plain file name in the
// game's own folder (the folder that holds the assets folder). The name is
// outside input, so anything that is not a plain name of a readable file of
// sensible size is refused with a reason, and nothing is opened.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

// A compressed song of a quarter of an hour; decoded it is some ten times larger.
inline constexpr std::uintmax_t kMaxReplacementBytes = 16ull * 1024 * 1024;

// The full path of `file` inside `game_folder`, or nullopt with `why`.
std::optional<std::string> replacement_path(const std::string& game_folder, std::string_view file, std::string& why);

}  // namespace veldra
