// The synthesizer and the two text formats, on recipes and songs built here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/sound_kit.hpp"

namespace veldra {
namespace {

// Feeds JSON recipes and song text through the parsers, renders them, and judges the samples by
// count, peak, zero crossings and the seam between last and first sample. The two parsing helpers
// record a failure with the parser's own message and then hand back a default value, so a test
// never dereferences an empty result. Pitch is read back by measured_hz, whose window must hold
// one steady tone, which is why the tests choose windows inside the sounding and mute other
// voices.
SoundRecipe recipe_from(const std::string& json) {
  std::string error;
  auto recipe = parse_sound_recipe(json, "TEST", error);
  EXPECT_TRUE(recipe) << error;
  return recipe.value_or(SoundRecipe{});
}

// Index 0 is the base song and the variants follow in the order they are written. An index past
// the end gives an empty Song without a failure of its own, so the caller's checks on names or
// note counts have to catch it.
Song song_from(const std::string& text, size_t index = 0) {
  std::string error;
  auto songs = parse_song_file(text, "test", error);
  EXPECT_TRUE(songs) << error;
  if (!songs || songs->size() <= index) return Song{};
  return (*songs)[index];
}

// Frequency of a steady tone from its upward zero crossings.
double measured_hz(const std::vector<int16_t>& samples, int rate, size_t from, size_t to) {
  int crossings = 0;
  // Each crossing adds one, so the result moves in steps of rate / (to - from): a window of 0.3 s
  // resolves about 3.3 Hz, and tolerances must be wider than that.
  for (size_t i = from + 1; i < to; ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
  return crossings * double(rate) / double(to - from);
}

TEST(SoundNotes, NamesGiveEqualTemperedPitches) {
  struct Case {
    const char* note;
    double hz;
  };
  // The octave number belongs to the letter, before the accidental is applied: B#3 is the same
  // pitch as C4, and Cb5 the same as B4.
  const Case cases[] = {{"A4", 440.0}, {"A5", 880.0}, {"C4", 261.626}, {"C#5", 554.365},
                        {"Bb2", 116.541}, {"B#3", 261.626}, {"Cb5", 493.883}, {"G9", 12543.85}};
  for (const auto& c : cases) {
    auto hz = note_frequency(c.note);
    ASSERT_TRUE(hz) << c.note;
    EXPECT_NEAR(*hz, c.hz, 0.01) << c.note;
  }
  for (const char* bad : {"", "A", "H4", "a4", "A#", "A44", "Ax4"}) EXPECT_FALSE(note_frequency(bad)) << bad;
}

TEST(SoundSynth, ATonePlaysAtItsPitchForItsLength) {
  const int rate = 44100;
  auto samples = render_sound(recipe_from(R"({"wave": "square", "pitch": "A4", "duration": 0.5, "release": 0.1})"), rate);
  // The release comes on top of the duration: 0.5 + 0.1 s is 26460 samples. The pitch window
  // below, 0.1 to 0.4 s, stays clear of it.
  EXPECT_EQ(samples.size(), size_t(0.6 * rate));
  EXPECT_NEAR(measured_hz(samples, rate, rate / 10, rate * 4 / 10), 440.0, 5.0);
  EXPECT_EQ(samples.back(), 0) << "the release ends in silence";
}

TEST(SoundSynth, APitchSlideMovesFromStartToEnd) {
  const int rate = 44100;
  auto samples = render_sound(
      recipe_from(R"({"wave": "sine", "pitch": 1600, "pitch_end": 200, "duration": 1.0, "release": 0})"), rate);
  double early = measured_hz(samples, rate, 0, rate / 10);
  // The bound also tells the slide's shape: one linear in hertz would average 270 over the last
  // tenth, while one even in ratio averages about 222.
  double late = measured_hz(samples, rate, rate * 9 / 10, rate);
  EXPECT_GT(early, 1200);
  EXPECT_LT(late, 260);
}

TEST(SoundSynth, RenderingIsDeterministicAndSeedsTellNoisesApart) {
  const std::string json = R"({"voices": [
    {"wave": "noise", "duration": 0.2, "filter": "bandpass", "cutoff": 2000, "cutoff_end": 400},
    {"wave": "saw", "pitch": 300, "pitch_end": 90, "duration": 0.2, "vibrato_rate": 7, "vibrato_depth": 1}]})";
  const SoundRecipe recipe = recipe_from(json);
  // The same object rendered twice shows that no state carries over; the freshly parsed copy after
  // it shows that only the content counts.
  EXPECT_EQ(render_sound(recipe), render_sound(recipe));
  EXPECT_EQ(render_sound(recipe), render_sound(recipe_from(json)));

