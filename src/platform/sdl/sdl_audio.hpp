#pragma once
// Sound playback through the mixer: the sound bank's PCM (or its .wav/.ogg
// replacement) as chunks, many channels so effects never cut each other off,
// songs and ambience loops looped on a channel of their own, which is
// seamless for PCM made to loop. A sound may be replaced while the game runs
// by a file in the game's folder (see sound_replacement.hpp); the frame's
// replacements are carried out before its play requests. With no audio
// device everything is silent and the game runs on.
#include <SDL_mixer.h>

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/sound_bank.hpp"
#include "engine/sound.hpp"

namespace veldra {

class SdlAudio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  // False with `message` when there is no audio device (the game stays silent).
  bool open(const std::string& sounds_dir, int music_volume, int effects_volume, std::string& message,
            std::vector<std::string>& problems);
  bool active() const { return open_; }
  // Where replacement files named by the game are looked for.
  void set_game_folder(std::string folder) { game_folder_ = std::move(folder); }
  void play(const SoundLog& sound);
  bool is_playing(const std::string& name) const;
  // Problems met while playing (an unknown sound), each once.
  std::vector<std::string> problems;

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> data;  // the chunk's samples when made from PCM
    bool song = false;
  };
  Clip* clip(const std::string& name);
  bool make_from_pcm(const Pcm& pcm, Clip& out);
  void start(const std::string& name, bool looped);
  void stop(const std::string& name);
  void replace(const SoundReplacement& r);
  void tell_once(const std::string& key, const std::string& message);
  int free_channel();
  void forget_old_songs(const std::string& latest);

  bool open_ = false;
  SoundBank bank_;
  int rate_ = 44100, channels_ = 2;
  Uint16 format_ = AUDIO_S16SYS;
  int music_volume_ = MIX_MAX_VOLUME, effects_volume_ = MIX_MAX_VOLUME;
  std::unordered_map<std::string, Clip> clips_;
  std::vector<std::string> channel_name_;  // what each channel was last given
  std::vector<bool> channel_looped_;
  std::vector<std::string> recent_songs_;  // songs with chunks made, oldest first
  std::string game_folder_;
  std::unordered_map<std::string, std::string> replaced_;  // sound -> the file now standing in for it
  std::set<std::string> told_;
};

}  // namespace veldra
