#pragma once
// Whether a graphics driver, by the name it gives for its renderer, draws on
// the CPU. Such a driver (as on a virtual display) spreads each frame of this
// game over many threads at several times the cost of a plain software
// renderer, so the window is better drawn without it.
#include <array>
#include <cctype>
#include <string_view>

namespace veldra {

inline constexpr std::array<std::string_view, 5> kCpuRasterizerNames = {"llvmpipe", "softpipe", "swrast",
                                                                         "software rasterizer", "swr"};

inline bool draws_on_the_cpu(std::string_view renderer_name) {
  // Matched as whole words, whatever the case: "llvmpipe (LLVM 15.0.6, 256 bits)".
  const auto word_at = [&](size_t at, std::string_view word) {
    if (at + word.size() > renderer_name.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(renderer_name[at + i])) != word[i]) return false;
    const auto letter = [&](size_t i) { return std::isalnum(static_cast<unsigned char>(renderer_name[i])) != 0; };
    return (at == 0 || !letter(at - 1)) && (at + word.size() == renderer_name.size() || !letter(at + word.size()));
  };
  for (size_t at = 0; at < renderer_name.size(); ++at)
    for (std::string_view word : kCpuRasterizerNames)
      if (word_at(at, word)) return true;
  return false;
}

}  // namespace veldra
