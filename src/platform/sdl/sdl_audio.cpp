/*
 * Turns each frame's sound requests into playing mixer channels. play carries out replacements,
 * then passes the requests to start and stop; start gets its chunk from clip, which makes it on
 * first use and keeps it in clips_. channel_name_ and channel_looped_ run parallel to the mixer's
 * channels and must grow with them. open has to succeed first, because chunks are converted to the
 * format the device reported there.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <cctype>

#include "engine/quote_text.hpp"
#include "platform/sound_replacement.hpp"

namespace veldra {

namespace {
constexpr int kChannels = 48;     // enough that effects never cut each other off
constexpr int kMaxChannels = 128; // a burst of requests may add more, up to this
// Songs are long (a stereo minute is 10 MB): only the latest few keep their chunks.
constexpr size_t kSongsKept = 3;
}  // namespace

// Channels are halted before their chunks are freed, and the chunks are freed while the device is
// still open.
SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, c] : clips_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  Mix_Quit();
}

bool SdlAudio::open(const std::string& sounds_dir, int music_volume, int effects_volume, std::string& message,
                    std::vector<std::string>& load_problems) {
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    message = std::string("no sound: ") + Mix_GetError();
    return false;
  }
  int freq = 0, chans = 0;
  Uint16 fmt = 0;
  // The device may settle on another rate or channel count than was asked for, so the real values
  // are read back for the bank and for make_from_pcm.
  if (Mix_QuerySpec(&freq, &fmt, &chans) == 0) {
    Mix_CloseAudio();
    message = std::string("no sound: ") + Mix_GetError();
    return false;
  }
  rate_ = freq;
  format_ = fmt;
  channels_ = chans;
  open_ = true;
  Mix_AllocateChannels(kChannels);
  channel_name_.assign(kChannels, "");
  channel_looped_.assign(kChannels, false);
  // MIX_MAX_VOLUME is 128, so a setting of 50 gives 50 * 128 / 100 = 64. Multiplying first
  // matters: 50 / 100 would be 0 in whole numbers.
  music_volume_ = std::clamp(music_volume, 0, 100) * MIX_MAX_VOLUME / 100;
  effects_volume_ = std::clamp(effects_volume, 0, 100) * MIX_MAX_VOLUME / 100;
  bank_ = SoundBank(rate_);
  bank_.load_folder(sounds_dir, load_problems);
  return true;
}

bool SdlAudio::make_from_pcm(const Pcm& pcm, Clip& out) {
  if (pcm.samples.empty() || pcm.channels <= 0 || pcm.sample_rate <= 0) return false;
  // Convert once to the device's own format, so the mixer plays it as it stands.
  SDL_AudioStream* s = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.sample_rate, format_,
                                          static_cast<Uint8>(channels_), rate_);
  if (!s) return false;
  // The flush tells the converter that no more input follows; without it the last samples could
  // stay held back and the sound lose its tail.
  bool ok = SDL_AudioStreamPut(s, pcm.samples.data(), static_cast<int>(pcm.samples.size() * sizeof(int16_t))) == 0 &&
            SDL_AudioStreamFlush(s) == 0;
  if (ok) {
    out.data.resize(static_cast<size_t>(std::max(0, SDL_AudioStreamAvailable(s))));
    int got = SDL_AudioStreamGet(s, out.data.data(), static_cast<int>(out.data.size()));
    out.data.resize(static_cast<size_t>(std::max(0, got)));
    ok = !out.data.empty();
  }
  SDL_FreeAudioStream(s);
  if (!ok) return false;
  // The chunk points into out.data without copying it, so that buffer must stay unchanged for as
  // long as the chunk lives. Clips stay put in clips_ because an unordered_map does not move its
  // elements when it grows.
  out.chunk = Mix_QuickLoad_RAW(out.data.data(), static_cast<Uint32>(out.data.size()));
  return out.chunk != nullptr;
}

SdlAudio::Clip* SdlAudio::clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.chunk ? &it->second : nullptr;
  Clip& c = clips_[name];  // remembered even when empty, so a missing sound is told once
  std::string key = name;
  // At most 8 digits are accepted, so std::stoi cannot overflow: 99999999 still fits an int.
  const bool number = !name.empty() && name.size() < 9 &&
                      std::all_of(name.begin(), name.end(), [](unsigned char ch) { return std::isdigit(ch) != 0; });
  if (!bank_.has(key) && number)
    if (auto n = bank_.name_of_number(std::stoi(name))) key = *n;  // a sound known by number
  c.song = bank_.is_song(key);
  // Sources are tried in order: the running game's replacement, the override file, then the bank's
  // own PCM. A later one is used only when the earlier ones gave no chunk.
  if (auto it = replaced_.find(name); it != replaced_.end()) {
    c.chunk = Mix_LoadWAV(it->second.c_str());
    if (!c.chunk) replaced_.erase(it);  // the file went away: back to the game's own sound
  }
  if (auto file = bank_.override_file(key); !c.chunk && file) {
    c.chunk = Mix_LoadWAV(file->c_str());
    if (!c.chunk) problems.push_back("sound: " + quote_text(*file) + " could not be read (" + quote_text(Mix_GetError()) + "); using the recipe");
  }
  if (!c.chunk) {
    const Pcm& pcm = bank_.pcm(key);
    if (pcm.loops_seamlessly) c.song = true;
    if (!make_from_pcm(pcm, c)) problems.push_back("sound: there is no sound called " + quote_text(name));
  }
  return c.chunk ? &c : nullptr;
}

// Returns a silent channel, or grows the set by 16 when all are busy: from 48 to 64, and the first
// new channel, 48, is returned. With 128 busy it gives -1 and start drops the sound.
int SdlAudio::free_channel() {
  const int n = static_cast<int>(channel_name_.size());
  for (int ch = 0; ch < n; ++ch)
    if (!Mix_Playing(ch)) return ch;
  if (n >= kMaxChannels) return -1;
  const int grown = std::min(kMaxChannels, n + 16);
  Mix_AllocateChannels(grown);
  channel_name_.resize(static_cast<size_t>(grown));
  channel_looped_.resize(static_cast<size_t>(grown), false);
  return n;
}

void SdlAudio::start(const std::string& name, bool looped) {
  Clip* c = clip(name);
  if (!c) return;
  if (looped)  // a loop asked for again while it sounds goes on as it is, not doubled
    for (size_t ch = 0; ch < channel_name_.size(); ++ch)
      if (channel_looped_[ch] && channel_name_[ch] == name && Mix_Playing(static_cast<int>(ch))) return;
  const int ch = free_channel();
  if (ch < 0) return;
  // Set at every start, because a reused channel may still have the volume of the other kind of
  // sound.
  Mix_Volume(ch, c->song ? music_volume_ : effects_volume_);
  if (Mix_PlayChannel(ch, c->chunk, looped ? -1 : 0) < 0) return;
  channel_name_[static_cast<size_t>(ch)] = name;
  channel_looped_[static_cast<size_t>(ch)] = looped;
  if (c->song) forget_old_songs(name);
}

void SdlAudio::forget_old_songs(const std::string& latest) {
  std::erase(recent_songs_, latest);
  recent_songs_.push_back(latest);
  // The newest three are never candidates. With a, b, c, d listed, only a is looked at: if silent
  // it is freed, and if it still plays it is skipped and four stay until a later song starts.
  for (size_t i = 0; recent_songs_.size() > kSongsKept && i + kSongsKept < recent_songs_.size();) {
    const std::string old = recent_songs_[i];
    if (is_playing(old)) {
      ++i;
      continue;
    }
    if (auto it = clips_.find(old); it != clips_.end()) {
      if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
      clips_.erase(it);  // made again from the bank if it is asked for later
    }
    recent_songs_.erase(recent_songs_.begin() + static_cast<long>(i));
  }
}

void SdlAudio::stop(const std::string& name) {
  for (size_t ch = 0; ch < channel_name_.size(); ++ch)
    if (channel_name_[ch] == name) {
      Mix_HaltChannel(static_cast<int>(ch));
      channel_name_[ch].clear();
      channel_looped_[ch] = false;
    }
}

void SdlAudio::tell_once(const std::string& key, const std::string& message) {
  if (told_.insert(key).second) problems.push_back(message);
}

void SdlAudio::replace(const SoundReplacement& r) {
  // The separator keeps pairs apart that would otherwise join to the same text, such as "ab" with
  // "c" and "a" with "bc".
  const std::string key = r.target + '\x1f' + r.file;
  if (r.target.empty()) {
    tell_once(key, "sound: " + quote_text(r.file) + " names no sound to replace; no sound is changed");
    return;
  }
  std::string why;
  const auto path = replacement_path(game_folder_, r.file, why);
  if (!path) {
    tell_once(key, "sound: " + quote_text(r.target) + " keeps its sound: " + why);
    return;
  }
  if (auto it = replaced_.find(r.target); it != replaced_.end() && it->second == *path) return;  // already so
  // Loaded before anything is stopped, so a file that cannot be read leaves the old sound playing.
  Mix_Chunk* chunk = Mix_LoadWAV(path->c_str());
  if (!chunk) {
    tell_once(key, "sound: " + quote_text(r.target) + " keeps its sound: " + quote_text(*path) + " could not be read (" +
                       quote_text(Mix_GetError()) + ")");
    return;
  }
  // Its channels still play the old data: stop them, and a loop goes on with the new.
  bool was_looping = false;
  // Must be found out before stop, which clears the names and loop flags this reads.
  for (size_t ch = 0; ch < channel_name_.size(); ++ch)
    was_looping |= channel_looped_[ch] && channel_name_[ch] == r.target && Mix_Playing(static_cast<int>(ch));
  stop(r.target);
  Clip& c = clips_[r.target];
  if (c.chunk) Mix_FreeChunk(c.chunk);
  // The new clip does not go through clip(), so the song mark is carried over here; start uses it
  // to choose the volume and to limit the songs kept.
  const bool song = c.song || bank_.is_song(r.target);
  c = Clip{};
  c.chunk = chunk;
  c.song = song;
  replaced_[r.target] = *path;
  if (was_looping) start(r.target, true);
}

void SdlAudio::play(const SoundLog& sound) {
  if (!open_) return;
  for (const SoundReplacement& r : sound.replacements_this_frame()) replace(r);
  for (const SoundRequest& r : sound.this_frame()) {
    switch (r.op) {
      case SoundOp::Play: start(r.name, false); break;
      case SoundOp::Loop: start(r.name, true); break;
      case SoundOp::Stop: stop(r.name); break;
      case SoundOp::StopAll:
        Mix_HaltChannel(-1);
        for (size_t ch = 0; ch < channel_name_.size(); ++ch) {
          channel_name_[ch].clear();
          channel_looped_[ch] = false;
        }
        break;
    }
  }
}

bool SdlAudio::is_playing(const std::string& name) const {
  // A name stays on its channel after the sound runs out, so the mixer is asked as well.
  for (size_t ch = 0; ch < channel_name_.size(); ++ch)
    if (channel_name_[ch] == name && Mix_Playing(static_cast<int>(ch))) return true;
  return false;
}

}  // namespace veldra
