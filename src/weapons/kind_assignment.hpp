/*
 * Holds the constant table that pairs weapon types with kinds, and declares the two routines that
 * read it. One goes from a type to its row's kind; the other takes each row and compares it with
 * the kind the registered type really derives from. The kind decides what a hit does, so editing a
 * row changes play: under WMICE most listed enemies become a frozen block, under WMFIRE most leave
 * burnt remains and an explosion. The check walks the rows and not the registry, so a type without
 * a row is not reported there; assigned_kind answers kNoType for it.
 */
#pragma once
// Which weapon kind each weapon type belongs to, with the reason. Every
// weapon that hits through a kind has exactly one row here; the registering
// routines take the kind from this table (a codeless twin takes it through
// its coded twin, and its row must say the same), and a start-up check
// refuses a registered type whose kind differs from its row.
//
// Adding a weapon type: add one row in your block below, in any order.
#include <array>
#include <iosfwd>
#include <string_view>

#include "engine/types.hpp"
#include "weapons/objects.hpp"

namespace veldra {

// A plain aggregate of constants, so the whole table is built at compile time and can be read from
// any installer without regard to start-up order. The text is a view of a string literal, which
// lasts the whole run, so nothing here owns memory.
struct KindAssignment {
  // The key, which must be unique. assigned_kind compares it exactly and does not try parent
  // types, so a twin is not found through the other's row: WEAPONhammerR and WEAPONhammerL each
  // have their own. With two rows for one type the lookup would take the first, and the start-up
  // check reports the second.
  int type;
  // Must lie between WM and WMBUBBLEUP, both included, or the check reports it as no weapon kind.
  // The comparison with the registered type is for equality, so near relations do not pass: a row
  // saying WMFIRE for a type that derives from WMFIRENODELETE is an error.
  int kind;
  // For the reader of the table only: neither the lookup nor the check uses it, and it does not
  // appear in the error lines.
  std::string_view reason;
};

// The size is deduced from the rows, so adding one needs no count changed, unlike the hit list.
// That deduction is also why each row spells out KindAssignment: bare braces would give the
// compiler no type to work from. Order matters only between duplicates, as the lookup runs from
// the top and stops at the first match. For example, assigned_kind(obj::WEAPONhandL) passes the
// rows above it, stops at its own and returns WMICE; a number found in no row runs off the end and
// gives kNoType.
inline constexpr std::array kKindAssignments = {
    // --- thrown weapons ---
    KindAssignment{obj::WEAPONtelekinises, obj::WMTELEKINISES,
                   "the lift kind takes every star away with each hit, so the star is one of its own"},
    KindAssignment{obj::WEAPONgrenaderR, obj::WM, "a grenade that strikes before it bursts kills as the standard kind"},
    KindAssignment{obj::WEAPONgrenaderL, obj::WM, "as the right grenade"},
    KindAssignment{obj::WEAPONeggsploderR, obj::WM, "a bomb: its blast is its own, its touch the standard kind's"},
    KindAssignment{obj::WEAPONeggsploderL, obj::WM, "as the right egg bomb"},
    KindAssignment{obj::WEAPONskullfireL, obj::WMFIRE, "a skull of flame burns what it meets"},
    KindAssignment{obj::WEAPONskullfireR, obj::WMFIRE, "its coded twin's kind"},
    KindAssignment{obj::WEAPONbullet, obj::WMNODISAPPEAR,
                   "a bullet flies through; its own stop at the ghost and big enemies uses it up there"},
    KindAssignment{obj::WEAPONpizzathrow, obj::WM, "a thrown dish kills as the standard kind; no creation sound to inherit"},
    KindAssignment{obj::WEAPONshockerR, obj::WMBLUETHUNDER, "an electric shock strikes as thunder"},
    KindAssignment{obj::WEAPONshockerL, obj::WMBLUETHUNDER, "as the right shock"},
    KindAssignment{obj::WEAPONhammerR, obj::WMBLOODGORE, "a falling hammer crushes"},
    KindAssignment{obj::WEAPONhammerL, obj::WMBLOODGORE, "its coded twin's kind"},
    KindAssignment{obj::WEAPONsfireR, obj::WMFIRE, "a tinted ember burns what it meets"},
    KindAssignment{obj::WEAPONsfireL, obj::WMFIRE, "its coded twin's kind"},
    KindAssignment{obj::WEAPONspitR, obj::WMBLOODGORE, "the blood gore's spit: the gore kind"},
    KindAssignment{obj::WEAPONspitL, obj::WMBLOODGORE, "as the right spit"},
    KindAssignment{obj::WEAPONaxeR, obj::WM, "an axe cuts as the standard kind"},
    KindAssignment{obj::WEAPONaxeL, obj::WM, "as the right axe"},
    KindAssignment{obj::WEAPONharpoonR, obj::WMNODISAPPEAR, "a harpoon runs through what it meets"},
    KindAssignment{obj::WEAPONharpoonL, obj::WMNODISAPPEAR, "as the right harpoon"},
    KindAssignment{obj::WEAPONfireR, obj::WMFIRENODELETE, "a stream of flame burns its way through"},
    KindAssignment{obj::WEAPONfireL, obj::WMFIRENODELETE, "its coded twin's kind"},
    KindAssignment{obj::WEAPONphoenixballR, obj::WM, "the first warrior's throw kills as its slash does: kept as given"},
    KindAssignment{obj::WEAPONphoenixballL, obj::WM, "its coded twin's kind, kept as given"},
    KindAssignment{obj::WEAPONphoenixstarbirdR, obj::WMBUBBLEUP, "the star bird carries its foe away"},
    KindAssignment{obj::WEAPONphoenixstarbirdL, obj::WMBUBBLEUP, "as the right star bird"},
    KindAssignment{obj::WEAPONlazerR, obj::WMDISAPPEAR, "a beam leaves nothing of what it meets"},
    KindAssignment{obj::WEAPONlazerL, obj::WMDISAPPEAR, "its coded twin's kind"},
    KindAssignment{obj::WEAPONboneL, obj::WM, "a thrown bone kills as the standard kind"},
    KindAssignment{obj::WEAPONboneR, obj::WM, "its coded twin's kind"},
    KindAssignment{obj::WEAPONhandR, obj::WMICE, "the water angel's sphere freezes its foe"},
    KindAssignment{obj::WEAPONhandL, obj::WMICE, "its coded twin's kind"},
    // --- weapons without a thrower ---
    KindAssignment{obj::WEAPONwebR, obj::WM, "a web shot kills as the standard kind"},
    KindAssignment{obj::WEAPONsfirealtR, obj::WMFIRE, "the violet ember burns as the orange one does"},
    KindAssignment{obj::WEAPONshieldthrow, obj::WM, "a thrown shield strikes as the standard kind; its stop is its own"},
    KindAssignment{obj::WEAPONstarR, obj::WM, "a throwing star cuts as the standard kind"},
    KindAssignment{obj::WEAPONstarL, obj::WM, "as the right star"},
    KindAssignment{obj::WEAPONthunderR, obj::WMBLUETHUNDER, "a bolt strikes as thunder"},
    KindAssignment{obj::WEAPONtelekinisesburn, obj::WMKINISESNBURN, "the burning star is the burn-up kind's own"},
    KindAssignment{obj::WEAPONrockR, obj::WMBLOODGORE, "a falling rock crushes, as the hammer does"},
    KindAssignment{obj::WEAPONsnakeR, obj::WM, "a thrown snake bites as the standard kind"},
    KindAssignment{obj::WEAPONsnakeL, obj::WM, "as the right snake"},
    KindAssignment{obj::WEAPONbloodyboneR, obj::WMBLOODGORE, "a bloody bone: the gore kind"},
    KindAssignment{obj::WEAPONpopcorn, obj::WMFIRE, "a hot kernel burns what it meets"},
    KindAssignment{obj::WEAPONicehammerR, obj::WMICE, "an ice hammer freezes its foe"},
    KindAssignment{obj::WEAPONvikingaxeR, obj::WM, "an axe cuts as the standard kind"},
    KindAssignment{obj::WEAPONAXETWOR, obj::WM, "an axe cuts as the standard kind, as the thrown axes do"},
    KindAssignment{obj::WEAPONAXETWOL, obj::WM, "as the right axe"},
    KindAssignment{obj::WEAPONproximityR, obj::WM, "a mine: its blast is its own, its touch the standard kind's"},
    KindAssignment{obj::WEAPONdetonateRplayerone, obj::WM, "a bomb: its blast is its own, its touch the standard kind's"},
    KindAssignment{obj::WEAPONdetonateRplayertwo, obj::WM, "as player one's bomb"},
    KindAssignment{obj::WEAPONhatchR, obj::WM, "an egg: its spiders do the work, its touch the standard kind's"},
    KindAssignment{obj::WEAPONhatchL, obj::WM, "as the right egg"},
    KindAssignment{obj::WEAPONspidysR, obj::WMNODISAPPEAR, "a spider bites its way through and walks on"},
    KindAssignment{obj::WEAPONspidysL, obj::WMNODISAPPEAR, "as the right spider"},
    KindAssignment{obj::WEAPONreaperR, obj::WMDISAPPEAR, "a reaper leaves nothing of what it takes"},
    KindAssignment{obj::WEAPONreaperL, obj::WMDISAPPEAR,
                   "as the right reaper; its eight kills of its own take the kind's place for those eight"},
    KindAssignment{obj::WEAPONbloodreaperR, obj::WMBLOODGORE, "the blood reaper tears its foe apart"},
    KindAssignment{obj::WEAPONULTRA, obj::WMFIRENODELETE, "the light beam burns through all it meets and shines on"},
    KindAssignment{obj::WEAPONbonepowder, obj::WMNODISAPPEAR, "the bone dust chokes what it drifts through and drifts on"},
    // --- phoenix powers and their shots ---
    KindAssignment{obj::WEAPONPhoenixup, obj::WMFIRENODELETE,
                   "a phoenix of fire burns what it meets and flies on, as every power's phoenix"},
    KindAssignment{obj::SUPERPOWERphoenixUP, obj::WMFIRENODELETE, "a phoenix of the blast's fan"},
    KindAssignment{obj::SUPERPOWERphoenixDW, obj::WMFIRENODELETE, "a phoenix of the blast's fan"},
    KindAssignment{obj::SUPERPOWERphoenixRUP, obj::WMFIRENODELETE, "a phoenix of the blast's fan"},
    KindAssignment{obj::SUPERPOWERphoenixR, obj::WMFIRENODELETE, "a phoenix of the blast's fan"},
    KindAssignment{obj::SUPERPOWERphoenixRDW, obj::WMFIRENODELETE, "a phoenix of the blast's fan"},
    KindAssignment{obj::SUPERPOWERphoenixLUP, obj::WMFIRENODELETE, "a phoenix of the blast's fan"},
    KindAssignment{obj::SUPERPOWERphoenixL, obj::WMFIRENODELETE, "a phoenix of the blast's fan"},
    KindAssignment{obj::SUPERPOWERphoenixLDW, obj::WMFIRENODELETE, "a phoenix of the blast's fan"},
};

// The row's kind, or kNoType (-1) for a type with no row.
int assigned_kind(int type);

// The start-up rule: a registered type with a row derives from exactly that kind.
void check_kind_assignments(const Registry& types, std::ostream& errors);

}  // namespace veldra
