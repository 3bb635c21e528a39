// Fuzzes the input-script reader: any bytes must either be refused with a
// message or give a script that plays; what it plays, recorded again, reads
// back as a script that plays the same held input.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/input_script.hpp"
#include "platform/input_recorder.hpp"

namespace {

using namespace veldra;

constexpr long long kFrames[] = {0, 1, 2, 3, 10, 1000, 1000000, LLONG_MAX};

bool same_held(const Input& a, const Input& b) {
  const PadState &p = a.pad[0], &q = b.pad[0];
  return p.up == q.up && p.down == q.down && p.left == q.left && p.right == q.right && p.button == q.button &&
         p.stick_click == q.stick_click && a.keys.held == b.keys.held;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto script = InputScript::parse(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!script) {
    if (error.empty()) __builtin_trap();  // every refusal says why
    if (std::getenv("VELDRA_FUZZ_VERBOSE")) std::fprintf(stderr, "refused: %s\n", error.c_str());
    return 0;
  }
  Input played[std::size(kFrames)];
  std::string recorded;
  Input before;
  for (size_t i = 0; i < std::size(kFrames); ++i) {
    script->apply(kFrames[i], played[i]);
    recorded += InputRecorder::changes(kFrames[i], before, played[i]);
    before = played[i];
  }
  auto again = InputScript::parse(recorded, error);
  if (!again) __builtin_trap();
  for (size_t i = 0; i < std::size(kFrames); ++i) {
    Input replayed;
    again->apply(kFrames[i], replayed);
    if (!same_held(replayed, played[i])) __builtin_trap();
  }
  return 0;
}
