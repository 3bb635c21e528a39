#pragma once
// The start of a PNG file: signature and header chunk declaring w x h, and
// no pixel data. Enough for the kit's header checks; a decoder needs more.
#include <cstdint>
#include <string>

namespace veldra::test {

inline std::string png_head(uint32_t w, uint32_t h) {
  std::string s("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
  return s + std::string("\x08\x06\0\0\0", 5) + "crc!";
}

}  // namespace veldra::test
