#pragma once
// Coins: what touching a coin does, and the dice of the random coin COINONE.
#include "engine/world.hpp"

namespace veldra {

inline constexpr double kCoinsPerContinue = 600;

// The player form touched a coin worth `value` (c.other, which is removed).
// The one-coin pickup plays CPUSELECTDOWN, the larger ones CPUSELECTHIGH;
// every 600 coins turn into one continue (sound DISAPPEARS), the rest kept.
void collect_coin(Ctx& c, int value);
// The same with a sound of the collector's own.
void collect_coin(Ctx& c, int value, const char* sound);

// COINONE and the larger coins.
void install_coins(Assets& assets);

}  // namespace veldra
