/*
 * Checks a file name as text first, then looks at the disk, and returns the joined path only when
 * each test passes; the first failure sets the reason.
 */
#include "platform/sound_replacement.hpp"

#include <filesystem>

#include "engine/quote_text.hpp"

namespace veldra {

std::optional<std::string> replacement_path(const std::string& game_folder, std::string_view file, std::string& why) {
  namespace fs = std::filesystem;
  auto refuse = [&](const std::string& reason) -> std::optional<std::string> {
    why = quote_text(file) + " " + reason;
    return std::nullopt;
  };
  if (file.empty()) return refuse("is not a file name");
  if (file.size() > 255) return refuse("is too long for a file name");
  // Unsigned matters: where char is signed, UTF-8 bytes from 0x80 up would be negative and count
  // as control characters.
  for (unsigned char c : file) {
    if (c < 0x20 || c == 0x7F) return refuse("holds a control character");
    if (c == '/' || c == '\\') return refuse("is a path; only a file name in the game's folder is taken");
  }
  if (file == "." || file == "..") return refuse("is not a file name");
  if (game_folder.empty()) return refuse("cannot be looked for: the game's folder is not known");

  const fs::path path = fs::path(game_folder) / std::string(file);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return refuse("is not in " + quote_text(game_folder));
  const std::uintmax_t size = fs::file_size(path, ec);
  // Tested before the size, because a failed file_size returns the largest value and would be
  // reported as too large.
  if (ec) return refuse("cannot be read");
  if (size == 0) return refuse("is empty");
  if (size > kMaxReplacementBytes) return refuse("is too large for a sound (over 16 MB)");
  return path.string();
}

}  // namespace veldra
