/*
 * Asks the backend callback first, and consults the log's own loops and requests only when none is
 * set.
 */
#include "engine/sound.hpp"

namespace veldra {

bool SoundLog::is_playing(const std::string& name) const {
  if (backend_is_playing) return backend_is_playing(name);
  if (looping_.count(name)) return true;
  for (const auto& r : requests_)
    if (r.op == SoundOp::Play && r.name == name) return true;
  return false;
}

}  // namespace veldra
