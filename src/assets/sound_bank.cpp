/*
 * Fills a map of named sounds from a folder or from code, and renders each one to PCM when it is
 * first asked for. Loading goes in three passes: recipes and songs, then the replacement files,
 * then the number table, which may only point at names the earlier passes have made known. A bad
 * file or line adds a message to the problem list and loading goes on. An entry's source,
 * replacement path and rendered PCM are separate, so a name may have a replacement file and no
 * source.
 */
#include "assets/sound_bank.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/song_render.hpp"
#include "engine/quote_text.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;  // recipes and songs are small; refuse anything else
constexpr const char* kNumbersFile = "numbers.txt";

bool is_sound_name(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The size is checked before anything is read, so an oversized file never reaches memory. An empty
// file is no error here and gives an empty string; the parsers decide what to make of it.
std::optional<std::string> read_small_file(const fs::path& path, std::string& error) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) {
    error = "cannot read it (" + ec.message() + ")";
    return std::nullopt;
  }
  if (size > kMaxFileBytes) {
    error = "too large (" + std::to_string(size) + " bytes; at most " + std::to_string(kMaxFileBytes) + ")";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Catches a file that could not be opened. An empty file sets the fail bit on `text`, not on
  // `in`, so it passes.
  if (!in && !in.eof()) {
    error = "cannot read it";
    return std::nullopt;
  }
  return text.str();
}

}  // namespace

void SoundBank::load_folder(const std::string& folder, std::vector<std::string>& problems) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code: a file whose kind cannot be told is passed over without ending the
    // listing.
    std::error_code kind_ec;
    if (it->is_regular_file(kind_ec)) files.push_back(it->path());
  }
  // Also reached when the listing breaks off halfway; nothing is loaded then, not even the files
  // already found.
  if (ec) {
    problems.push_back(folder + ": cannot list the sound folder (" + ec.message() + ")");
    return;
  }
  std::sort(files.begin(), files.end());  // the same problems, in the same order, on every machine

  // Replacements wait until the recipes and songs are in. The sort above also settles clashes:
  // NAME.json comes before NAME.song, so the recipe takes the name and the song is reported.
  std::vector<fs::path> overrides;
  bool has_numbers = false;
  for (const auto& file : files) {
    const std::string extension = file.extension().string();
    const std::string name = file.stem().string();
    if (file.filename() == kNumbersFile) {
      has_numbers = true;
      continue;
    }
    if (extension != ".json" && extension != ".song" && extension != ".wav" && extension != ".ogg") continue;
    if (!is_sound_name(name)) {
      problems.push_back(quote_text(file.string()) + ": the file name is not a sound name (letters, digits and _ only)");
      continue;
    }
    if (extension == ".json") read_recipe(file.string(), name, problems);
    else if (extension == ".song") read_song(file.string(), name, problems);
    else overrides.push_back(file);
  }
  for (const auto& file : overrides) {
    // Creates the entry if no recipe or song has this name; its source then stays std::monostate
    // and pcm() gives no samples for it.
    Entry& entry = entries_[file.stem().string()];
    if (entry.override_path && file.extension() == ".ogg") continue;  // a .wav beside an .ogg wins
    entry.override_path = file.string();
  }
  // Must come last, since read_numbers refuses a name that has() does not find.
  if (has_numbers) read_numbers((fs::path(folder) / kNumbersFile).string(), problems);
}

void SoundBank::read_recipe(const std::string& path, const std::string& name, std::vector<std::string>& problems) {
  std::string error;
  auto text = read_small_file(path, error);
  std::optional<SoundRecipe> recipe;
  if (text) recipe = parse_sound_recipe(*text, name, error);
  if (!recipe) {
    problems.push_back(path + ": " + error);
    return;
  }
  // Index 0 is std::monostate, an entry known only by a replacement file, perhaps from a folder
  // loaded earlier. Such a name is still free for a recipe. Unlike add(), loading never replaces a
  // source that is already there.
  if (auto found = entries_.find(name); found != entries_.end() && found->second.source.index() != 0) {
    problems.push_back(path + ": the name " + name + " is already taken by another sound");
    return;
  }
  add(std::move(*recipe));
}

