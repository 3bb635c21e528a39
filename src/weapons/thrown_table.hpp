/*
 * Holds the thrown weapons as constant data, with no routine of its own. Each row ties a weapon
 * type to a family, and the family's handlers look the row up through thrown_row() when an event
 * needs its sound, tint, trail or side, so a value changed here changes play without touching a
 * handler. Rows hold only spans onto the burst lists, which therefore stand before them. Lists and
 * rows both live for the whole program, as define_thrown() needs because it keeps each row by
 * address.
 */
#pragma once
// The warriors' thrown weapons, one row each (see thrown_rows.hpp). A pair
// lists the right weapon first; the three thrown both ways have one row.
#include <array>

#include "weapons/objects.hpp"
#include "weapons/thrown_rows.hpp"

namespace veldra::thrown_table {

// Used both for the ember smoke and as the tint of WEAPONsfireR, so a change here alters both.
inline constexpr int kOrange = bgr(255, 128, 0);
// Shared by the phoenix ball's smoke and the spear's sparkles.
inline constexpr int kLightYellow = bgr(255, 255, 128);

// A row's trail is a span, so even a single burst needs an array behind it. A trail that is not
// empty is what makes add_family_handlers() attach the step handler.
inline constexpr std::array kEmberTrail = {Puff{BurstKind::Smoke, BurstSize::Small, kOrange, true}};
// WEAPONphoenixballL makes this smoke too, although its own row has an empty trail: trail() reads
// the row of its coded twin.
inline constexpr std::array kPhoenixTrail = {Puff{BurstKind::Smoke, BurstSize::Medium, kLightYellow, true}};
// trail() makes the bursts in list order, so the medium one comes first here. Two entries mean two
// bursts a step, 20 over ten steps.
inline constexpr std::array kStarbirdTrail = {Puff{BurstKind::Firework, BurstSize::Medium, bgr(128, 255, 0), true},
                                              Puff{BurstKind::Firework, BurstSize::Small, bgr(128, 0, 255), true}};
// The left star bird makes the same two bursts the other way round.
inline constexpr std::array kStarbirdTrailL = {Puff{BurstKind::Firework, BurstSize::Small, bgr(128, 0, 255), true},
                                               Puff{BurstKind::Firework, BurstSize::Medium, bgr(128, 255, 0), true}};
// The false puts these sparkles below the objects, while the other trails here go above them.
inline constexpr std::array kSpearTrail = {Puff{BurstKind::Firework, BurstSize::Small, kLightYellow, false}};

using F = Family;
using S = Side;
namespace rm = removal;

// Fields go by position, so a row must spell out every field before the one it sets: WEAPONfireL
// passes kNoTint, 1, {} and rm::kStraight, all defaults, to reach `twin`. Handlers read the coded
// twin's row, so the empty sound there is not silence: WEAPONfireL plays EMBERS from WEAPONfireR.
// The side comes from that row too, so twins appear only in families that never read it; grenades,
// eggs, axes and spears have a coded row for each side. WEAPONlazerR needs its white tint, because
// announce() sets the alpha of 0.7 only along with a tint.
inline constexpr std::array kRows = {
    // number, name, sprite, family, side, sound, tint, alpha, trail, removals, twin
    ThrownRow{obj::WEAPONtelekinises, "WEAPONtelekinises", "weapontelekinises", F::Straight, S::Right, "DISAPPEARS",
              kNoTint, 1, {}, rm::kView0 | rm::kView1 | rm::kBoundary},
    ThrownRow{obj::WEAPONgrenaderR, "WEAPONgrenaderR", "weapongrenaderR", F::Grenade, S::Right, ""},
    ThrownRow{obj::WEAPONgrenaderL, "WEAPONgrenaderL", "weapongrenaderL", F::Grenade, S::Left, ""},
    ThrownRow{obj::WEAPONeggsploderR, "WEAPONeggsploderR", "weaponeggsploderR", F::Egg, S::Right, "SHOOT"},
    ThrownRow{obj::WEAPONeggsploderL, "WEAPONeggsploderL", "weaponeggsploderL", F::Egg, S::Left, "SHOOT"},
    ThrownRow{obj::WEAPONskullfireL, "WEAPONskullfireL", "weaponskullfireL", F::Straight, S::Left, "SPLASH"},
    ThrownRow{obj::WEAPONskullfireR, "WEAPONskullfireR", "weaponskullfireR", F::Straight, S::Right, "", kNoTint, 1, {},
              rm::kStraight, obj::WEAPONskullfireL},
    ThrownRow{obj::WEAPONbullet, "WEAPONbullet", "weaponbullet", F::KindStopped, S::Right, "EXPLOSIVES"},
    ThrownRow{obj::WEAPONpizzathrow, "WEAPONpizzathrow", "weaponpizzathrow", F::KindStopped, S::Right, ""},
    ThrownRow{obj::WEAPONshockerR, "WEAPONshockerR", "weaponshockerR", F::KindStopped, S::Right, "THUNDERSHOCK"},
    ThrownRow{obj::WEAPONshockerL, "WEAPONshockerL", "weaponshockerL", F::KindStopped, S::Left, "THUNDERSHOCK"},
    ThrownRow{obj::WEAPONhammerR, "WEAPONhammerR", "weaponhammerR", F::Hammer, S::Right, "ARROW"},
    ThrownRow{obj::WEAPONhammerL, "WEAPONhammerL", "weaponhammerL", F::Hammer, S::Left, "", kNoTint, 1, {},
              rm::kStraight, obj::WEAPONhammerR},
    ThrownRow{obj::WEAPONsfireR, "WEAPONsfireR", "weaponsfireR", F::Straight, S::Right, "EMBERS", kOrange, 0.6},
    ThrownRow{obj::WEAPONsfireL, "WEAPONsfireL", "weaponsfireL", F::Straight, S::Left, "", kNoTint, 1, {},
              rm::kStraight, obj::WEAPONsfireR},
    // The spits have no coded twin: each takes a straight weapon's removal.
    ThrownRow{obj::WEAPONspitR, "WEAPONspitR", "weaponspitR", F::Straight, S::Right, ""},
    ThrownRow{obj::WEAPONspitL, "WEAPONspitL", "weaponspitL", F::Straight, S::Left, ""},
    ThrownRow{obj::WEAPONaxeR, "WEAPONaxeR", "weaponaxeR", F::Axe, S::Right, ""},
    ThrownRow{obj::WEAPONaxeL, "WEAPONaxeL", "weaponaxeL", F::Axe, S::Left, ""},
    ThrownRow{obj::WEAPONharpoonR, "WEAPONharpoonR", "weaponharpoonR", F::Spear, S::Right, "SPLASH", kNoTint, 1, kSpearTrail},
    ThrownRow{obj::WEAPONharpoonL, "WEAPONharpoonL", "weaponharpoonL", F::Spear, S::Left, "SPLASH", kNoTint, 1, kSpearTrail},
    ThrownRow{obj::WEAPONfireR, "WEAPONfireR", "weaponfireR", F::Straight, S::Right, "EMBERS", kNoTint, 1, kEmberTrail},
    ThrownRow{obj::WEAPONfireL, "WEAPONfireL", "weaponfireL", F::Straight, S::Left, "", kNoTint, 1, {}, rm::kStraight,
              obj::WEAPONfireR},
    ThrownRow{obj::WEAPONphoenixballR, "WEAPONphoenixballR", "phoenixballR", F::Straight, S::Right, "LAZER", kNoTint, 1,
              kPhoenixTrail},
    ThrownRow{obj::WEAPONphoenixballL, "WEAPONphoenixballL", "phoenixballL", F::Straight, S::Left, "", kNoTint, 1, {},
              rm::kStraight, obj::WEAPONphoenixballR},
    ThrownRow{obj::WEAPONphoenixstarbirdR, "WEAPONphoenixstarbirdR", "weaponphoenixstarbirdR", F::Straight, S::Right, "PHOEX",
              kNoTint, 1, kStarbirdTrail},
    ThrownRow{obj::WEAPONphoenixstarbirdL, "WEAPONphoenixstarbirdL", "weaponphoenixstarbirdL", F::Straight, S::Left, "PHOEX",
              kNoTint, 1, kStarbirdTrailL},
    ThrownRow{obj::WEAPONlazerR, "WEAPONlazerR", "weaponlazerR", F::Straight, S::Right, "LAZER", bgr(255, 255, 255), 0.7},
    ThrownRow{obj::WEAPONlazerL, "WEAPONlazerL", "weaponlazerL", F::Straight, S::Left, "", kNoTint, 1, {}, rm::kStraight,
              obj::WEAPONlazerR},
    // The bone is not removed by the scene's edge, only by leaving a view.
    ThrownRow{obj::WEAPONboneL, "WEAPONboneL", "weaponboneL", F::Straight, S::Left, "ARROW", kNoTint, 1, {},
              rm::kView0 | rm::kView1},
    ThrownRow{obj::WEAPONboneR, "WEAPONboneR", "weaponboneR", F::Straight, S::Right, "", kNoTint, 1, {},
              rm::kView0 | rm::kView1, obj::WEAPONboneL},
    // The sphere is removed only by its animation's end.
    ThrownRow{obj::WEAPONhandR, "WEAPONhandR", "weaponhandR", F::Sphere, S::Right, "", kNoTint, 1, {}, 0},
    ThrownRow{obj::WEAPONhandL, "WEAPONhandL", "weaponhandL", F::Sphere, S::Left, "", kNoTint, 1, {}, 0, obj::WEAPONhandR},
};

}  // namespace veldra::thrown_table
