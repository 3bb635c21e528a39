#pragma once
// Songs to PCM. A song is rendered as one turn of an endless loop: exactly
// its bars long (the loop point falls on a sample), with the notes that ring
// past the end wrapped into the start, so the last sample leads straight
// into the first.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/song_format.hpp"
#include "assets/sound_synth.hpp"

namespace veldra {

size_t song_samples(const Song& song, int sample_rate);

std::vector<int16_t> render_song(const Song& song, int sample_rate = kDefaultSampleRate);

}  // namespace veldra
