#pragma once
// Songs in a compact text form, one file per tune:
//
//   tempo 120                  quarter-note beats a minute
//   beats 4                    beats in a bar
//   bars 8                     optional; every voice must fill exactly this
//   volume 0.8                 optional peak level 0..1; transpose N (semitones) too
//   inst lead square duty=0.25 attack=0.01 decay=0.1 sustain=0.6 release=0.1 volume=0.5
//   inst kick sine pitch=110 bend=-24 decay=0.12 sustain=0 duration=0.15
//   lead: | A4/4 C5/8 D5 E5/4. r/8 | ( G4/8 A4 )x2 B4/4 _/4 |
//   bass: | A2+E3/2 F2/2 | ...
//   drums: ( kick/8 hat snare hat )x16
//
// A voice line is `name:` (the instrument of that name) or `name(inst):`;
// lines of one voice join up. Notes are pitches (C4, F#3, Bb2), chords
// (A3+C4+E4), r (rest), _ (holds the note before), or an instrument's name
// (a hit at that instrument's own pitch). /N gives the length (4/N beats;
// N = 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32), a trailing dot adds half, *K
// multiplies; a note without a length keeps the last one on its line. ( ... )xN repeats,
// | checks that a bar ends there. ` #` (at a line's start or after a space)
// starts a comment.
//
// Instrument fields are the voice fields of a sound recipe; `duration`
// fixes the length of every note (drums), `gate` (0.05..1) is the share of
// each note that sounds before its release, and `bend` slides each note by
// that many semitones.
//
// `variant NAME` starts another song built from everything above it; the
// lines after it change the copy: tempo, transpose, volume, inst, `mute
// VOICE`, or voice lines (which replace that voice).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/sound_recipe.hpp"

namespace veldra {

struct SongInstrument {
  std::string name;
  VoiceRecipe voice;       // pitch used for hits; a note sets its own
  double gate = 0.9;       // share of the note's length held
  double bend = 0;         // semitones slid over each note
  bool fixed_length = false;  // voice.duration is the length of every note
};

struct SongNote {
  double start = 0;          // beats from the song's start
  double length = 1;         // beats
  std::vector<int> midi;     // empty for a hit at the instrument's own pitch
  std::string instrument;
};

struct SongVoice {
  std::string name;
  std::string instrument;  // default instrument of its pitched notes
  std::vector<SongNote> notes;
  double beats = 0;        // the voice's length
};

struct Song {
  std::string name;
  double tempo = 120;
  int beats_per_bar = 4;
  int bars = 0;
  int transpose = 0;
  double volume = 0.8;
  std::vector<SongInstrument> instruments;
  std::vector<SongVoice> voices;

  const SongInstrument* instrument(std::string_view instrument_name) const;
  double seconds() const { return bars * beats_per_bar * 60.0 / tempo; }
};

// Parses a song file: the song called `name` first, then each variant. On
// failure returns nullopt and sets `error` to "line N: ..." naming the field
// or note (the caller adds the file name).
std::optional<std::vector<Song>> parse_song_file(std::string_view text, const std::string& name, std::string& error);

}  // namespace veldra
