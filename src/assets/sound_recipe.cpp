/*
 * Turns JSON text into a checked SoundRecipe, and holds the rules for single voice fields and the
 * conversion of note names to frequencies. parse_sound_recipe reads the sound's own fields, then
 * gives each voice object to read_voice, which passes it key by key through set_voice_field and
 * has check_voice judge the result. Limits and allowed words sit in constant tables that serve
 * both the tests and the error texts. Errors travel up as an optional message, where an empty
 * optional means success, and the first one ends the parse.
 */
#include "assets/sound_recipe.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/quote_text.hpp"

namespace veldra {
namespace {

// One row per plain numeric field: `member` points at the VoiceRecipe field to write, and both
// bounds are allowed values. A new field of this kind needs only a new row.
struct NumberField {
  std::string_view key;
  double VoiceRecipe::*member;
  double min, max;
};

// Ranges keep a hostile or mistyped file from asking for hours of sound.
constexpr NumberField kNumberFields[] = {
    {"duty", &VoiceRecipe::duty, 0.01, 0.99},
    {"attack", &VoiceRecipe::attack, 0, 10},
    {"decay", &VoiceRecipe::decay, 0, 10},
    {"sustain", &VoiceRecipe::sustain, 0, 1},
    {"release", &VoiceRecipe::release, 0, 10},
    {"duration", &VoiceRecipe::duration, 0, 30},
    {"delay", &VoiceRecipe::delay, 0, 30},
    {"vibrato_rate", &VoiceRecipe::vibrato_rate, 0, 50},
    {"vibrato_depth", &VoiceRecipe::vibrato_depth, 0, 24},
    {"tremolo_rate", &VoiceRecipe::tremolo_rate, 0, 50},
    {"tremolo_depth", &VoiceRecipe::tremolo_depth, 0, 1},
    {"cutoff", &VoiceRecipe::cutoff, 20, 20000},
    {"cutoff_end", &VoiceRecipe::cutoff_end, 20, 20000},
    {"resonance", &VoiceRecipe::resonance, 0.5, 20},
    {"volume", &VoiceRecipe::volume, 0, 2},
    {"every", &VoiceRecipe::every, 0, 10},
};

// Values are held as int so that one table type, and one lookup, serve both Wave and FilterKind;
// set_voice_field casts them back.
struct NameOf {
  std::string_view name;
  int value;
};
constexpr NameOf kWaves[] = {{"square", int(Wave::Square)}, {"triangle", int(Wave::Triangle)},
                             {"saw", int(Wave::Saw)},       {"sine", int(Wave::Sine)},
                             {"noise", int(Wave::Noise)}};
constexpr NameOf kFilters[] = {{"none", int(FilterKind::None)},
                               {"lowpass", int(FilterKind::Lowpass)},
                               {"highpass", int(FilterKind::Highpass)},
                               {"bandpass", int(FilterKind::Bandpass)}};

template <size_t N>
std::optional<int> lookup(const NameOf (&table)[N], std::string_view name) {
  for (const auto& entry : table)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

template <size_t N>
std::string choices(const NameOf (&table)[N]) {
  std::string out;
  for (const auto& entry : table) out += (out.empty() ? "" : ", ") + std::string(entry.name);
  return out;
}

std::string field_error(std::string_view key, std::string_view what) {
  return "field " + quote_text(key, '\'') + ": " + std::string(what);
}

std::string range_text(double min, double max) {
  std::ostringstream out;
  out << "expected a number from " << min << " to " << max;
  return out.str();
}

// A pitch is a frequency in Hz or a note name.
std::optional<std::string> set_pitch(double& target, std::string_view key, const FieldValue& value) {
  // A string must be a note name: "A4" gives 440, while "440" in quotes is refused.
  if (value.text) {
    auto hz = note_frequency(*value.text);
    if (!hz) return field_error(key, "expected Hz or a note name like A4, got \"" + *value.text + "\"");
    target = *hz;
    return std::nullopt;
  }
  // Stated as what is accepted and then negated, so that NaN, which fails every comparison here,
  // is refused too. Zero is let through because it has a meaning for noise and for pitch_end;
  // check_voice refuses it as the pitch of a tonal wave.
  if (!(*value.number == 0 || (*value.number >= 1 && *value.number <= 20000)))
    return field_error(key, "expected 0 or a frequency from 1 to 20000 Hz");
  target = *value.number;
  return std::nullopt;
}

// 2.0 passes and 2.5 does not. The range is tested before the cast, so the conversion to int
// cannot overflow, and `target` is untouched on failure.
std::optional<std::string> set_whole(int& target, std::string_view key, const FieldValue& value, int min, int max) {
  if (!value.number || *value.number != std::floor(*value.number) || *value.number < min || *value.number > max)
    return field_error(key, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  target = int(*value.number);
  return std::nullopt;
}

}  // namespace

// Accepts a capital letter, at most one # or b, and a single octave digit, with nothing after it.
// C#5 gives (5 + 1) * 12 + 1 = 73. A flat may cross the octave line: Cb4 gives 59, the same as B3.
std::optional<int> note_midi(std::string_view note) {
  // Semitones are counted from C, where the octave number changes, so A and B have the highest
  // values.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
  int semitone = kSemitone[note[0] - 'A'];
  size_t at = 1;
  if (note[at] == '#') semitone += 1, ++at;
  else if (note[at] == 'b') semitone -= 1, ++at;
  // The length test comes first and guards the reads after it: for "A#", `at` is 2 and note[2]
  // would lie past the end.
  if (at + 1 != note.size() || note[at] < '0' || note[at] > '9') return std::nullopt;
  return (note[at] - '0' + 1) * 12 + semitone;
}

// Twelve steps double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
double midi_frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

std::optional<double> note_frequency(std::string_view note) {
  auto midi = note_midi(note);
  if (!midi) return std::nullopt;
  return midi_frequency(*midi);
}

// Fields with words, pitches or whole numbers are handled by name first; the rest go through
// kNumberFields. A refused value leaves the voice as it was.
std::optional<std::string> set_voice_field(VoiceRecipe& voice, std::string_view key, const FieldValue& value) {
  if (key == "wave" || key == "filter") {
    bool is_wave = key == "wave";
    // A number given where a word is needed counts as not found, so it gets the same list of
    // choices as a misspelt word.
    auto found = value.text ? (is_wave ? lookup(kWaves, *value.text) : lookup(kFilters, *value.text)) : std::nullopt;
    if (!found) return field_error(key, "expected one of " + (is_wave ? choices(kWaves) : choices(kFilters)));
    if (is_wave) voice.wave = Wave(*found);
    else voice.filter = FilterKind(*found);
    return std::nullopt;
  }
  if (key == "pitch") return set_pitch(voice.pitch, key, value);
  if (key == "pitch_end") return set_pitch(voice.pitch_end, key, value);
  if (key == "repeat") return set_whole(voice.repeat, key, value, 1, 64);
  if (key == "seed") {
    // Goes through a local because set_whole writes an int and the seed is unsigned; the lower
    // bound of 0 keeps the cast exact.
    int seed = 0;
    if (auto error = set_whole(seed, key, value, 0, 1000000)) return error;
    voice.seed = unsigned(seed);
    return std::nullopt;
  }
  for (const auto& field : kNumberFields) {
    if (field.key != key) continue;
    // The finite test is needed for NaN, which would slip past both range comparisons.
    if (!value.number || !std::isfinite(*value.number) || *value.number < field.min || *value.number > field.max)
      return field_error(key, range_text(field.min, field.max));
    voice.*field.member = *value.number;
    return std::nullopt;
  }
  return field_error(key, "unknown field");
}

// These rules join two fields, so they can only be judged once all of them are set, whatever order
// they came in. Noise may keep pitch 0, and `every` matters only when repeat is above 1.
std::optional<std::string> check_voice(const VoiceRecipe& voice) {
  if (voice.wave != Wave::Noise && voice.pitch <= 0) return field_error("pitch", "a tonal wave needs a pitch above 0");
  if (voice.repeat > 1 && voice.every <= 0) return field_error("every", "a repeated voice needs a gap above 0");
  return std::nullopt;
}

namespace {

std::optional<std::string> read_volume(const nlohmann::json& value, double& volume) {
  // The type test must come first: get<double>() throws on a string or a list, and
  // parse_sound_recipe catches parse errors only.
  if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 1)
    return field_error("volume", range_text(0, 1));
  volume = value.get<double>();
  return std::nullopt;
}

// `recipe` is set for a one-voice sound, whose top level holds the sound's
// own fields beside the voice's.
std::optional<std::string> read_voice(const nlohmann::json& object, VoiceRecipe& voice, unsigned default_seed,
                                      SoundRecipe* recipe) {
  // Set before the loop so that a "seed" key in the object overrides it.
  voice.seed = default_seed;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    // parse_sound_recipe has already read and checked these two. Inside a "voices" list `recipe`
    // is null, so there they are refused as unknown fields.
    if (recipe && (key == "loop" || key == "length")) continue;
    // At the top level, volume is the peak of the finished sound, limited to 1, and the voice
    // keeps its own default of 1. Inside "voices" the same key is the voice's share and may reach
    // 2.
    if (recipe && key == "volume") {
      if (auto error = read_volume(*it, recipe->volume)) return error;
      continue;
    }
    FieldValue value;
    if (it->is_number()) value.number = it->get<double>();
    else if (it->is_string()) value.text = it->get<std::string>();
    else return field_error(key, "expected a number or a word");
    if (auto error = set_voice_field(voice, key, value)) return error;
  }
  // The table lets 0 through, so it is refused here. A voice that leaves the field out has the
  // default 0.2 and passes.
  if (voice.duration <= 0) return field_error("duration", "a sound's voice needs a duration above 0");
  return check_voice(voice);
}

}  // namespace

std::optional<SoundRecipe> parse_sound_recipe(std::string_view json_text, std::string name, std::string& error) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(json_text);
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();  // "[json.exception.parse_error.101] parse error at line 1, column 9: ..."
    auto cut = what.find("] ");
    error = "not valid JSON (" + (cut == std::string::npos ? what : what.substr(cut + 2)) + ")";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "expected a JSON object";
    return std::nullopt;
  }
  SoundRecipe recipe;
  recipe.name = std::move(name);
  if (root.contains("loop")) {
    if (!root["loop"].is_boolean()) {
      error = field_error("loop", "expected true or false");
      return std::nullopt;
    }
    recipe.loop = root["loop"].get<bool>();
  }
  if (root.contains("length")) {
    const auto& length = root["length"];
    if (!length.is_number() || length.get<double>() < 0.05 || length.get<double>() > 30) {
      error = field_error("length", "expected a loop length from 0.05 to 30 seconds");
      return std::nullopt;
    }
    recipe.length = length.get<double>();
  }
  // The length given above is at least 0.05, so this is true only when a loop has none. A length
  // without "loop" is accepted and stored.
  if (recipe.loop && recipe.length <= 0) {
    error = field_error("length", "a looped sound needs its loop length");
    return std::nullopt;
  }

  if (!root.contains("voices")) {  // a one-voice sound: the object is the voice
    VoiceRecipe voice;
    if (auto problem = read_voice(root, voice, 1, &recipe)) {
      error = *problem;
      return std::nullopt;
    }
    recipe.voices.push_back(voice);
    return recipe;
  }

  // With a "voices" list, a voice field left at the top, such as "pitch", is refused here rather
  // than silently having no effect.
  for (auto it = root.begin(); it != root.end(); ++it) {
    const std::string& key = it.key();
    if (key == "loop" || key == "length" || key == "voices") continue;
    if (key != "volume") {
      error = field_error(key, "unknown field (voice fields go inside \"voices\")");
      return std::nullopt;
    }
    if (auto problem = read_volume(*it, recipe.volume)) {
      error = *problem;
      return std::nullopt;
    }
  }
  const auto& voices = root["voices"];
  if (!voices.is_array() || voices.empty() || voices.size() > 8) {
    error = field_error("voices", "expected a list of 1 to 8 voices");
    return std::nullopt;
  }
  for (size_t i = 0; i < voices.size(); ++i) {
    if (!voices[i].is_object()) {
      error = "voice " + std::to_string(i + 1) + ": expected an object";
      return std::nullopt;
    }
    VoiceRecipe voice;
    // Seeds default to the voice's place in the list, 1 for the first and 2 for the second, so
    // layered noise voices differ without the file saying so.
    if (auto problem = read_voice(voices[i], voice, unsigned(i + 1), nullptr)) {
      error = "voice " + std::to_string(i + 1) + ": " + *problem;
      return std::nullopt;
    }
    recipe.voices.push_back(voice);
  }
  return recipe;
}

}  // namespace veldra
