#pragma once
// Sound recipes: what a sound effect is made of, read from one small JSON
// file per sound (NAME.json). A recipe is one to eight voices (oscillator,
// envelope, pitch slide, vibrato, filter) mixed together:
//
//   {"volume": 0.7, "voices": [
//     {"wave": "noise", "duration": 0.3, "attack": 0.003, "decay": 0.25, "sustain": 0.15,
//      "release": 0.2, "filter": "bandpass", "cutoff": 2800, "cutoff_end": 500},
//     {"wave": "sine", "pitch": "A4", "pitch_end": 140, "duration": 0.12, "volume": 0.6}]}
//
// A one-voice sound may give the voice's fields at the top instead of
// "voices". "loop": true with "length" (seconds) makes an ambience loop.
// The fields are those of VoiceRecipe below; unknown fields are refused so
// that a typing slip is told, not ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

enum class Wave { Square, Triangle, Saw, Sine, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

struct VoiceRecipe {
  Wave wave = Wave::Square;
  double duty = 0.5;      // square: share of the cycle spent high
  double attack = 0.005;  // seconds
  double decay = 0.05;    // seconds
  double sustain = 0.7;   // level 0..1 held while the gate is open
  double release = 0.05;  // seconds after the gate closes
  double duration = 0.2;  // gate length in seconds
  double delay = 0;       // start offset inside the sound, seconds
  double pitch = 0;       // Hz; for noise the rate of new random values (0 = white)
  double pitch_end = 0;   // Hz reached at the gate's end (0 = no slide)
  double vibrato_rate = 0, vibrato_depth = 0;  // Hz, semitones
  double tremolo_rate = 0, tremolo_depth = 0;  // Hz, 0..1
  FilterKind filter = FilterKind::None;
  double cutoff = 1000, cutoff_end = 0, resonance = 0.7;  // Hz, Hz (0 = no sweep), Q
  double volume = 1;  // this voice's share of the mix
  int repeat = 1;    // the voice sounds this many times...
  double every = 0;  // ...this many seconds apart
  unsigned seed = 1; // noise seed, so layered noises differ but stay deterministic
};

struct SoundRecipe {
  std::string name;
  double volume = 1;  // the peak level of the finished sound, 0..1
  bool loop = false;  // an ambience loop: rendered to wrap seamlessly
  double length = 0;  // loop length in seconds (needed when loop is set)
  std::vector<VoiceRecipe> voices;
};

// One field of a voice, as read from JSON or from a song's instrument line.
// Exactly one of number / text is set.
struct FieldValue {
  std::optional<double> number;
  std::optional<std::string> text;
};

// The one place that knows every voice field: sets `key` on `voice`, or
// returns a message naming the field and the values it accepts.
std::optional<std::string> set_voice_field(VoiceRecipe& voice, std::string_view key, const FieldValue& value);

// Checks a voice as a whole (a tonal wave needs a pitch, and the like).
std::optional<std::string> check_voice(const VoiceRecipe& voice);

// Note names like "A4", "C#5" or "Bb2": the MIDI number (A4 = 69) and the
// equal-tempered frequency.
std::optional<int> note_midi(std::string_view note);
double midi_frequency(double midi);
std::optional<double> note_frequency(std::string_view note);

// Parses a recipe file's text; on failure returns nullopt and sets `error`
// to a message naming the field (the caller adds the file name).
std::optional<SoundRecipe> parse_sound_recipe(std::string_view json_text, std::string name, std::string& error);

}  // namespace veldra
