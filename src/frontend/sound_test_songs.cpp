/*
 * Looks up songs and steps through them, taking numbers as doubles because they come from globals
 * that may hold anything.
 */
#include "frontend/sound_test_songs.hpp"

#include <cmath>

namespace veldra {

std::optional<SongRow> song_row(double number) {
  // Written as a negated range so that NaN is refused too; 2.5 fails the floor test.
  if (!(number >= 0 && number < static_cast<double>(kSongTable.size())) || number != std::floor(number))
    return std::nullopt;
  return kSongTable[static_cast<size_t>(number)];
}

std::string_view song_sound(double number, double list) {
  const std::optional<SongRow> row = song_row(number);
  if (!row) return {};
  if (list == 1) return row->tessaro;
  if (list == 0) return row->rv;
  return {};
}

int next_song(double number) {
  if (!(number >= 0 && number < kLastCycledSong)) return 0;
  return static_cast<int>(std::floor(number)) + 1;
}

int previous_song(double number) {
  // 0 wraps to 32, and 2.5 steps back to 2.
  if (!(number > 0 && number <= kLastCycledSong)) return kLastCycledSong;
  return static_cast<int>(std::ceil(number)) - 1;
}

}  // namespace veldra
