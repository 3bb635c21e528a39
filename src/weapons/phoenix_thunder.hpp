#pragma once
// The phoenix thunders, PHOENIXPOWERthunder (923) and its light-yellow
// player-two twin TWOPHOENIXPOWERthunder (928): each stands where it is put,
// kills the partners of its table that it overlaps and lives 12 steps past
// its last kill. One table gives every partner's reaction to each thunder;
// each thunder has five reaction programs.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/world.hpp"
#include "weapons/objects.hpp"

namespace veldra {

enum class ThunderReaction : uint8_t {
  None,
  Kill,                  // burnt remains at the thunder, then the kill
  BareKill,              // the kill without remains
  KillRemainsAtPartner,  // burnt remains at the partner (first thunder only)
  ThreeStep,             // a kill when the thunder's contact count reaches exactly 3
  ThreeStepSmallRemains, // the same with the small burnt remains (first thunder)
  ThreeStepEnlarged,     // the same, and every burnt body piece grows threefold (second thunder)
  BarrelIgnition,        // an explosion at the thunder on every contact step
  WallRemoval,           // the wall goes, a small burst at the thunder (second thunder only)
};

struct ThunderPartner {
  int number;
  std::string_view name;  // empty for the enemies known by number only
  ThunderReaction first;   // to PHOENIXPOWERthunder
  ThunderReaction second;  // to TWOPHOENIXPOWERthunder
};

inline constexpr int kThunderPartnerCount = 95;
extern const std::array<ThunderPartner, kThunderPartnerCount> kThunderPartners;

// The reaction of a partner number to a thunder (None when the table has no
// handler for it).
ThunderReaction thunder_reaction(int thunder, int partner);

// How many partners the thunder's table names (its collision handlers, whether
// the partners' types exist yet or not).
int thunder_handler_count(int thunder);

inline constexpr int kThunderLife = 30, kTwoThunderLife = 60;
inline constexpr int kThunderLifeAfterKill = 12;
inline constexpr int kThunderKillScore = 100;

// Partners not defined yet are left out by the registry and bind when their
// enemies are registered.
void install_phoenix_thunders(Assets& assets);

}  // namespace veldra
