/*
 * One table serves three places in the warrior select: the install loop defines a caption type
 * from each row, the caption's draw handler prints the row's three texts, and the clearer destroys
 * instances by row number. A caption added here is therefore registered, drawn and cleared without
 * further code. It appears on screen only once a row of kPortraitRows names its number.
 */
#pragma once
// The warrior captions: weapon, name and title, drawn exactly as written here
// (trailing blanks, the double blank and the spellings are the game's own).
#include "select/objects.hpp"

namespace veldra::pick {

struct CaptionRow {
  // Key of the row. The lookup returns the first match, so if two rows shared a number, the texts
  // of the second would not be drawn.
  int number;
  // Registered as the type's name and not drawn; NAMECHARLIE, for one, shows GUNNER.
  const char* name;
  const char* weapon;
  const char* warrior;
  const char* title;
};

// The order of the rows carries no meaning, since they are found by number.
inline constexpr CaptionRow kCaptionRows[] = {
    {obj::NAMEMERCILESS, "NAMEMERCILESS", "WEAPON - FIRE OF ETERNITY", "MERCILESS", "Crowned King of Veldra"},
    {obj::NAMEMERK, "NAMEMERK", "WEAPON - EMBERS OF THE FUTURE", "MERK", "Crowned King of Veldra"},
    {obj::NAMEUREK, "NAMEUREK", "WEAPON - THUNDER BOLT", "UREK", "Elder King of Veldra"},
    {obj::NAMEARGUS, "NAMEARGUS", "WEAPON - CURSED HANDAXE", "ARGUS", "The Viking"},
    {obj::NAMECHARLIE, "NAMECHARLIE", "WEAPON - PLASMA SHOCK", "GUNNER", "Veldra' Military Commando"},
    {obj::NAMEJOSHUA, "NAMEJOSHUA", "WEAPON - EXPLOSIVES THROW", "BOMBER", "Veldra' Explosive Combatant"},
    {obj::NAMEDYNAMO, "NAMEDYNAMO", "WEAPON - EGG LAUNCHER", "DYNAMO THE PENGUIN", "A Penguin with a Bad Attitude"},
    {obj::NAMEMEGALUS, "NAMEMEGALUS", "WEAPON - AXE THROW", "MEGALUS THE CHAMPION", "Leader of the Phoenix Brotherhood"},
    {obj::NAMEKEEPER, "NAMEKEEPER", "WEAPON - LEVITATION", "GATE KEEPER", "Keeper to the Gates of the Underworld"},
    {obj::NAMERVNFL, "NAMERVNFL", "WEAPON - FIREBALL", "RAVENFELL", "Dragon Annihilator"},
    {obj::NAMEDIADEM, "NAMEDIADEM", "WEAPON - SPEAR", "DIADEM", "Knight of the Tenth Order of Veldra"},
    {obj::NAMEHHUNTER, "NAMEHHUNTER", "WEAPON - THROWING KNIVES", "HEAD HUNTER", "Mutant Renegade"},
    {obj::NAMEWANGEL, "NAMEWANGEL", "WEAPON - WATER SPHERES", "WATER ANGEL", "Sea Queen Warrior"},
    {obj::NAMESENTRY, "NAMESENTRY", "WEAPON - LASER", "SENTRY", "Messenger of the Future"},
    {obj::NAMEKINGEMERALD, "NAMEKINGEMERALD", "WEAPON - ICE REAPER", "Lord M", "Lord of the Land of the  Enchanted Emeralds"},
    {obj::NAMEELOTE, "NAMEELOTE", "WEAPON - POP CORN", "MR. YEEHAW", "One Crazy Cowboy"},
    {obj::NAMEVINCHI, "NAMEVINCHI", "WEAPON - PIZZA THROW", "DON VINCHI", "Pizza Man"},
    {obj::NAMEAREOS, "NAMEAREOS", "WEAPON - SIREN ", "AREOS", "Beholder of the Phoenix Stone"},
    {obj::NAMEGARGANTUAN, "NAMEGARGANTUAN", "WEAPON - GODHAMMER ", "GARAGANTUAN", "Wielder of the Godhammer"},
    {obj::NAMEGHOSTMAN, "NAMEGHOSTMAN", "WEAPON - GREEN SKULL FIRE", "GHASTLY", "Ghostly Apparition"},
    {obj::NAMEBLOODGORE, "NAMEBLOODGORE", "WEAPON - VAMPIRIC ZOMBIE SPIT ", "BLOODGORE", "Vampiric Shadow"},
    {obj::NAMEJAI, "NAMEJAI", "WEAPON - SWORD DASH", "JAI THE KID NINJA", "Beholder of the Force of Ice"},
    {obj::NAMEKAI, "NAMEKAI", "WEAPON - SWORDSLASH", "KAI", "Beholder of the Force of Fire"},
    {obj::NAMEBLACKSTAR, "NAMEBLACKSTAR", "WEAPON - STARLIGHT", "BLACKSTAR", "Being from the Beyond"},
    {obj::NAMEMAGDALENA, "NAMEMAGDALENA", "WEAPON - OMEGA STAFF", "MAGDALENA", "The Omega Warrior Princess"},
    {obj::NAMEDRACULADRAGON, "NAMEDRACULADRAGON", "WEAPON - DRAGON FIRE", "DRACULA", "The Dragon"},
};

inline constexpr int kCaptionFont = 3;
// Each of the three lines is centred on this x, whatever its length.
inline constexpr double kCaptionCentreX = 320;
// Tops of the weapon, warrior and title lines, 18 apart. caption_draw steps through this and its
// list of texts with one index, so both need three entries.
inline constexpr double kCaptionY[] = {330, 348, 366};

}  // namespace veldra::pick
