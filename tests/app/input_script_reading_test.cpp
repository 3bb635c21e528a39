// Reading input scripts from files: a script file is outside input, so what
// is too big, endless or not a file is refused with a message.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/input_script.hpp"

namespace veldra {
namespace {

std::string temp_path(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("veldra_" + name + "_" + std::to_string(::getpid()) + ".txt")).string();
}

TEST(InputScriptReading, RefusesWhatCannotBeAScript) {
  const std::string big = temp_path("big_script");
  {
    std::ofstream out(big, std::ios::binary);
    out << "1 right=1\n" << std::string(kMaxInputScriptBytes, '#');  // a comment one byte past the cap
  }
  struct Case {
    std::string path, message;
  };
  const std::vector<Case> cases = {
      {big, "input script \"" + big + "\" is larger than 16 MB"},
      {"/dev/zero", "input script \"/dev/zero\" is larger than 16 MB"},  // endless: once read until memory ran out
      {VELDRA_FIXTURES, std::string("cannot read input script \"") + VELDRA_FIXTURES + "\""},
      {"/nonexistent/script.txt", "cannot read input script \"/nonexistent/script.txt\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(InputScript::load(c.path, error));
    EXPECT_EQ(error, c.message);
  }
  std::filesystem::remove(big);
}

TEST(InputScriptReading, AScriptUpToTheCapPlays) {
  const std::string path = temp_path("full_script");
  {
    std::ofstream out(path, std::ios::binary);
    const std::string line = "1 right=1\n";
    out << line << std::string(kMaxInputScriptBytes - line.size(), '#');
  }
  std::string error;
  auto script = InputScript::load(path, error);
  std::filesystem::remove(path);
  ASSERT_TRUE(script) << error;
  Input input;
  script->apply(1, input);
  EXPECT_TRUE(input.pad[0].right);
}

}  // namespace
}  // namespace veldra
