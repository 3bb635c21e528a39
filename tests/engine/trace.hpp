#pragma once
// Shared by the engine tests: handlers that write what ran to one trace.
#include <cstddef>
#include <string>
#include <vector>

#include "support/test_world.hpp"

namespace veldra::test {

inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}

template <std::size_t N>
struct Label {
  char text[N];
  constexpr Label(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

// Writes its label: "step".
template <Label L>
void mark(Ctx&) {
  trace().emplace_back(L.text);
}

// Writes its label and the acting type's name: "step:A".
template <Label L>
void mark_type(Ctx& c) {
  trace().push_back(std::string(L.text) + ":" + c.w.types().name_of(c.self.type));
}

using Trace = std::vector<std::string>;

}  // namespace veldra::test
