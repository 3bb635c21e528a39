/*
 * Quotes text for display so that control bytes, broken UTF-8 and hidden marks show up as escapes
 * instead of acting on a terminal. quote_text walks the bytes: ASCII is handled directly, and the
 * rest goes through utf8_at, whose code point decides between copying and escaping.
 */
#include "engine/quote_text.hpp"

#include <cstdint>
#include <cstdio>

namespace veldra {

namespace {

// Format marks that reorder or hide text on a terminal.
bool hidden_mark(uint32_t c) {
  return c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

// The length of the UTF-8 sequence at `s` (0 when it is not one) and its code point.
std::size_t utf8_at(std::string_view s, uint32_t& code) {
  // Reads the first byte unchecked, so s must not be empty.
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  std::size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (lead >= 0xF5) n = 0;
  if (n == 0 || s.size() < n) return 0;
  // Keeps the payload bits of the lead byte: for n = 3 the mask is 0xFF >> 4, or 0x0F.
  code = lead & (0xFF >> (n + 1));
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b(i) & 0x3F);
  }
  // Refuses code points written longer than needed, surrogates, and values beyond Unicode's end.
  const bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
  if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string quote_text(std::string_view text, char mark, std::size_t max_bytes) {
  const bool cut = text.size() > max_bytes;
  // The limit counts bytes of input; the result can be longer, as one escape byte becomes the four
  // characters \x1B.
  if (cut) text = text.substr(0, max_bytes);
  std::string out(1, mark);
  char buf[16];
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) {
        std::snprintf(buf, sizeof buf, "\\x%02X", c);
        out += buf;
      } else {
        // Escaping the backslash too keeps a typed \x1B apart from an escaped byte.
        if (c == '\\' || c == static_cast<unsigned char>(mark)) out += '\\';
        out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    uint32_t code = 0;
    const std::size_t n = utf8_at(text.substr(i), code);
    if (n == 0) {  // not UTF-8 (or a sequence the cut split)
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
      // Moves on by a single byte, so valid text after a broken one is still read.
      ++i;
    } else if ((code >= 0x80 && code <= 0x9F) || hidden_mark(code)) {
      std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(code));
      out += buf;
      i += n;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  out += mark;
  if (cut) out += "...";
  return out;
}

}  // namespace veldra
