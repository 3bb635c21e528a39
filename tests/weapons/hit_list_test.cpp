// The hit list and the kinds' tables as data: one row per partner, and each
// kind's table holding exactly the partners the list gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <vector>

#include "../support/shipped_assets.hpp"
#include "weapons/hit_list.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
namespace {

// Cross-checks two sets of data: the hit list, whose rows carry a set of kinds as bits, and the
// kinds' own tables, whose entries pair a partner number with a program. One helper reads the list
// down a single kind by testing that kind's bit in each row, the other gathers the partner numbers
// from that kind's table, and the tests compare the two results as sets. Fixed totals pin the data
// as well, so a row or entry added or removed has to be matched by new totals here. The last test
// alone loads the shipped assets.
std::set<int> column(int kind) {
  std::set<int> listed;
  for (const HitListRow& r : kHitList)
    if (r.kinds & kind_bit(kind)) listed.insert(r.number);
  return listed;
}

std::set<int> table_partners(int kind) {
  std::set<int> partners;
  // A set would silently swallow a repeated partner, so the result of each insert is checked. The
  // failure is not fatal, and the set is still returned for the caller's own comparison.
  for (const KindEntry& e : kind_table(kind)) EXPECT_TRUE(partners.insert(e.partner).second) << e.partner;
  return partners;
}

TEST(WeaponHitList, RowsAreUniqueAscendingAndMostStandInEveryKind) {
  EXPECT_EQ(kHitList.size(), 122u);
  // Sorting by `<` also accepts equal neighbours, so the next check looks for them. It relies on
  // this order, which puts equal numbers side by side.
  EXPECT_TRUE(std::is_sorted(kHitList.begin(), kHitList.end(),
                             [](const HitListRow& a, const HitListRow& b) { return a.number < b.number; }));
  EXPECT_EQ(std::adjacent_find(kHitList.begin(), kHitList.end(),
                               [](const HitListRow& a, const HitListRow& b) { return a.number == b.number; }),
            kHitList.end());
  EXPECT_EQ(std::count_if(kHitList.begin(), kHitList.end(), [](const HitListRow& r) { return r.kinds == kAllKinds; }),
            97);
  // A row with no kinds would appear in no column, so the comparisons with the tables could not
  // notice it.
  for (const HitListRow& r : kHitList) EXPECT_NE(r.kinds, 0) << r.number;
}

struct RowCase {
  int number;
  HitGroup group;
  KindSet kinds;
  // Written by hand apart from `kinds`, so that a slip in building the set shows in its bit count:
  // all eleven kinds but one must give 10.
  int kind_count;
};

TEST(WeaponHitList, GroupsAndColumnsOfTheRowsThatDiffer) {
  using namespace obj;
  const RowCase cases[] = {
      {159, HitGroup::RegularEnemy, only(WM, WMBLUETHUNDER, WMFIRE, WMBLOODGORE), 4},
      {185, HitGroup::RegularEnemy, only(WM, WMBLUETHUNDER, WMFIRE, WMFIRENODELETE, WMBLOODGORE, WMBUBBLEUP), 6},
      {202, HitGroup::CoinCarrier, kAllKinds, 11},
      {256, HitGroup::RegularEnemy, only(WM), 1},
      {265, HitGroup::RegularEnemy, only(WM), 1},
      {270, HitGroup::RegularEnemy, only(WM, WMNODISAPPEAR), 2},
      {276, HitGroup::ItemCarrier, kAllKinds, 11},
      {329, HitGroup::LargeEnemy, only(WM, WMBLUETHUNDER), 2},
      {338, HitGroup::LargeEnemy, only(WMFIRENODELETE, WMDISAPPEAR), 2},
      {727, HitGroup::StageProp, all_but(WMBUBBLEUP), 10},
      {748, HitGroup::StageProp, kAllKinds, 11},
      {1789, HitGroup::KingdomFoe, only(WMBLOODGORE), 1},
  };
  for (const RowCase& c : cases) {
    const HitListRow* r = hit_list_row(c.number);
    // Fatal, because the checks below read through the pointer.
    ASSERT_NE(r, nullptr) << c.number;
    EXPECT_EQ(r->group, c.group) << c.number;
    EXPECT_EQ(r->kinds, c.kinds) << c.number;
    EXPECT_EQ(std::popcount(static_cast<unsigned>(r->kinds)), c.kind_count) << c.number;
  }
  EXPECT_EQ(hit_list_row(707), nullptr) << "a falling spike stands in no table";
}

TEST(WeaponHitList, TheStandardTableIsTheListsStandardColumn) {
  const std::set<int> partners = table_partners(obj::WM);
  EXPECT_EQ(partners.size(), 118u);
  EXPECT_EQ(partners, column(obj::WM));
  // With 122 rows and 118 partners, four rows lack the WM bit; 338 and 1789 are shown without it
  // in the cases above.
  for (int unlisted : {338, 339, 1788, 1789}) EXPECT_FALSE(partners.count(unlisted)) << unlisted;
}

// Each kind's own table is its column of the list, partner for partner.
TEST(WeaponHitList, EachKindsTableIsItsColumn) {
  const struct {
    int kind;
    size_t partners;
  } kinds[] = {
      {obj::WMNODISAPPEAR, 113},
      {obj::WMBLUETHUNDER, 115},
      {obj::WMFIRE, 114},
      {obj::WMFIRENODELETE, 113},
      {obj::WMBLOODGORE, 116},
      {obj::WMICE, 111},
      {obj::WMDISAPPEAR, 112},
      {obj::WMKINISESNBURN, 101},
      {obj::WMTELEKINISES, 109},
      {obj::WMBUBBLEUP, 110},
  };
  for (const auto& k : kinds) {
    const std::set<int> partners = table_partners(k.kind);
    // Equality with the column alone would still hold if the list and the table lost the same
    // partner; the fixed size catches that.
    EXPECT_EQ(partners.size(), k.partners) << k.kind;
    EXPECT_EQ(partners, column(k.kind)) << k.kind;
  }
}

// Partners the eleven tables answer alike share a row signature: the program
// each kind runs for them. With one program for what kinds share, the list
// falls into 37 such rows.
TEST(WeaponHitList, ThePartnersFallIntoThirtySevenRowSignatures) {
  // Programs are compared by address, so two kinds answer a partner alike only when they point at
  // the same program object.
  std::set<std::vector<const Program*>> signatures;
  std::set<const Program*> programs;
  for (const HitListRow& r : kHitList) {
    std::vector<const Program*> row;
    for (int kind = kFirstWeaponKind; kind <= kLastWeaponKind; ++kind) {
      const Program* p = nullptr;
      for (const KindEntry& e : kind_table(kind))
        if (e.partner == r.number) p = e.program;
      // A kind without an entry for the partner contributes null, so which kinds are absent is
      // part of the signature too. Null is kept out of the count of programs.
      row.push_back(p);
      if (p) programs.insert(p);
    }
    signatures.insert(row);
  }
  EXPECT_EQ(signatures.size(), 37u);
  EXPECT_EQ(programs.size(), 43u);
}

// Every kind holds those of the shared four its column gives it.
TEST(WeaponHitList, EveryKindHoldsTheSharedReactionsItsColumnGivesIt) {
  for (int kind = kFirstWeaponKind; kind <= kLastWeaponKind; ++kind) {
    const std::set<int> partners = table_partners(kind);
    const std::set<int> listed = column(kind);
    // Both ranges must be sorted, which std::set provides. This catches a table partner missing
    // from the column; the loop after it also checks the opposite direction, but just for the four
    // shared numbers.
    EXPECT_TRUE(std::includes(listed.begin(), listed.end(), partners.begin(), partners.end())) << kind;
    for (int shared : {706, 726, 727, 276}) EXPECT_EQ(partners.count(shared), listed.count(shared)) << kind << " " << shared;
  }
  // One below WM's number, 811: the lookup gives an empty table here.
  EXPECT_TRUE(kind_table(810).empty());
}

// Where the game already has a listed type, it carries the list's name.
TEST(WeaponHitList, NamesAgreeWithTheGamesTypes) {
  const Registry& types = test::shipped_assets().types;
  // Rows without a name and numbers the game has not registered are skipped, so a listed partner
  // need not exist as a type yet.
  for (const HitListRow& r : kHitList)
    if (!r.name.empty() && types.has(r.number)) {
      EXPECT_EQ(types[r.number].name, r.name) << r.number;
    }
}

}  // namespace
}  // namespace veldra
