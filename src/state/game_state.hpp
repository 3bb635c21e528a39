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
#define VELDRA_GLOBAL_UNSET(name, start) double name = (start);
#include "state/globals.def"
#undef VELDRA_GLOBAL_UNSET
#undef VELDRA_GLOBAL

  // Every value back to its start value, as when the program starts.
  void reset() { *this = GameState{}; }
};

struct GlobalField {
  std::string_view name;
  double GameState::*member;
  double start;
  bool set_by_presents;  // the PRESENTS start code gives it its start value
};

inline constexpr GlobalField kGlobalFields[] = {
#define VELDRA_GLOBAL(name, start) {#name, &GameState::name, static_cast<double>(start), true},
#define VELDRA_GLOBAL_UNSET(name, start) {#name, &GameState::name, static_cast<double>(start), false},
#include "state/globals.def"
#undef VELDRA_GLOBAL_UNSET
#undef VELDRA_GLOBAL
};

inline std::span<const GlobalField> global_fields() { return kGlobalFields; }

// What the PRESENTS start code does at the start of every game: each value it
// sets goes back to its start value; the others keep what they hold.
inline void presents_reset(GameState& g) {
  for (const auto& f : kGlobalFields)
    if (f.set_by_presents) g.*f.member = f.start;
}

// Name lookup for the command line, saves and tests; nullptr when unknown.
inline double* find_global(GameState& g, std::string_view name) {
  for (const auto& f : kGlobalFields)
    if (f.name == name) return &(g.*f.member);
  return nullptr;
}

}  // namespace veldra
