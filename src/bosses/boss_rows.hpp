/*
 * Gives the fight pattern its numbers: constants, one per boss, and a creeper() builder are
 * gathered into kBossRows, which find_row searches by object number. The fields of a row depend on
 * each other. On a standard row hitme starts at 1 and the weapon alarm gives back 1; on an
 * inverted row both are 0, because there 0 is the value open to weapons. `start` is the number of
 * counted hits down to 0, and one more meeting runs the death. Fields of a form the row does not
 * choose go unread, such as marker_speed without Markers::Set.
 */
#pragma once
// Every boss of the game as a row of the fight pattern: counter, start
// value, kinds, restore alarms, hit sound, killing weapon, contact rule,
// rewards, controller, growl, death end, markers, landings and floor-follow.
// A boss whose reward or controller is chosen at its death (by
// `global.igotgods`) lists its usual choice and decides in its death hook.
#include <array>

#include "bosses/boss_row.hpp"
#include "bosses/objects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra::boss {

namespace rows {

using enum SoundAt;
using enum KillingWeapon;
using enum Contact;
using enum Growl;
using enum DeathEnd;
using enum Markers;
using S = GameState;

// Three unused places: register_boss skips a 0, so a row with this value gets no landing handler
// from the pattern.
inline constexpr std::array<int, 3> kNoFloors{0, 0, 0};
// Fills the places not given with 0, the mark for unused: on(obj::BOSSFLOOR) gives {BOSSFLOOR, 0,
// 0}. A fourth floor kind would need a larger array in BossRow as well.
constexpr std::array<int, 3> on(int a, int b = 0, int c = 0) { return {a, b, c}; }

// The model boss; the others are written out in full so that each row reads
// on its own.
inline constexpr BossRow kOgre{
    .number = obj::OGRETITAN, .name = "OGRETITAN", .sprite = "titanL",
    .counter = &S::ogrekill, .start = 10, .hitme_start = 1,
    .kinds_handled = kAllKinds, .inverted = false, .weapon_alarm = 2, .weapon_restores = 1,
    .hit_sound = "ZOMBIEONE", .sound_at = AfterFall, .killing_weapon = Destroyed, .blood = true, .kills_below_zero = false,
    .contact = Standard, .contact_alarm = 2, .contact_restores = true,
    .rewards = {&S::toforestone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = Removed,
    .markers = Set, .marker_speed = 6, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = kNoFloors, .floor_follow = true};

// Twenty counted hits bring it to 0 and the next touch runs the death; a weapon that does so is
// not used up, by FliesOn. Weapon hits restore through alarm 0 and contacts through alarm 2, and
// both give back 1. Markers negate whatever horizontal speed it has, so 5 becomes -5; the 0 in
// marker_speed is not read and does not stop it.
inline constexpr BossRow kHorde{
    .number = obj::HORDEBOSS, .name = "HORDEBOSS", .sprite = "HordeWalkR",
    .counter = &S::hordekill, .start = 20, .hitme_start = 1,
    .kinds_handled = kAllKinds, .inverted = false, .weapon_alarm = 0, .weapon_restores = 1,
    .hit_sound = "ZOMBIETWO", .sound_at = AfterFall, .killing_weapon = FliesOn, .blood = true, .kills_below_zero = false,
    .contact = Standard, .contact_alarm = 2, .contact_restores = true,
    .rewards = {&S::todarkwatersone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = Removed,
    .markers = Reverse, .marker_speed = 0, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = on(obj::MAINFLOORSOLID), .floor_follow = true};

// Open to weapons while hitme is 0. A counted hit sets 1, and alarm 1 puts 0 back 12 steps later.
// Stomps and side hurts work the other way round: they need 1, set 0, and alarm 2 gives 1 back.
// The two alarms must therefore keep different numbers: on a shared one pattern_alarm would take
// the weapon branch and 1 would not come back. Leaving out 819 and 821 clears bits 8 and 10 of the
// kind set, 2047 - 256 - 1024 = 767, so the pattern adds no weapon handler for those two kinds.
inline constexpr BossRow kDungeonBeast{
    .number = obj::DUNGEONBOSS, .name = "DUNGEONBOSS", .sprite = "deathR",
    .counter = &S::dungeonbosskill, .start = 15, .hitme_start = 0,
    .kinds_handled = without(without(kAllKinds, 819), 821), .inverted = true, .weapon_alarm = 1, .weapon_restores = 0,
    .hit_sound = "ZOMBIEONE", .sound_at = AfterFall, .killing_weapon = Destroyed, .blood = true, .kills_below_zero = false,
    .contact = Standard, .contact_alarm = 2, .contact_restores = true,
    .rewards = {&S::todungeonthree, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = Removed,
    .markers = Set, .marker_speed = 12, .marker_sprite_right = "deathR", .marker_sprite_left = "deathL",
    .landing_floors = on(obj::MAINFLOORSOLID, obj::BEASTFLOOR), .floor_follow = true};

// Flags and controller chosen by `global.igotgods` at its death.
inline constexpr BossRow kManOfBlueFire{
    .number = obj::MANOBLUEBOSS, .name = "MANOBLUEBOSS", .sprite = "manoblueR",
    .counter = &S::manobluekill, .start = 10, .hitme_start = 1,
    .kinds_handled = kAllKinds, .inverted = false, .weapon_alarm = 2, .weapon_restores = 1,
    .hit_sound = "ROBOBIG", .sound_at = AfterFall, .killing_weapon = FliesOn, .blood = true, .kills_below_zero = false,
    .contact = Standard, .contact_alarm = 2, .contact_restores = true,
    .rewards = {&S::togodsone, nullptr}, .controller = obj::MANBLUEFIREDEADQUEU, .growl = Always, .death_end = Removed,
    .markers = Reverse, .marker_speed = 0, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = on(obj::BOSSFLOOR), .floor_follow = true};

// Flag chosen by `global.igotgods` at its death (gods, else fiery). The
// player's stomps on object 322 can push its counter below 0: it is armed
// there as at 0, by weapon and by touch, so it can always be beaten.
inline constexpr BossRow kFrostKing{
    .number = obj::FROSTKING, .name = "FROSTKING", .sprite = "kingfrostL",
    .counter = &S::frostkill, .start = 12, .hitme_start = 1,
    .kinds_handled = kAllKinds, .inverted = false, .weapon_alarm = 0, .weapon_restores = 1,
    .hit_sound = "ZOMBIETWO", .sound_at = AfterFall, .killing_weapon = FliesOn, .blood = true, .kills_below_zero = true,
    .contact = Standard, .contact_alarm = 2, .contact_restores = true,
    .rewards = {&S::tofieryone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = Removed,
    .markers = Set, .marker_speed = 12, .marker_sprite_right = "kingfrostR", .marker_sprite_left = "kingfrostL",
    .landing_floors = on(obj::MAINFLOORSOLID, obj::SHATTERFLOOR), .floor_follow = true};

// Lands on its ledge by a rule of its own; never falls, so no floor-follow.
inline constexpr BossRow kBlindIceMan{
    .number = obj::BLINDICEMAN, .name = "BLINDICEMAN", .sprite = "wiseicemanR",
    .counter = &S::bumkill, .start = 15, .hitme_start = 0,
    .kinds_handled = kAllKinds, .inverted = true, .weapon_alarm = 0, .weapon_restores = 0,
    .hit_sound = "BLAHDEATH", .sound_at = AfterFall, .killing_weapon = Destroyed, .blood = true, .kills_below_zero = false,
    .contact = Standard, .contact_alarm = 2, .contact_restores = true,
    .rewards = {&S::toemeraldone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = Removed,
    .markers = Set, .marker_speed = 6, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = on(obj::ICEMANFLOOR), .floor_follow = false};

// Its contact handler sets alarm 2, its volley: the pattern leaves that alarm to it.
inline constexpr BossRow kAncientTribesman{
    .number = obj::ANCIENTEMPEROR, .name = "ANCIENTEMPEROR", .sprite = "orospointR",
    .counter = &S::emperorbosskill, .start = 15, .hitme_start = 0,
    .kinds_handled = without(kAllKinds, 821), .inverted = true, .weapon_alarm = 0, .weapon_restores = 0,
    .hit_sound = "ZOMBIETWO", .sound_at = AfterFall, .killing_weapon = Destroyed, .blood = true, .kills_below_zero = false,
    .contact = Standard, .contact_alarm = 2, .contact_restores = false,
    .rewards = {&S::tojungleone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = InactiveOnWeaponDeath,
    .markers = Set, .marker_speed = 12, .marker_sprite_right = "orospointR", .marker_sprite_left = "orospointL",
    .landing_floors = kNoFloors, .floor_follow = true};

// Its contact handler sets alarm 2, which has no handler.
inline constexpr BossRow kDarkwaterSerpent{
    .number = obj::SERPENTDARKWATERS, .name = "SERPENTDARKWATERS", .sprite = "serpentdarkwaters",
    .counter = &S::serpentkill, .start = 20, .hitme_start = 0,
    .kinds_handled = kAllKinds, .inverted = true, .weapon_alarm = 0, .weapon_restores = 0,
    .hit_sound = nullptr, .sound_at = AfterFall, .killing_weapon = Destroyed, .blood = true, .kills_below_zero = false,
    .contact = SideHurtOnly, .contact_alarm = 2, .contact_restores = false,
    .rewards = {&S::tocoldmoonone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = Removed,
    .markers = Reverse, .marker_speed = 0, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = on(obj::MAINFLOORSOLID, obj::SHATTERFLOOR), .floor_follow = true};

// The one row with BeforeFall: its hit sound is started before the counter drops, where the others
// play it after. Eight counted hits reach 0. How it dies then decides what is left: a weapon blow
// leaves the instance in the world, inactive, while a touch of the player body destroys it. Code
// that looks for this boss after its death has to allow for both. With Markers::None the pattern
// adds no marker handlers.
inline constexpr BossRow kWindGod{
    .number = obj::WINDGODBOSS, .name = "WINDGODBOSS", .sprite = "windgodattackR",
    .counter = &S::windgodkill, .start = 8, .hitme_start = 1,
    .kinds_handled = kAllKinds, .inverted = false, .weapon_alarm = 0, .weapon_restores = 1,
    .hit_sound = "DEADLILONE", .sound_at = BeforeFall, .killing_weapon = Destroyed, .blood = true, .kills_below_zero = false,
    .contact = Standard, .contact_alarm = 2, .contact_restores = true,
    .rewards = {&S::tosandtombone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = InactiveOnWeaponDeath,
    .markers = None, .marker_speed = 0, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = on(obj::BOSSFLOOR), .floor_follow = true};

// Contacts restore through alarm 3 here, so the pattern puts no restore on alarm 2 and a hook
// there has it to itself. NotOnWeaponDeath makes the growl depend on the blow: a death by touch
// creates RANDOMGROWL, a death by weapon does not. The markers set the speed to 14 to either side,
// and as both sprites are nullptr the turn leaves the sprite as it is.
inline constexpr BossRow kSeaKing{
    .number = obj::DEO, .name = "DEO", .sprite = "kingofseasL",
    .counter = &S::takarkill, .start = 10, .hitme_start = 1,
    .kinds_handled = kAllKinds, .inverted = false, .weapon_alarm = 0, .weapon_restores = 1,
    .hit_sound = "EVILLAUGH", .sound_at = AfterFall, .killing_weapon = Destroyed, .blood = true, .kills_below_zero = false,
    .contact = Standard, .contact_alarm = 3, .contact_restores = true,
    .rewards = {&S::toriverone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = NotOnWeaponDeath, .death_end = Removed,
    .markers = Set, .marker_speed = 14, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = kNoFloors, .floor_follow = true};

// The player body counts as a weapon that is not used up: a touch while hitme is 1 takes 1 off the
// counter, with no bounce and no hurt from the pattern. Touches and weapons share the one count,
// so six weapon hits and four touches bring 10 to 0, and the next meeting of either sort kills.
// After a counted touch hitme is 0, so a lasting touch counts again only once alarm 0 has run. No
// reward flag is set by the row, but the controller is still created.
inline constexpr BossRow kSeaBeast{
    .number = obj::SEABEAST, .name = "SEABEAST", .sprite = "seabeast",
    .counter = &S::seabeastkill, .start = 10, .hitme_start = 1,
    .kinds_handled = kAllKinds, .inverted = false, .weapon_alarm = 0, .weapon_restores = 1,
    .hit_sound = "ZOMBIETWO", .sound_at = AfterFall, .killing_weapon = FliesOn, .blood = true, .kills_below_zero = false,
    .contact = AsWeapon, .contact_alarm = 0, .contact_restores = true,
    .rewards = {nullptr, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = Removed,
    .markers = None, .marker_speed = 0, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = kNoFloors, .floor_follow = false};

// The five creepers differ only in their counter, sprite and hit sound; their
// fight ends through CREEPERDEAD, not through a death step's controller.
constexpr BossRow creeper(int number, const char* name, Global counter, const char* sprite, const char* sound) {
  // Both restores use alarm 0, which works because both give back 1; a different weapon_restores
  // would need a second alarm. The counter is passed in so that a hit on one creeper leaves the
  // others' counts alone: five counted hits reach 0 and the sixth meeting kills that one. With
  // controller 0 death_step creates none. The row keeps the `name`, `sprite` and `sound` pointers
  // as given, so pass string literals or other text that lives as long as the row.
  return BossRow{
      .number = number, .name = name, .sprite = sprite,
      .counter = counter, .start = 5, .hitme_start = 1,
      .kinds_handled = kAllKinds, .inverted = false, .weapon_alarm = 0, .weapon_restores = 1,
      .hit_sound = sound, .sound_at = AfterFall, .killing_weapon = Destroyed, .blood = true, .kills_below_zero = false,
      .contact = Standard, .contact_alarm = 0, .contact_restores = true,
      .rewards = {nullptr, nullptr}, .controller = 0, .growl = Always, .death_end = Removed,
      .markers = None, .marker_speed = 0, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
      .landing_floors = on(obj::BOSSFLOOR), .floor_follow = false};
}

// Its weapon death leaves it inactive; its touch is a hurt of its own.
inline constexpr BossRow kCadabar{
    .number = obj::CADABARBOSS, .name = "CADABARBOSS", .sprite = "cadabarboss",
    .counter = &S::crimsonkill, .start = 16, .hitme_start = 1,
    .kinds_handled = kAllKinds, .inverted = false, .weapon_alarm = 0, .weapon_restores = 1,
    .hit_sound = "ZOMBIETWO", .sound_at = AfterFall, .killing_weapon = FliesOn, .blood = true, .kills_below_zero = false,
    .contact = Own, .contact_alarm = kNoAlarm, .contact_restores = false,
    .rewards = {&S::togroundone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = InactiveOnWeaponDeath,
    .markers = Reverse, .marker_speed = 0, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = kNoFloors, .floor_follow = false};

// With Contact::Own a touch runs nothing but the contact hook, so the pattern itself neither hurts
// the player nor tests for death there. Weapon hits count just above 0 and take 1 at a time, so
// from 12 they stop at 0; a counter below that comes from elsewhere. kills_below_zero covers that
// case: at -1 a weapon still runs the death, where otherwise it would be used up without effect.
// kNoAlarm means that no contact restore is armed, so a hook that closes hitme has to see to its
// opening.
inline constexpr BossRow kKah{
    .number = obj::KAH, .name = "KAH", .sprite = "kah",
    .counter = &S::kahkill, .start = 12, .hitme_start = 1,
    .kinds_handled = kAllKinds, .inverted = false, .weapon_alarm = 0, .weapon_restores = 1,
    .hit_sound = "ZOMBIETWO", .sound_at = AfterFall, .killing_weapon = Destroyed, .blood = false, .kills_below_zero = true,
    .contact = Own, .contact_alarm = kNoAlarm, .contact_restores = false,
    .rewards = {&S::tofieryone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Always, .death_end = Removed,
    .markers = None, .marker_speed = 0, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = kNoFloors, .floor_follow = false};

// No counter and no weapon handlers; a stomp does nothing. Its end in the
// water (its own handler) sets the flag and creates the controller, with no
// growl.
inline constexpr BossRow kChiefMole{
    .number = obj::CHIEFMOLE, .name = "CHIEFMOLE", .sprite = "molerpoint",
    .counter = nullptr, .start = 0, .hitme_start = 1,
    .kinds_handled = 0, .inverted = false, .weapon_alarm = kNoAlarm, .weapon_restores = 1,
    .hit_sound = nullptr, .sound_at = AfterFall, .killing_weapon = Destroyed, .blood = false, .kills_below_zero = false,
    .contact = SideHurtOnly, .contact_alarm = 2, .contact_restores = true,
    .rewards = {&S::tocoldmoongrassone, nullptr}, .controller = obj::BOSSDEADQUEU, .growl = Never, .death_end = Removed,
    .markers = None, .marker_speed = 0, .marker_sprite_right = nullptr, .marker_sprite_left = nullptr,
    .landing_floors = kNoFloors, .floor_follow = false};

}  // namespace rows

// Holds copies of the rows above, so an element's address differs from that of its constant. The
// size is written out: 11 rows, 5 creepers and 3 more make 19. A new boss must raise it, or the
// extra row will not compile; a size too large would add empty rows with number 0, which
// find_row(0) would then return. Numbers must be unique, because the first match wins; apart from
// that the order does not matter to the search.
inline constexpr std::array<BossRow, 19> kBossRows = {
    rows::kOgre,
    rows::kHorde,
    rows::kDungeonBeast,
    rows::kManOfBlueFire,
    rows::kFrostKing,
    rows::kBlindIceMan,
    rows::kAncientTribesman,
    rows::kDarkwaterSerpent,
    rows::kWindGod,
    rows::kSeaKing,
    rows::kSeaBeast,
    rows::creeper(obj::BIGCREEPERONE, "BIGCREEPERONE", &GameState::creeperonekill, "thebigcreeperL", "ZOMBIETWO"),
    rows::creeper(obj::BIGCREEPERTWO, "BIGCREEPERTWO", &GameState::creepertwokill, "thebigcreeperR", "ZOMBIEONE"),
    rows::creeper(obj::BIGCREEPERTHREE, "BIGCREEPERTHREE", &GameState::creeperthreekill, "thebigcreeperL", "ZOMBIETWO"),
    rows::creeper(obj::BIGCREEPERFOUR, "BIGCREEPERFOUR", &GameState::creeperfourkill, "thebigcreeperR", "ZOMBIEONE"),
    rows::creeper(obj::BIGCREEPERFIVE, "BIGCREEPERFIVE", &GameState::creeperfivekill, "thebigcreeperL", "ZOMBIEONE"),
    rows::kCadabar,
    rows::kKah,
    rows::kChiefMole,
};

// The row of a boss object by its number; nullptr for any other number.
constexpr const BossRow* find_row(int number) {
  // Loops by reference so that the address returned is that of the table's element, which lives as
  // long as the program. register_boss keeps such an address, and a pointer to a loop copy would
  // dangle.
  for (const BossRow& r : kBossRows)
    if (r.number == number) return &r;
  // Callers must test for this before using the result as the row reference that register_boss
  // takes.
  return nullptr;
}

}  // namespace veldra::boss
