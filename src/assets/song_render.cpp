/*
 * Sums a song's notes, one synthesised voice per pitch, into a single float buffer, then converts
 * that to 16-bit samples at the song's volume. Each note works on a fresh copy of its instrument's
 * voice. Buffer size and note starts share one beat-to-sample rounding.
 */
#include "assets/song_render.hpp"

#include <cmath>

namespace veldra {
namespace {

// Rounds from the absolute beat, so errors do not add up along the song: at tempo 120 and 44100
// Hz, beat 1.5 is sample 33075.
size_t beat_sample(double beat, const Song& song, int sample_rate) {
  return size_t(std::llround(beat * 60.0 / song.tempo * sample_rate));
}

}  // namespace

size_t song_samples(const Song& song, int sample_rate) {
  return beat_sample(double(song.bars) * song.beats_per_bar, song, sample_rate);
}

std::vector<int16_t> render_song(const Song& song, int sample_rate) {
  std::vector<float> mix(std::max<size_t>(1, song_samples(song, sample_rate)), 0.0f);
  const double seconds_per_beat = 60.0 / song.tempo;
  unsigned note_index = 0;
  for (const auto& voice : song.voices) {
    for (const auto& note : voice.notes) {
      const SongInstrument* inst = song.instrument(note.instrument);
      if (!inst) continue;  // the parser refuses such songs; a song built in code may still lack one
      VoiceRecipe sound = inst->voice;
      sound.delay = 0;
      // The index moves on once per note, so the tones of a chord share a seed.
      sound.seed = inst->voice.seed + 31u * note_index++;
      if (!inst->fixed_length) sound.duration = note.length * seconds_per_beat * inst->gate;
      const size_t start = beat_sample(note.start, song, sample_rate);
      // A bend of 12 ends at twice hz; a bend of 0 keeps the instrument's own pitch_end.
      auto sound_at = [&](double hz) {
        if (hz > 0) {
          sound.pitch = hz;
          sound.pitch_end = inst->bend != 0 ? hz * std::pow(2.0, inst->bend / 12.0) : inst->voice.pitch_end;
        }
        add_voice(mix, sound, sample_rate, start, /*wrap=*/true);
      };
      if (note.midi.empty()) {
        sound_at(inst->voice.pitch);  // a hit keeps its own pitch whatever the transpose
      } else {
        for (int midi : note.midi) sound_at(midi_frequency(midi + song.transpose));
      }
    }
  }
  return to_pcm16(mix, song.volume);
}

}  // namespace veldra
