// Outside text in messages: whatever bytes a file holds, the quoted text is
// plain printable characters that cannot move the cursor, clear the terminal
// or turn the line around, and ordinary text (accents too) stays as it is.
#include "engine/quote_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace veldra {
namespace {

TEST(QuoteText, EscapesWhatATerminalWouldObey) {
  struct Case {
    const char* what;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "WARHAMMERONE", "\"WARHAMMERONE\""},
      {"accents stay", "f\xC3\xA9" "e", "\"f\xC3\xA9" "e\""},
      {"escape sequence", "\x1B[2Jgone", "\"\\x1B[2Jgone\""},
      {"nul", std::string("a\0b", 3), "\"a\\x00b\""},
      {"newline and delete", "a\nb\x7F", "\"a\\x0Ab\\x7F\""},
      {"C1 control", "a\xC2\x9B" "b", "\"a\\u{009B}b\""},
      {"right-to-left override", "abc\xE2\x80\xAE" "fdp.exe", "\"abc\\u{202E}fdp.exe\""},
      {"isolate and zero width", "\xE2\x81\xA6x\xE2\x80\x8B", "\"\\u{2066}x\\u{200B}\""},
      {"not UTF-8", "\xFF\xC3", "\"\\xFF\\xC3\""},
      {"overlong slash", "\xC0\xAF", "\"\\xC0\\xAF\""},
      {"quote and backslash", "say \"hi\\\"", "\"say \\\"hi\\\\\\\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(quote_text(c.text), c.shown) << c.what;
  EXPECT_EQ(quote_text("it's", '\''), "'it\\'s'");
}

TEST(QuoteText, LongTextIsCutAndSaysSo) {
  EXPECT_EQ(quote_text(std::string(300, 'a')), "\"" + std::string(200, 'a') + "\"...");
  // A cut through a character leaves an escaped byte, never half a character.
  EXPECT_EQ(quote_text("ab\xC3\xA9", '"', 3), "\"ab\\xC3\"...");
}

}  // namespace
}  // namespace veldra
