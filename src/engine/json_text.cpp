/*
 * Parses JSON text and turns a failure into a readable reason, with the place where the parser
 * gives one. The depth scan runs first, so the parser sees only text that passed it. The caller
 * gets either a value, with why left as it was, or nullopt with why set.
 */
#include "engine/json_text.hpp"

namespace veldra {

using nlohmann::json;

std::size_t json_too_deep_at(std::string_view text, int max) {
  int depth = 0;
  bool in_string = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      // The character after a backslash is passed over, so an escaped quote does not end the
      // string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // With max 2, the text [[[ is refused at offset 2, its third bracket.
      if (++depth > max) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

std::string text_position(std::string_view text, std::size_t offset) {
  // An offset past the end is reported as the end itself.
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {  // a UTF-8 continuation byte adds no character
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " + std::to_string(offset) + ")";
}

std::optional<json> parse_json_text(std::string_view text, std::string& why, int max_depth) {
  if (std::size_t at = json_too_deep_at(text, max_depth); at != std::string_view::npos) {
    why = "the JSON is nested more than " + std::to_string(max_depth) + " levels deep at " + text_position(text, at);
    return std::nullopt;
  }
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    // The parser counts the end of the text as one more byte read.
    if (e.byte > text.size()) {
      const std::string end = text_position(text, text.size());
      if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        why = std::string(text.empty() ? "the file is empty" : "the file holds only blanks") + ": the JSON ends at " +
              end + " before any value";
      else
        why = "the JSON ends too early: the text stops at " + end + " before it is complete";
    } else {
      // The parser counts bytes from 1, text_position from 0.
      why = "unexpected text at " + text_position(text, e.byte > 0 ? e.byte - 1 : 0);
    }
  } catch (const json::exception& e) {
    // Error 406 is the library's number overflow, for a value too big for a double.
    why = e.id == 406 ? "a number is too large" : "it cannot be read";
  }
  return std::nullopt;
}

}  // namespace veldra