  SoundRecipe reseeded = recipe;
  reseeded.voices[0].seed = 42;
  EXPECT_NE(render_sound(recipe), render_sound(reseeded));
}

TEST(SoundSynth, PeakStandsAtTheRecipesVolume) {
  for (double volume : {1.0, 0.5}) {
    SoundRecipe recipe = recipe_from(R"({"wave": "triangle", "pitch": 220, "duration": 0.3})");
    recipe.volume = volume;
    int peak = 0;
    for (int16_t s : render_sound(recipe)) peak = std::max(peak, std::abs(int(s)));
    // Full volume means 0.98 of the int16 range, about 32112, and half volume about 16056.
    EXPECT_NEAR(peak, volume * 0.98 * 32767, 2) << volume;
  }
}

TEST(SoundSynth, RepeatsAndDelaysPlaceTheSoundings) {
  const int rate = 10000;
  auto samples = render_sound(recipe_from(R"({"wave": "sine", "pitch": 500, "duration": 0.05, "release": 0,
    "attack": 0.001, "delay": 0.1, "repeat": 3, "every": 0.2})"), rate);
  // The delay of 0.1, two gaps of 0.2 and the last 0.05 s make 0.55 s, or 5500 samples. Soundings
  // start at 0.1, 0.3 and 0.5 s.
  ASSERT_EQ(samples.size(), size_t(std::llround(0.55 * rate)));
  // A 500 Hz period is 20 samples here, so the second probe lies a quarter period on: when one
  // falls on a zero crossing, the other is near a peak.
  auto loud_at = [&](double seconds) { return std::abs(samples[size_t(seconds * rate)]) > 1000 ||
                                               std::abs(samples[size_t(seconds * rate) + 5]) > 1000; };
  for (double on : {0.12, 0.32, 0.52}) EXPECT_TRUE(loud_at(on)) << on;
  for (double off : {0.05, 0.2, 0.4}) EXPECT_FALSE(loud_at(off)) << off;
}

TEST(SoundSynth, ALoopedSoundIsExactlyItsLengthAndJoinsUp) {
  const int rate = 22050;
  // The tone lasts longer than the loop, yet the result must stay at one second; 330 Hz fits 330
  // whole cycles into it, so the ends can meet in phase.
  auto samples = render_sound(recipe_from(R"({"loop": true, "length": 1.0, "wave": "sine", "pitch": 330,
    "duration": 1.5, "attack": 0.01, "release": 0})"), rate);
  ASSERT_EQ(samples.size(), size_t(rate));
  const int step = std::abs(samples.front() - samples.back());
  EXPECT_LT(step, 2 * 32767 * 2 * 3.1416 * 330 / rate);  // no larger than the tone's own steepest step
}

TEST(SongFormat, LengthsRepeatsHoldsAndChords) {
  Song song = song_from(R"(tempo 120
beats 4
inst lead square
inst kick sine pitch=100 duration=0.1
lead: | C4/8. D4/16 E4/4 ( F4/12 )x3 G4/4 | A4/2 _/4 B3+D4+G4/4 | C5/4*3 r/4 |
beat: | ( kick/4 )x4 | ( kick/8 kick/8 r/4 )x2 | kick/1 |
)");
  ASSERT_EQ(song.voices.size(), 2u);
  EXPECT_EQ(song.bars, 3);
  const auto& notes = song.voices[0].notes;
  // Rests and holds make no note of their own. The three F4 are notes 3 to 5, which puts G4 at 6,
  // the held A4 at 7, the chord at 8 and C5 at 9.
  ASSERT_EQ(notes.size(), 10u);
  // Lengths count in quarter-note beats: an eighth is 0.5, and the dot makes it 0.75.
  EXPECT_DOUBLE_EQ(notes[0].length, 0.75);
  EXPECT_DOUBLE_EQ(notes[1].start, 0.75);
  EXPECT_DOUBLE_EQ(notes[1].length, 0.25);
  EXPECT_NEAR(notes[6].start, 3.0, 1e-9) << "three triplet eighths fill one beat";
  EXPECT_DOUBLE_EQ(notes[7].length, 3.0) << "the hold lengthens A4";
  EXPECT_EQ(notes[8].midi, (std::vector<int>{59, 62, 67}));
  EXPECT_DOUBLE_EQ(notes[9].length, 3.0) << "*3 multiplies a quarter";
  // Four kicks in the first bar, two in each of two repeats, then one.
  EXPECT_EQ(song.voices[1].notes.size(), 9u);
  EXPECT_EQ(song.voices[1].notes[0].instrument, "kick");
  EXPECT_TRUE(song.voices[1].notes[0].midi.empty());
}

