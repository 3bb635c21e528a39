#pragma once
// The title cards that name a stage, a boss loader or a boss fight over the
// picture as it begins; LOGODESTROY, which takes most of them away 150 steps
// into the scene; and STARTCOINSZERO, which empties the coin purse.
#include <cstddef>

#include "engine/world.hpp"
#include "world/objects.hpp"
#include "world/title_card_rows.hpp"

namespace veldra {

inline constexpr int kCardsShown = 150;  // steps before LOGODESTROY acts
inline constexpr double kCardDepth = -9000;  // over the stage, under the display

// The object number of a card row, and the row of a card's number.
inline constexpr int title_card_number(size_t row) { return obj::FIRSTTITLECARD + static_cast<int>(row); }
const cards::Row& title_card_row(int number);

void install_title_cards(Assets& assets);

}  // namespace veldra
