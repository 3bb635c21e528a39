/*
 * Holds two compile-time tables that install_roster_c reads from front to back, one define call to
 * a row. The slash table ties a form, by object number, to the warrior it returns to and the mark
 * it creates; the mark table supplies the definitions of those marks. Its 30 slash rows are 15
 * warriors with a right and a left form each, yet 27 mark rows cover them: BLACKSTARMARKR serves
 * two slashes and CHARLIE's costumes use one pair twice, which saves 1 + 2 rows. A new slash that
 * names a new mark therefore needs a row in both tables.
 */
#pragma once
// Roster C's slash forms and their marks. A slash form is the first
// warrior's slash of its side with its own number, sprite, mark and warrior.
// Marks are shared where the forms share them: BLACKSTAR's left slash makes
// the right mark, and CHARLIE's two costumes make one pair between them. The
// marks are members of the standard weapon kind and carry the slash's blow.
#include <array>

#include "roster/objects.hpp"
#include "roster/slash_rows.hpp"

namespace veldra {

// Rows go in pairs, right (side 1) before left (side -1). Fields are filled by position, so two
// swapped ints, such as warrior and mark, would still compile. roster_warrior sets slash_r and
// slash_l to the warrior's number +1 and +2, so AREOSSLASHR has to equal AREOS + 1 and AREOSSLASHL
// AREOS + 2 for the warrior to reach its forms. The parent field is left out and takes its
// default, PLAYERDUMMY. New rows need a larger array size: too many rows fail to compile, while a
// size set too high leaves rows with number 0 at the end.
inline constexpr std::array<SlashRow, 30> kRosterCSlashes = {{
    {obj::AREOSSLASHR, "AREOSSLASHR", "areosslashR", obj::AREOS, 1, obj::CRONINMARKR},
    {obj::AREOSSLASHL, "AREOSSLASHL", "areosslashL", obj::AREOS, -1, obj::CRONINMARKL},
    {obj::AREOSALTSLASHR, "AREOSALTSLASHR", "areosaltslashR", obj::AREOSALT, 1, obj::CRONINALTMARKR},
    {obj::AREOSALTSLASHL, "AREOSALTSLASHL", "areosaltslashL", obj::AREOSALT, -1, obj::CRONINALTMARKL},
    {obj::GHOSTMANSLASHR, "GHOSTMANSLASHR", "ghostmanslashR", obj::GHOSTMAN, 1, obj::GHOSTMANMARKR},
    {obj::GHOSTMANSLASHL, "GHOSTMANSLASHL", "ghostmanslashL", obj::GHOSTMAN, -1, obj::GHOSTMANMARKL},
    {obj::GHOSTMANALTSLASHR, "GHOSTMANALTSLASHR", "ghostmanaltslashR", obj::GHOSTMANALT, 1, obj::GHOSTMANALTMARKR},
    {obj::GHOSTMANALTSLASHL, "GHOSTMANALTSLASHL", "ghostmanaltslashL", obj::GHOSTMANALT, -1, obj::GHOSTMANALTMARKL},
    {obj::GARGANTUANSLASHR, "GARGANTUANSLASHR", "gargantuanslashR", obj::GARGANTUAN, 1, obj::GARGANTUANMARKR},
    {obj::GARGANTUANSLASHL, "GARGANTUANSLASHL", "gargantuanslashL", obj::GARGANTUAN, -1, obj::GARGANTUANMARKL},
    {obj::GARGANTUANALTSLASHR, "GARGANTUANALTSLASHR", "gargantuanaltslashR", obj::GARGANTUANALT, 1,
     obj::GARGANTUANALTMARKR},
    {obj::GARGANTUANALTSLASHL, "GARGANTUANALTSLASHL", "gargantuanaltslashL", obj::GARGANTUANALT, -1,
     obj::GARGANTUANALTMARKL},
    {obj::DIADEMSLASHR, "DIADEMSLASHR", "diademslashR", obj::DIADEM, 1, obj::DIADEMMARKR},
    {obj::DIADEMSLASHL, "DIADEMSLASHL", "diademslashL", obj::DIADEM, -1, obj::DIADEMMARKL},
    {obj::DIADEMALTSLASHR, "DIADEMALTSLASHR", "diademaltslashR", obj::DIADEMALT, 1, obj::DIADEMALTMARKR},
    {obj::DIADEMALTSLASHL, "DIADEMALTSLASHL", "diademaltslashL", obj::DIADEMALT, -1, obj::DIADEMALTMARKL},
    {obj::BLACKSTARSLASHR, "BLACKSTARSLASHR", "blackstarslashR", obj::BLACKSTAR, 1, obj::BLACKSTARMARKR},
    {obj::BLACKSTARSLASHL, "BLACKSTARSLASHL", "blackstarslashL", obj::BLACKSTAR, -1, obj::BLACKSTARMARKR},
    {obj::BLACKSTARSLASHALTR, "BLACKSTARSLASHALTR", "blackstarslashaltR", obj::BLACKSTARALT, 1,
     obj::BLACKSTARALTMARKR},
    {obj::BLACKSTARSLASHALTL, "BLACKSTARSLASHALTL", "blackstarslashaltL", obj::BLACKSTARALT, -1,
     obj::BLACKSTARALTMARKL},
    {obj::MAGDELYNSLASHR, "MAGDELYNSLASHR", "magdelynslashR", obj::MAGDELYN, 1, obj::MAGDELYNMARKR},
    {obj::MAGDELYNSLASHL, "MAGDELYNSLASHL", "magdelynslashL", obj::MAGDELYN, -1, obj::MAGDELYNMARKL},
    {obj::MAGDELYNSLASHALTR, "MAGDELYNSLASHALTR", "magdelynslashaltR", obj::MAGDELYNALT, 1, obj::MAGDELYNMARKALTR},
    {obj::MAGDELYNSLASHALTL, "MAGDELYNSLASHALTL", "magdelynslashaltL", obj::MAGDELYNALT, -1, obj::MAGDELYNMARKALTL},
    {obj::CHARLIESLASHR, "CHARLIESLASHR", "charlieslashR", obj::CHARLIE, 1, obj::CHARLIEHAMMERMARKER},
    {obj::CHARLIESLASHL, "CHARLIESLASHL", "charlieslashL", obj::CHARLIE, -1, obj::CHARLIEHAMMERMARLERL},
    {obj::CHARLIEALTSLASHR, "CHARLIEALTSLASHR", "charliealtslashR", obj::CHARLIEALT, 1, obj::CHARLIEHAMMERMARKER},
    {obj::CHARLIEALTSLASHL, "CHARLIEALTSLASHL", "charliealtslashL", obj::CHARLIEALT, -1, obj::CHARLIEHAMMERMARLERL},
    {obj::DRACULASLASHR, "DRACULASLASHR", "draculaslashR", obj::DRACULADRAGON, 1, obj::DRACULAALTMARK},
    {obj::DRACULASLASHL, "DRACULASLASHL", "draculaslashL", obj::DRACULADRAGON, -1, obj::DRACULAALTMARKL},
}};

// Each mark once, however many slash forms make it.
inline constexpr std::array<MarkRow, 27> kRosterCMarks = {{
    {obj::CRONINMARKR, "CRONINMARKR", "croninmarkR", WM},
    {obj::CRONINMARKL, "CRONINMARKL", "croninmarkL", WM},
    {obj::CRONINALTMARKR, "CRONINALTMARKR", "croninaltmarkR", WM},
    {obj::CRONINALTMARKL, "CRONINALTMARKL", "croninaltmarkL", WM},
    {obj::GHOSTMANMARKR, "GHOSTMANMARKR", "ghostmanmarkR", WM},
    {obj::GHOSTMANMARKL, "GHOSTMANMARKL", "ghostmanmarkL", WM},
    {obj::GHOSTMANALTMARKR, "GHOSTMANALTMARKR", "ghostmanaltmarkR", WM},
    {obj::GHOSTMANALTMARKL, "GHOSTMANALTMARKL", "ghostmanaltmarkL", WM},
    {obj::GARGANTUANMARKR, "GARGANTUANMARKR", "gargantuanmarkR", WM},
    {obj::GARGANTUANMARKL, "GARGANTUANMARKL", "gargantuanmarkL", WM},
    {obj::GARGANTUANALTMARKR, "GARGANTUANALTMARKR", "gargantuanaltmarkR", WM},
    {obj::GARGANTUANALTMARKL, "GARGANTUANALTMARKL", "gargantuanaltmarkL", WM},
    {obj::DIADEMMARKR, "DIADEMMARKR", "diademmarkR", WM},
    {obj::DIADEMMARKL, "DIADEMMARKL", "diademmarkL", WM},
    {obj::DIADEMALTMARKR, "DIADEMALTMARKR", "diademaltmarkR", WM},
    {obj::DIADEMALTMARKL, "DIADEMALTMARKL", "diademaltmarkL", WM},
    {obj::BLACKSTARMARKR, "BLACKSTARMARKR", "blackstarmarkR", WM},
    {obj::BLACKSTARALTMARKR, "BLACKSTARALTMARKR", "blackstaraltmarkR", WM},
    {obj::BLACKSTARALTMARKL, "BLACKSTARALTMARKL", "blackstaraltmarkL", WM},
    {obj::MAGDELYNMARKR, "MAGDELYNMARKR", "magdelynmarkR", WM},
    {obj::MAGDELYNMARKL, "MAGDELYNMARKL", "magdelynmarkL", WM},
    {obj::MAGDELYNMARKALTR, "MAGDELYNMARKALTR", "magdelynmarkaltR", WM},
    {obj::MAGDELYNMARKALTL, "MAGDELYNMARKALTL", "magdelynmarkaltL", WM},
    {obj::CHARLIEHAMMERMARKER, "CHARLIEHAMMERMARKER", "charliehammermarker", WM},
    {obj::CHARLIEHAMMERMARLERL, "CHARLIEHAMMERMARLERL", "charliehammermarlerL", WM},
    {obj::DRACULAALTMARK, "DRACULAALTMARK", "draculaaltmark", WM},
    {obj::DRACULAALTMARKL, "DRACULAALTMARKL", "draculaaltmarkL", WM},
}};

}  // namespace veldra
