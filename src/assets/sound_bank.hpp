#pragma once
// The game's sounds by name. Loading reads the recipes (NAME.json), the songs
// (name.song, each with its variants) and the number table (numbers.txt) of
// one folder; PCM is rendered on first use and kept. A NAME.wav or NAME.ogg
// in the folder replaces the sound of that name: the bank only gives its
// path, the audio layer decodes it (and falls back to the recipe if it
// cannot).
//
// Not thread-safe: ask for PCM from one thread (the audio layer converts it
// to its own chunks there).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "assets/song_format.hpp"
#include "assets/sound_recipe.hpp"
#include "assets/sound_synth.hpp"

namespace veldra {

struct Pcm {
  int sample_rate = kDefaultSampleRate;
  int channels = 1;
  bool loops_seamlessly = false;  // a song or an ambience loop: its end runs into its start
  std::vector<int16_t> samples;    // interleaved when channels > 1
  double seconds() const { return samples.empty() ? 0 : double(samples.size()) / channels / sample_rate; }
};

class SoundBank {
 public:
  explicit SoundBank(int sample_rate = kDefaultSampleRate) : sample_rate_(sample_rate) {}

  // Adds every sound of `folder`. A file that cannot be used is skipped and
  // told in `problems` ("<path>: <field>: <what is wrong>"); the rest load.
  void load_folder(const std::string& folder, std::vector<std::string>& problems);

  // Sounds built in code. A later one of the same name replaces the earlier.
  void add(SoundRecipe recipe);
  void add(Song song);

  bool has(std::string_view name) const;
  bool is_song(std::string_view name) const;
  std::vector<std::string> names() const;  // sorted

  // The sound's PCM, rendered on first use. An unknown name, or a name known
  // only from a replacement file, gives empty PCM. The reference holds until
  // a sound of the same name is added again.
  const Pcm& pcm(std::string_view name);

  // The .wav or .ogg that replaces the sound, if the folder has one.
  std::optional<std::string> override_file(std::string_view name) const;

  // A few sounds are known to the game by number only.
  std::optional<std::string> name_of_number(int number) const;

  int sample_rate() const { return sample_rate_; }

 private:
  struct Entry {
    std::variant<std::monostate, SoundRecipe, Song> source;
    std::optional<std::string> override_path;
    std::optional<Pcm> rendered;
  };
  void read_recipe(const std::string& path, const std::string& name, std::vector<std::string>& problems);
  void read_song(const std::string& path, const std::string& name, std::vector<std::string>& problems);
  void read_numbers(const std::string& path, std::vector<std::string>& problems);

  int sample_rate_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<int, std::string> numbers_;
};

}  // namespace veldra
