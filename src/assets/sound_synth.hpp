#pragma once
// The synthesizer: recipes to 16-bit PCM. Everything is computed from the
// recipe alone (own noise generator, no clocks), so a recipe always renders
// to the same samples on the same build.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/sound_recipe.hpp"

namespace veldra {

constexpr int kDefaultSampleRate = 44100;

// Samples one sounding of a voice takes: its gate plus its release.
size_t voice_samples(const VoiceRecipe& voice, int sample_rate);

// Adds every sounding of `voice` (its delay and repeats included) into
// `mix`, starting at sample `start`. With `wrap` the samples that run past
// the end of `mix` go on at its start, as in a loop; otherwise they are
// dropped.
void add_voice(std::vector<float>& mix, const VoiceRecipe& voice, int sample_rate, size_t start, bool wrap);

// Scales the mix so that its peak stands at `level` (0..1) of full scale,
// which gives every sound the loudness its recipe asks for, and converts.
std::vector<int16_t> to_pcm16(const std::vector<float>& mix, double level);

// Mono PCM of a recipe. A looped recipe comes out exactly `length` long
// with its end cross-faded into its start, so it repeats without a seam.
std::vector<int16_t> render_sound(const SoundRecipe& recipe, int sample_rate = kDefaultSampleRate);

}  // namespace veldra
