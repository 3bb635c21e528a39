#pragma once
// The band shot's cases, shared by the bosses that fire ahead of them: which
// way the boss faces, where the player's box stands from the boss's box, and
// whether that draws the shot. The left band is tested first.
namespace veldra::test {

struct BandCase {
  const char* what;
  double facing;
  double player_dx;  // the player's box from the boss's box
  bool fires;
};

inline constexpr BandCase kBandCases[] = {
    {"facing right, the player 200 px ahead", 0, 200, true},
    {"facing left, the player 200 px ahead", 180, -200, true},
    {"facing right, the player in the left band", 0, -200, false},
    {"facing left, the player in the right band", 180, 200, false},
    {"the player nearer than the band", 0, 80, false},
};

}  // namespace veldra::test