void SoundBank::read_song(const std::string& path, const std::string& name, std::vector<std::string>& problems) {
  std::string error;
  auto text = read_small_file(path, error);
  std::optional<std::vector<Song>> songs;
  if (text) songs = parse_song_file(*text, name, error);
  if (!songs) {
    problems.push_back(path + ": " + error);
    return;
  }
  // A clash drops only the song concerned; the other variants of the file are still added.
  for (auto& song : *songs) {
    if (auto found = entries_.find(song.name); found != entries_.end() && found->second.source.index() != 0) {
      problems.push_back(path + ": the name " + song.name + " is already taken by another sound");
      continue;
    }
    add(std::move(song));
  }
}

void SoundBank::read_numbers(const std::string& path, std::vector<std::string>& problems) {
  std::string error;
  auto text = read_small_file(path, error);
  if (!text) {
    problems.push_back(path + ": " + error);
    return;
  }
  std::istringstream lines(*text);
  int line_number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++line_number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string number_text, name, extra;
    // Blank lines and lines holding only a comment end here without a message, but they have been
    // counted, so reported line numbers match the file.
    if (!(words >> number_text)) continue;
    auto where = path + ": line " + std::to_string(line_number) + ": ";
    if (!(words >> name) || (words >> extra)) {
      problems.push_back(where + "expected a number and a sound name");
      continue;
    }
    // Checking for one to four digits first means std::stoi below can neither throw nor overflow.
    // Signs are refused, leading zeros are not: 0042 is number 42.
    if (number_text.empty() || number_text.size() > 4 ||
        number_text.find_first_not_of("0123456789") != std::string::npos) {
      problems.push_back(where + quote_text(number_text, '\'') + " is not a sound number (0 to 9999)");
      continue;
    }
    if (!has(name)) {
      problems.push_back(where + "no sound is named " + quote_text(name));
      continue;
    }
    int number = std::stoi(number_text);
    // emplace leaves an existing number alone, so the first line wins. The comparison is by value:
    // 7 and 007 clash.
    if (!numbers_.emplace(number, name).second) problems.push_back(where + "number " + number_text + " is given twice");
  }
}

// Dropping the rendered PCM makes the next pcm() call render the new source. The replacement path
// stays, so a file found earlier still stands in for the sound.
void SoundBank::add(SoundRecipe recipe) {
  Entry& entry = entries_[recipe.name];
  entry.rendered.reset();
  entry.source = std::move(recipe);
}

void SoundBank::add(Song song) {
  Entry& entry = entries_[song.name];
  entry.rendered.reset();
  entry.source = std::move(song);
}

bool SoundBank::has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

// False for an unknown name and for one known only by a replacement file.
bool SoundBank::is_song(std::string_view name) const {
  auto found = entries_.find(name);
  return found != entries_.end() && std::holds_alternative<Song>(found->second.source);
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) out.push_back(name);
  return out;
}

// The reference points into the map's node, which std::map does not move when other names are
// added. The shared silent Pcm is static so that a reference to it outlives the call.
const Pcm& SoundBank::pcm(std::string_view name) {
  static const Pcm kSilence;
  auto found = entries_.find(name);
  if (found == entries_.end()) return kSilence;
  Entry& entry = found->second;
  if (!entry.rendered) {
    Pcm pcm;
    pcm.sample_rate = sample_rate_;
    if (const auto* recipe = std::get_if<SoundRecipe>(&entry.source)) {
      pcm.samples = render_sound(*recipe, sample_rate_);
      pcm.loops_seamlessly = recipe->loop;
    } else if (const auto* song = std::get_if<Song>(&entry.source)) {
      pcm.samples = render_song(*song, sample_rate_);
      pcm.loops_seamlessly = true;
    }
    // Kept even when there was no source to render, so an empty result is not worked out again.
    entry.rendered = std::move(pcm);
  }
  return *entry.rendered;
}

std::optional<std::string> SoundBank::override_file(std::string_view name) const {
  auto found = entries_.find(name);
  if (found == entries_.end()) return std::nullopt;
  return found->second.override_path;
}

std::optional<std::string> SoundBank::name_of_number(int number) const {
  auto found = numbers_.find(number);
  if (found == numbers_.end()) return std::nullopt;
  return found->second;
}

}  // namespace veldra
