#pragma once
// Outside text (file names, words from scene files, scripts and songs) as it
// may appear in a message: in quotes, with anything that could move the
// cursor, clear the terminal or turn the line around written as an escape.
#include <cstddef>
#include <string>
#include <string_view>

namespace veldra {

// `text` between two `mark`s. Control characters (C0, DEL, C1), NUL, the
// bidirectional and invisible format marks and bytes that are not UTF-8
// become \xNN or \u{NNNN}; a backslash or `mark` inside gets a backslash.
// Text longer than `max_bytes` is cut, and "..." after the closing mark says so.
std::string quote_text(std::string_view text, char mark = '"', std::size_t max_bytes = 200);

}  // namespace veldra
