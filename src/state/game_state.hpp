#pragma once
// The game-wide state record, generated from globals.def so that reset, save,
// load and the state dump never miss a value.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace veldra {

struct GameState {
#define VELDRA_GLOBAL(name, start) double name = (start);
#include "state/globals.def"
#undef VELDRA_GLOBAL

  // Every value back to its start value (what the PRESENTS scene does).
  void reset() { *this = GameState{}; }
};

struct GlobalField {
  std::string_view name;
  double GameState::*member;
  double start;
};

inline constexpr GlobalField kGlobalFields[] = {
#define VELDRA_GLOBAL(name, start) {#name, &GameState::name, static_cast<double>(start)},
#include "state/globals.def"
#undef VELDRA_GLOBAL
};

inline std::span<const GlobalField> global_fields() { return kGlobalFields; }

// Name lookup for the command line, saves and tests; nullptr when unknown.
inline double* find_global(GameState& g, std::string_view name) {
  for (const auto& f : kGlobalFields)
    if (f.name == name) return &(g.*f.member);
  return nullptr;
}

}  // namespace veldra
