#pragma once
// Readable names for the rows of table-driven tests, so a failing row reads
// "StageRows/StageKillTable.RemovesExactlyWhatItsTableNames/ToAllTakesTheDinosaur"
// rather than a dump of the row's bytes. Give each row type a PrintTo as
// well: the test list, and so every ctest name, shows the printed row, and
// without one that is raw memory that changes from build to build.
#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace veldra::test {

// Free text as a test name: words run together, each starting in upper case;
// a point between digits becomes '_' ("vx / 1.2" gives "Vx1_2").
inline std::string row_name(std::string_view text) {
  std::string out;
  bool word_start = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (std::isalnum(ch)) {
      out += word_start ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
      word_start = false;
    } else {
      const bool between_digits = ch == '.' && i > 0 && i + 1 < text.size() &&
                                  std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                                  std::isdigit(static_cast<unsigned char>(text[i + 1]));
      if (between_digits) out += '_';
      word_start = true;
    }
  }
  return out.empty() ? std::string("Unnamed") : out;
}

// The name given to `number` in `names`, or "Object<number>" when it has none.
inline std::string name_of(int number, std::initializer_list<std::pair<int, const char*>> names) {
  for (const auto& [n, name] : names)
    if (n == number) return name;
  return "Object" + std::to_string(number);
}

// Generator for rows that describe themselves in a `what` text.
struct NameByWhat {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return row_name(info.param.what);
  }
};

}  // namespace veldra::test
