/*
 * Holds two constant tables, one row per roster index from 2 to 45, with helpers to read them. The
 * index `pone` joins them: a test takes a span of form rows through `indexes`, then passes a row's
 * `pone` to `throw_of` to get the weapon that form throws. Nothing here runs the game or changes
 * state; the rows are expected values, written out so that a test can compare them with what the
 * world does. A new form needs a row in both tables, because a lookup that misses returns another
 * form's row and raises no error.
 */
#pragma once
// The roster's forms as the tests meet them, indexes 2 to 45: what each form
// is, the marks its slashes leave and the weapon it throws.
#include <optional>
#include <vector>

#include "player/objects.hpp"
#include "roster/objects.hpp"
#include "weapons/objects.hpp"

namespace veldra::test {

// Rows fill these fields by position, so a new field belongs at the end, with a default.
// `still_on_create` has three states: true for indexes 2 to 5, false for 6 to 15 and 45, unset for
// 16 to 44. Testing the optional itself asks only whether a value is present, so a row holding
// false passes that test; read the value separately.
struct FormCase {
  int pone;
  // The form's object number. The slash forms of indexes 30 to 44 are numbered from it, +1 for
  // right and +2 for left: index 30 is 1509, so its slashes are 1510 and 1511.
  int number;
  const char* name;
  // A mark need not identify one form or one side. Index 38 has the same mark on both sides, 42
  // and 43 share a pair, and 22 and 23 share their left mark.
  int mark_r, mark_l;
  // Whether the form's creation sets `still` again as a slash ends; unset where no test pins it.
  std::optional<bool> still_on_create = std::nullopt;
};

// Rows run in index order without gaps, but start at 2, so a row's position is `pone` - 2. Indexes
// 16 to 29 give their numbers as literals in steps of three, from 1467 up to 1506, which leads on
// to 1509 at index 30.
inline const FormCase kRosterForms[] = {
    {2, obj::UREK, "UREK", obj::UREKMARKR, obj::UREKMARKL, true},
    {3, obj::UREKALT, "UREKALT", obj::ALTUREKMARKR, obj::ALTUREKMARKL, true},
    {4, obj::ARGUS, "ARGUS", obj::ARGUSMARKR, obj::ARGUSMARKL, true},
    {5, obj::ARGUSALT, "ARGUSALT", obj::ALTARGUSMARKR, obj::ALTARGUSMARKL, true},
    {6, obj::BLOODGORE, "BLOODGORE", obj::BGOREMARKR, obj::BGOREMARKL, false},
    {7, obj::BLOODGOREALT, "BLOODGOREALT", obj::ALTBGOREMARKR, obj::ALTBGOREMARKL, false},
    {8, obj::JOSHUA, "JOSHUA", obj::JOSHUAMARKR, obj::JOSHUAMARKL, false},
    {9, obj::JOSHUAALT, "JOSHUAALT", obj::ALTJOSHUAMARKR, obj::ALTJOSHUAMARKL, false},
    {10, obj::MEGALUS, "MEGALUS", obj::MEGALUSMARKR, obj::MEGALUSMARKL, false},
    {11, obj::MEGALUSALT, "MEGALUSALT", obj::ALTMEGALUSMARKR, obj::ALTMEGALUSMARKL, false},
    {12, obj::DYNAMO, "DYNAMO", obj::DYNAMOMARKR, obj::DYNAMOMARKL, false},
    {13, obj::DYNAMOALT, "DYNAMOALT", obj::ALTDYNAMOMARKR, obj::ALTDYNAMOMARKL, false},
    {14, obj::KEEPER, "KEEPER", obj::KEEPERMARKR, obj::KEEPERMARKL, false},
    {15, obj::KEEPERALT, "KEEPERALT", obj::ALTKEEPERMARKR, obj::ALTKEEPERMARKL, false},
    {16, 1467, "RAVENFELL", obj::RAVENFELMARKR, obj::RAVENFELLMARKL},
    {17, 1470, "RAVENFELLALT", obj::RAVENFELLALTMARKR, obj::RAVENFELLALTMARKL},
    {18, 1473, "HEADHUNTER", obj::HHUNTERMARKR, obj::HHUNTERMARKL},
    {19, 1476, "HEADHUNTERALT", obj::HEADHUNTERALTMARKERR, obj::HEADHUNTERALTMARKERL},
    {20, 1479, "WATERANGEL", obj::WANGELMARKR, obj::WANGELMARKL},
    {21, 1482, "WATERANGELALT", obj::WANGELALTMARKR, obj::WANGELALTMARKL},
    {22, 1485, "SENTRY", obj::SENTRYSWORDMARKERR, obj::SENTRYALTMARKERL},
    {23, 1488, "SENTRYALT", obj::SENTRYALTMARKERR, obj::SENTRYALTMARKERL},
    {24, 1491, "EMERALDKING", obj::EMERALDKINGMARKR, obj::EMERALDKINGMARKL},
    {25, 1494, "EMERALDALTKING", obj::EMERALDKINGALTMARKR, obj::EMERALDKINGALTMARKL},
    {26, 1497, "SENORELOTE", obj::SELOTEMARKR, obj::SELOTEMARKL},
    {27, 1500, "SENORELOTEALT", obj::SELOTEALTMARKR, obj::SELOTEALTMARKL},
    {28, 1503, "DONVINCHI", obj::VINCHIMARKR, obj::VINCHIMARKL},
    {29, 1506, "DONVINCHIALT", obj::VINCHIALTMARKR, obj::VINCHIALTMARKL},
    {30, obj::AREOS, "AREOS", obj::CRONINMARKR, obj::CRONINMARKL},
    {31, obj::AREOSALT, "AREOSALT", obj::CRONINALTMARKR, obj::CRONINALTMARKL},
    {32, obj::GHOSTMAN, "GHOSTMAN", obj::GHOSTMANMARKR, obj::GHOSTMANMARKL},
    {33, obj::GHOSTMANALT, "GHOSTMANALT", obj::GHOSTMANALTMARKR, obj::GHOSTMANALTMARKL},
    {34, obj::GARGANTUAN, "GARGANTUAN", obj::GARGANTUANMARKR, obj::GARGANTUANMARKL},
    {35, obj::GARGANTUANALT, "GARGANTUANALT", obj::GARGANTUANALTMARKR, obj::GARGANTUANALTMARKL},
    {36, obj::DIADEM, "DIADEM", obj::DIADEMMARKR, obj::DIADEMMARKL},
    {37, obj::DIADEMALT, "DIADEMALT", obj::DIADEMALTMARKR, obj::DIADEMALTMARKL},
    {38, obj::BLACKSTAR, "BLACKSTAR", obj::BLACKSTARMARKR, obj::BLACKSTARMARKR},
    {39, obj::BLACKSTARALT, "BLACKSTARALT", obj::BLACKSTARALTMARKR, obj::BLACKSTARALTMARKL},
    {40, obj::MAGDELYN, "MAGDELYN", obj::MAGDELYNMARKR, obj::MAGDELYNMARKL},
    {41, obj::MAGDELYNALT, "MAGDELYNALT", obj::MAGDELYNMARKALTR, obj::MAGDELYNMARKALTL},
    {42, obj::CHARLIE, "CHARLIE", obj::CHARLIEHAMMERMARKER, obj::CHARLIEHAMMERMARLERL},
    {43, obj::CHARLIEALT, "CHARLIEALT", obj::CHARLIEHAMMERMARKER, obj::CHARLIEHAMMERMARLERL},
    {44, obj::DRACULADRAGON, "DRACULADRAGON", obj::DRACULAALTMARK, obj::DRACULAALTMARKL},
    {45, obj::MERK, "MERK", obj::MERCMARKR, obj::MERCMARKL, false},
};

// The trailing defaults describe the usual flat throw, so a row states only what differs, up to
// the last field it needs. Index 6 adds just 40 and keeps directions 0 and 180; a row that pins a
// sound must spell out speed and both directions first.
struct ThrowCase {
  int pone;
  // Both sides can name one type, as at index 13 or 38. Counting objects of that type then can't
  // tell a right throw from a left one; only the direction of flight can.
  int right, left;
  // Added to the warrior's y, which grows downward, so a negative value starts the weapon above
  // the feet: with y at 300, -34 gives 266.
  double dy;  // the height the weapon starts at, from the feet
  // Directions are in degrees, and the left one mirrors the right. Index 12 uses 15 and 165, so
  // its speed of 30 gives about 29 horizontally, positive to the right and negative to the left.
  double speed = 30, dir_r = 0, dir_l = 180;
  // Null for indexes 2 to 15 and 30 to 45, so test the pointer before comparing or building a
  // string from it.
  const char* sound = nullptr;  // heard as the weapon is made, where a test pins it
};

// Kept in the same index order as the forms, one row for each, so every `pone` in the forms table
// finds its own throw here.
inline const ThrowCase kRosterThrows[] = {
    {2, obj::WEAPONshockerR, obj::WEAPONshockerL, -34},
    {3, obj::WEAPONshockerR, obj::WEAPONshockerL, -34},
    {4, obj::WEAPONaxeR, obj::WEAPONaxeL, -10},
    {5, obj::WEAPONaxeR, obj::WEAPONaxeL, -10},
    {6, obj::WEAPONspitR, obj::WEAPONspitL, -30, 40},
    {7, obj::WEAPONspitR, obj::WEAPONspitL, -30},
    {8, obj::WEAPONgrenaderR, obj::WEAPONgrenaderL, -20},
    {9, obj::WEAPONgrenaderR, obj::WEAPONgrenaderL, -20},
    {10, obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, -20},
    {11, obj::WEAPONshockerR, obj::WEAPONshockerL, -30},
    {12, obj::WEAPONeggsploderR, obj::WEAPONeggsploderL, -20, 30, 15, 165},
    {13, obj::WEAPONbullet, obj::WEAPONbullet, -26},
    {14, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -20},
    {15, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -20},
    {16, obj::WEAPONfireR, obj::WEAPONfireL, -26, 30, 0, 180, "EMBERS"},
    {17, obj::WEAPONfireR, obj::WEAPONfireL, -20, 30, 0, 180, "EMBERS"},
    {18, obj::WEAPONboneR, obj::WEAPONboneL, -40, 30, 0, 180, "ARROW"},
    {19, obj::WEAPONbullet, obj::WEAPONbullet, -17, 30, 0, 180, "EXPLOSIVES"},
    {20, obj::WEAPONhandR, obj::WEAPONhandL, -20, 30, 0, 180, ""},
    {21, obj::WEAPONhandR, obj::WEAPONhandL, -20, 30, 0, 180, ""},
    {22, obj::WEAPONlazerR, obj::WEAPONlazerL, -37, 30, 0, 180, "LAZER"},
    {23, obj::WEAPONlazerR, obj::WEAPONlazerL, -37, 30, 0, 180, "LAZER"},
    {24, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30, 30, 0, 180, "SPLASH"},
    {25, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30, 30, 0, 180, "SPLASH"},
    {26, obj::WEAPONbullet, obj::WEAPONbullet, -24, 30, 0, 180, "EXPLOSIVES"},
    {27, obj::WEAPONbullet, obj::WEAPONbullet, -30, 30, 0, 180, "EXPLOSIVES"},
    {28, obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, -30, 30, 0, 180, ""},
    {29, obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, -30, 30, 0, 180, ""},
    {30, obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, -30},
    {31, obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, -30},
    {32, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30},
    {33, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30},
    {34, obj::WEAPONhammerR, obj::WEAPONhammerL, -30},
    {35, obj::WEAPONharpoonR, obj::WEAPONharpoonL, -25},
    {36, obj::WEAPONharpoonR, obj::WEAPONharpoonL, -24},
    {37, obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, -30},
    {38, obj::WEAPONtelekinises, obj::WEAPONtelekinises, -30},
    {39, obj::WEAPONtelekinises, obj::WEAPONtelekinises, -30},
    {40, obj::WEAPONharpoonR, obj::WEAPONharpoonL, -30},
    {41, obj::WEAPONharpoonR, obj::WEAPONharpoonL, -30},
    {42, obj::WEAPONbullet, obj::WEAPONbullet, -25},
    {43, obj::WEAPONbullet, obj::WEAPONbullet, -25},
    {44, obj::WEAPONskullfireR, obj::WEAPONskullfireL, -25},
    {45, obj::WEAPONsfireR, obj::WEAPONsfireL, -20},
};

// The throw of index `pone`; the first row (which a caller checks against) where there is none.
inline const ThrowCase& throw_of(int pone) {
  // Searches by `pone`, not by position, so the table's starting index doesn't matter. The
  // reference returned points into the table itself and stays valid for the whole run.
  for (const ThrowCase& c : kRosterThrows)
    if (c.pone == pone) return c;
  // A miss gives index 2's row: `throw_of(46).pone` is 2, and comparing that with the index asked
  // for is how a caller notices.
  return kRosterThrows[0];
}

// The cases of the indexes first to last, both included.
template <class Case, size_t N>
std::vector<Case> indexes(const Case (&cases)[N], int first, int last) {
  // Holds copies, so the result doesn't depend on the source table. Any row type with a `pone`
  // member works, and the array's length is deduced from the argument.
  std::vector<Case> picked;
  // Keeps table order: 30 to 44 on the forms picks 15 rows, starting with AREOS.
  for (const Case& c : cases)
    if (c.pone >= first && c.pone <= last) picked.push_back(c);
  // Empty when no row falls in the range, or when `first` is greater than `last`. A test that only
  // loops over the result would then pass without checking anything.
  return picked;
}

}  // namespace veldra::test