TEST(SongFormat, AVariantChangesOnlyWhatItSays) {
  const std::string text = R"(tempo 100
inst lead square
inst bass triangle
lead: C4/1 D4/1
bass: C2/1 G2/1
variant testrv
tempo 80
transpose -2
inst lead saw
bass: G1/2 C2/2 G1/1
variant testcut
mute bass
)";
  Song base = song_from(text, 0), rv = song_from(text, 1), cut = song_from(text, 2);
  EXPECT_EQ(base.name, "test");
  EXPECT_EQ(rv.name, "testrv");
  EXPECT_DOUBLE_EQ(rv.tempo, 80);
  EXPECT_EQ(rv.transpose, -2);
  EXPECT_EQ(rv.instrument("lead")->voice.wave, Wave::Saw);
  EXPECT_EQ(base.instrument("lead")->voice.wave, Wave::Square);
  ASSERT_EQ(rv.voices.size(), 2u);
  EXPECT_EQ(rv.voices[0].notes.size(), 2u) << "the lead is kept";
  EXPECT_EQ(rv.voices[1].notes.size(), 3u) << "the bass is replaced, not added to";
  EXPECT_EQ(cut.name, "testcut");
  ASSERT_EQ(cut.voices.size(), 1u) << "a variant starts from the first song, not the one before";
  // The variant before it set 80, so 100 can only come from the first song.
  EXPECT_DOUBLE_EQ(cut.tempo, 100);
}

TEST(SongRender, ASongEndsExactlyOnItsLastBar) {
  for (double tempo : {120.0, 97.0, 133.0}) {
    // E4, G4 and C5 carry no length and take the quarter from C4, so the two bars make eight
    // beats.
    Song song = song_from("tempo " + std::to_string(tempo) + "\ninst lead triangle\nlead: | C4/4 E4 G4 C5 | C5/1 |\n");
    for (int rate : {44100, 22050, 8000}) {
      // The length is rounded once for the whole song. At tempo 97 and 44100 Hz it is 218226.8, so
      // 218227 samples; rounding each bar to 109113 would end one sample short.
      EXPECT_EQ(render_song(song, rate).size(), size_t(std::llround(8 * 60.0 / tempo * rate))) << tempo << " " << rate;
    }
  }
}

TEST(SongRender, NotesRingingPastTheEndGoOnAtTheStart) {
  // One bar whose last note is still sounding when the bar ends.
  Song song = song_from(R"(tempo 120
inst lead sine attack=0.01 decay=0 sustain=1 release=0.4 gate=1
lead: | r/2. A2/4 |
)");
  const int rate = 22050;
  auto samples = render_song(song, rate);
  ASSERT_EQ(samples.size(), size_t(rate * 2));
  double head = 0;
  // The score has only a rest here. A2 starts at 1.5 s and is held to the bar's end at 2 s, so
  // sound in the first 0.1 s comes from its 0.4 s release wrapped round.
  for (size_t i = 0; i < size_t(rate / 10); ++i) head = std::max(head, std::abs(double(samples[i])));
  EXPECT_GT(head, 5000) << "the release of the last note is heard at the loop's start";
  EXPECT_LT(std::abs(samples.front() - samples.back()), 1500);
}

TEST(SongRender, TransposeMovesNotesButNotHits) {
  const std::string text = R"(tempo 60
inst lead sine decay=0 sustain=1 gate=1
inst tone sine pitch=1000 decay=0 sustain=1 duration=1
lead: A4/1
hit: tone/1
variant up
transpose 12
mute hit
variant hitup
transpose 12
mute lead
)";
  const int rate = 22050;
  auto base = render_song(song_from(text, 0), rate);
  EXPECT_NE(base, render_song(song_from(text, 1), rate));
  // Twelve semitones double 440 to 880 Hz, while the hit in the next check keeps the 1000 Hz of
  // its instrument. Each variant mutes the other voice so that only one tone is measured.
  EXPECT_NEAR(measured_hz(render_song(song_from(text, 1), rate), rate, rate / 4, rate * 3 / 4), 880, 10);
  EXPECT_NEAR(measured_hz(render_song(song_from(text, 2), rate), rate, rate / 4, rate * 3 / 4), 1000, 10);
}

}  // namespace
}  // namespace veldra
