// Fuzzes the settings reader: any bytes give settings in range (a problem
// for every value not taken), and those settings write out as a file that
// reads back the same without a problem.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veldra;
  std::vector<std::string> problems;
  Settings s = parse_settings(std::string_view(reinterpret_cast<const char*>(data), size), problems);
  for (const std::string& p : problems)
    if (p.empty()) __builtin_trap();
  if (s.scale < 0 || s.scale > kMaxScale || s.music_volume < 0 || s.music_volume > 100 || s.effects_volume < 0 ||
      s.effects_volume > 100 || !(s.logic_rate >= kMinLogicRate && s.logic_rate <= kMaxLogicRate))
    __builtin_trap();
  std::vector<std::string> again;
  if (!(parse_settings(settings_to_json(s), again) == s) || !again.empty()) __builtin_trap();
  return 0;
}
