#pragma once
// Sounds are requests: game code asks, the backend plays, headless runs
// record them so tests can assert what was heard.
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace veldra {

enum class SoundOp { Play, Loop, Stop, StopAll };

struct SoundRequest {
  SoundOp op;
  std::string name;  // empty for StopAll
};

// A sound's data to be replaced from a file; `target` is empty when the
// caller names no sound.
struct SoundReplacement {
  std::string target, file;
};

class SoundLog {
 public:
  void play(const std::string& name) { push(SoundOp::Play, name); }
  void loop(const std::string& name) { push(SoundOp::Loop, name); looping_.insert(name); }
  void stop(const std::string& name) { push(SoundOp::Stop, name); looping_.erase(name); }
  void stop_all() { push(SoundOp::StopAll, ""); looping_.clear(); }
  void replace(const std::string& target, const std::string& file) { replacements_.push_back({target, file}); }
  // The backend answers when it is attached; otherwise a looped sound plays
  // until stopped and a one-shot only in the frame it was asked for.
  bool is_playing(const std::string& name) const;

  const std::vector<SoundRequest>& this_frame() const { return requests_; }
  const std::vector<SoundReplacement>& replacements_this_frame() const { return replacements_; }
  const std::set<std::string>& looping() const { return looping_; }
  void begin_frame() {
    requests_.clear();
    replacements_.clear();
  }
  std::function<bool(const std::string&)> backend_is_playing;

 private:
  void push(SoundOp op, const std::string& name) { requests_.push_back({op, name}); }
  std::vector<SoundRequest> requests_;
  std::vector<SoundReplacement> replacements_;
  std::set<std::string> looping_;
};

}  // namespace veldra
