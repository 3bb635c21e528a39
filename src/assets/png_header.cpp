/*
 * Reads width and height from the fixed start of a PNG: signature, chunk length, chunk name, then
 * two big-endian numbers. png_file_size reads at most those 24 bytes and leaves checking them to
 * png_size, which sets why when it returns nullopt.
 */
#include "assets/png_header.hpp"

#include <cstdint>
#include <fstream>

namespace veldra {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
constexpr std::size_t kSizeEnd = 24;  // signature, IHDR length and name, width, height

uint32_t be32(std::string_view s, std::size_t at) {
  uint32_t v = 0;
  // The cast stops bytes above 127 from being sign-extended into the higher bits.
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

}  // namespace

std::optional<PngSize> png_size(std::string_view head, std::string& why) {
  if (head.empty()) {
    why = "is empty";
    return std::nullopt;
  }
  // Both sides are cut to the shorter length, so three correct bytes count as cut short, not as
  // another format.
  if (head.substr(0, kSignature.size()) != kSignature.substr(0, head.size())) {
    why = "is not a PNG picture";
    return std::nullopt;
  }
  if (head.size() < kSizeEnd) {
    why = "is cut short before its size";
    return std::nullopt;
  }
  // The first chunk is always the 13-byte header.
  if (be32(head, 8) != 13 || head.substr(12, 4) != "IHDR") {
    why = "is not a PNG picture (no header where its size should be)";
    return std::nullopt;
  }
  PngSize size{be32(head, 16), be32(head, 20)};
  if (size.width == 0 || size.height == 0 || size.width > 0x7FFFFFFF || size.height > 0x7FFFFFFF) {
    why = "declares an impossible size";
    return std::nullopt;
  }
  return size;
}

std::optional<PngSize> png_file_size(const std::string& path, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot be opened";
    return std::nullopt;
  }
  char head[kSizeEnd];
  in.read(head, sizeof head);
  // gcount passes on a short file's real length.
  return png_size(std::string_view(head, static_cast<std::size_t>(in.gcount())), why);
}

}  // namespace veldra
