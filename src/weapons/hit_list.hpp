/*
 * Keeps a compile-time table that gives, for a partner type's number, its group and a bit mask of
 * the weapon kinds that answer it. The mask helpers and the range test both rest on the kinds
 * having consecutive type numbers. A caller finds a row by number, then tests its mask against
 * kind_bit of the kind in hand. The kinds keep their own partner arrays, so a change on either
 * side has to be matched on the other: row 185 leaves out WMICE, and the ice kind's arrays skip
 * 185.
 */
#pragma once
// The hit list: every partner type some weapon kind answers, with its group
// and the kinds whose tables hold it. A number stands for that type and every
// type derived from it.
#include <array>
#include <cstdint>
#include <string_view>

#include "weapons/objects.hpp"

namespace veldra {

inline constexpr int kFirstWeaponKind = obj::WM;
inline constexpr int kLastWeaponKind = obj::WMBUBBLEUP;
// Both ends count, hence the + 1. The count follows when a new kind is numbered right after the
// last and kLastWeaponKind is moved to it.
inline constexpr int kWeaponKindCount = kLastWeaponKind - kFirstWeaponKind + 1;

// One bit per kind, 811 first.
using KindSet = uint16_t;
// Takes only a number that passes is_weapon_kind, since the distance is used as a shift: 811 gives
// 1, 812 gives 2, 813 gives 4.
constexpr KindSet kind_bit(int kind) { return static_cast<KindSet>(1u << (kind - kFirstWeaponKind)); }
// Sixteen kinds are the most a KindSet can hold. The bit of a seventeenth, 65536, would be cut to
// 0 and match nothing, so the type must widen first.
inline constexpr KindSet kAllKinds = (1u << kWeaponKindCount) - 1;
template <class... K>
constexpr KindSet only(K... kinds) {
  // Needs at least one kind, because a fold over | with no operands does not compile. 811 and 813
  // give 1 | 4 = 5.
  return static_cast<KindSet>((kind_bit(kinds) | ...));
}
template <class... K>
constexpr KindSet all_but(K... kinds) {
  // The complement is taken as an int and sets the high bits too; the mask with kAllKinds clears
  // those that belong to no kind.
  return static_cast<KindSet>(kAllKinds & ~only(kinds...));
}
constexpr bool is_weapon_kind(int type) { return type >= kFirstWeaponKind && type <= kLastWeaponKind; }

enum class HitGroup : uint8_t { RegularEnemy, CoinCarrier, LargeEnemy, StageProp, KingdomFoe, ItemCarrier };

struct HitListRow {
  // Also covers derived types, but only where the reader of the row walks up the parents.
  int number;
  std::string_view name;  // empty where the type has no name of its own
  // Says nothing about the kinds: of the LargeEnemy rows, 328 answers to all of them and 339 to
  // one.
  HitGroup group;
  KindSet kinds;
};

namespace hit_list_detail {
using G = HitGroup;
// Short names that keep each row on one line; the table's lambda is where they are brought into
// scope.
constexpr G R = G::RegularEnemy, C = G::CoinCarrier, L = G::LargeEnemy, P = G::StageProp, K = G::KingdomFoe,
            I = G::ItemCarrier;
constexpr KindSet A = kAllKinds;
}  // namespace hit_list_detail

// Built by a lambda called on the spot, so its using directives do not leak into files that
// include this one.
inline constexpr std::array<HitListRow, 122> kHitList = [] {
  using namespace hit_list_detail;
  using namespace obj;
  // Both sizes must change together when a row is added. Too many rows fail to compile, but too
  // few leave blank rows with number 0 and no kinds.
  return std::array<HitListRow, 122>{{
      {149, "AVIARY", R, A},
      {150, "YELLOWCOBRA", R, A},
      {151, "HEADLESSMONSTER", R, A},
      {155, "SLAVEMONSTER", R, A},
      {157, "BLACKBONE", R, A},
      {158, "BONEATTACKLEFT", R, A},
      {159, "SPOOKY", R, only(WM, WMBLUETHUNDER, WMFIRE, WMBLOODGORE)},  // a coin under 811
      {160, "GRASSNINJA", R, A},
      {161, "GROSS", R, A},
      {162, "DEATHNINJA", R, A},
      {163, "PHANTOMHORSEjump", R, A},
      {164, "BOLA", R, all_but(WMKINISESNBURN)},
      {165, "SKULLGHOST", R, A},
      {166, "VOLOTO", R, A},
      {167, "FIERYGUARD", R, A},
      {168, "PLASMA", R, all_but(WMKINISESNBURN)},
      {169, "ZET", R, all_but(WMKINISESNBURN)},
      {170, "KHAOZ", R, all_but(WMKINISESNBURN)},
      {171, "FIERYDEMON", R, A},
      {172, "DESERTNINJA", R, A},
      {173, "VULTURE", R, all_but(WMKINISESNBURN)},
      {174, "WRAPHEAD", R, A},
      {175, "DESERTGREMLIN", R, A},
      {176, "WANDERER", R, A},
      {177, "MASKOFUR", R, A},
      {178, "MOLAK", R, A},
      {179, "HONORGUARD", R, A},
      {180, "HONORWARRIOR", R, A},
      {181, "DESERTFREAK", R, A},
      {182, "PUMPKINDEMONIO", R, A},
      {183, "SCORPIONBUG", R, A},
      {184, "BIGWRAPSS", R, A},
      {185, "VAMPIERE", R, only(WM, WMBLUETHUNDER, WMFIRE, WMFIRENODELETE, WMBLOODGORE, WMBUBBLEUP)},  // a coin under 811
      {186, "DEMONIO", R, A},
      {187, "DEMONIOTWO", R, A},
      {188, "DRGRIMfire", R, A},
      {189, "PENGUIN", R, A},
      {190, "SOLDIERPENGUIN", R, A},
      {191, "FROSTY", R, A},
      {192, "ICENOMADjump", R, A},
      {193, "ARTICVAMPIREfire", R, A},
      {198, "MERMAID", R, A},
      {199, "DISMAT", R, A},
      {200, "RUNE", R, A},
      {202, "PARADISEBIRD", C, A},
      {203, "MRCRAWLY", R, all_but(WMTELEKINISES, WMBUBBLEUP)},
      {204, "EYESPOOKER", R, A},
      {205, "CREEPER", R, A},
      {206, "GHASTLY", R, A},
      {207, "DEADMOURNER", R, A},
      {210, "HUNGBATZ", R, A},
      {211, "BATZ", R, A},
      {212, "EYEBATZa", R, A},
      {213, "EYEBATZb", R, A},
      {214, "EYEBATZc", R, A},
      {215, "WORSHIPPERL", R, A},
      {216, "BATHEMOTHL", R, A},
      {217, "DEADONE", R, A},
      {218, "BUTCHER", R, A},
      {219, "PRIESTHORSEMAN", R, A},
      {220, "DEATHPHANTOM", R, A},
      {221, "BBITEATTACKL", C, A},
      {222, "BBITEL", C, A},
      {223, "BBITEATTACKR", C, A},
      {224, "BBITER", C, A},
      {225, "HEIGHTBUM", R, A},
      {226, "WOLFY", R, A},
      {227, "GOATZ", R, A},
      {228, "DARKCREEP", R, A},
      {229, "DARKMANHORSE", R, A},
      {230, "DARKSINNER", R, A},
      {231, "DARKSLAYER", R, A},
      {232, "DEADROTT", R, A},
      {233, "POSSESOR", R, A},
      {234, "DARKDRUIDOBJ", R, A},
      {235, "GARKON", R, all_but(WMKINISESNBURN)},
      {236, "DARKERSINNER", R, A},
      {237, "HORSEANDMAN", R, A},
      {238, "DRAGONLEFT", C, A},
      {240, "EMWARRIOR", R, A},
      {241, "EMRIDER", R, A},
      {242, "EMPRIEST", R, A},
      {244, "HELLKNIGHT", R, A},
      {245, "BERSERKER", R, A},
      {246, "GHOSTLEFT", R, A},
      {247, "PIRATEFACE", R, A},
      {248, "THIEFMAN", R, A},
      {251, "ICEEPENGUIN", R, all_but(WMKINISESNBURN)},
      {252, "BLUEGOD", R, A},
      {253, "WARRIORZ", R, A},
      {254, "FUTUROGOD", R, all_but(WMKINISESNBURN)},
      {255, "REDCAPEDGOD", R, A},
      {256, "TREEGODD", R, only(WM)},
      {257, "WINDGOD", R, A},
      {258, "MYSTICLION", R, A},
      {261, "DOVEFLY", C, A},
      {262, "SOLDIERFLY", R, all_but(WMTELEKINISES, WMBUBBLEUP)},
      {263, "SOLDIERFLYTWO", R, A},
      {265, "SNAPPTURTLE", R, only(WM)},
      {266, "SNNAKESSS", R, all_but(WMBLUETHUNDER)},
      {267, "MINNERPENGUIN", R, only(WM, WMNODISAPPEAR, WMBLUETHUNDER, WMFIRE, WMBLOODGORE, WMBUBBLEUP)},
      {268, "LARGEMOONFREAK", R, A},
      {269, "COLDMOONVIKING", R, A},
      {270, "GRIMMIE", R, only(WM, WMNODISAPPEAR)},
      {276, "SNOWFLY", I, A},
      {278, "MANEATER", R, A},
      {279, "GIBBSL", R, all_but(WMKINISESNBURN)},
      {280, "GIBBSR", R, all_but(WMKINISESNBURN)},
      {281, "SNAKES", R, A},
      {282, "REPTILLA", R, A},
      {283, "BONILLA", R, A},
      {328, "", L, A},
      {329, "", L, only(WM, WMBLUETHUNDER)},
      {338, "", L, only(WMFIRENODELETE, WMDISAPPEAR)},
      {339, "", L, only(WMBLUETHUNDER)},
      {706, "ICESPIKE", P, A},
      {725, "OILDEBARREL", P, A},
      {726, "CHEMDBARREL", P, A},
      {727, "TNTBOMB", P, all_but(WMBUBBLEUP)},
      {748, "", P, A},  // the breakable target
      {1788, "KINGDOMFOE", K, only(WMBLOODGORE)},
      {1789, "KINGDOMFOETWO", K, only(WMBLOODGORE)},
  }};
}();

// The row of a listed number, or nullptr.
constexpr const HitListRow* hit_list_row(int number) {
  // Bound by reference so that the returned pointer leads into kHitList, which lasts the whole
  // run, and not to a loop copy. Only the exact number matches: a derived type without its own row
  // gets nullptr.
  for (const HitListRow& r : kHitList)
    if (r.number == number) return &r;
  return nullptr;
}

}  // namespace veldra
