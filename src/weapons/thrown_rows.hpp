#pragma once
// The thrown weapons as rows: one row per weapon type, read by one routine
// per family (thrown_families.cpp). A row gives what varies between weapons
// of a family; what the family does (its timed turn, gravity, floors and
// explosion) is the family's own.
//
// Adding a thrown type:
//  1. declare its number in weapons/objects.hpp, in your block;
//  2. give it a kind row in weapons/kind_assignment.hpp (the row table has no
//     kind of its own: the registering routine takes it from there);
//  3. add a ThrownRow to a table of your own (a constexpr array, as
//     kThrownRows in thrown_table.hpp) and call define_thrown() for it from
//     your install routine. A codeless twin sets `twin` to its coded twin:
//     it becomes that type's child and takes every handler from it.
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/draw.hpp"
#include "engine/particles.hpp"
#include "engine/world.hpp"

namespace veldra {

enum class Family : uint8_t {
  Straight,     // keeps its throw motion
  KindStopped,  // straight, and used up by any ghost or big enemy
  Grenade,      // falls, stops on floors, explodes by time
  Egg,          // rises, turns once, explodes on a floor
  Axe,          // turns once, becomes its prop on a floor or a stop marker
  Spear,        // sparkles, dives once, passes floors
  Hammer,       // falls from a set step on
  Sphere,       // puffs once, ends with its animation
};

// The side a weapon is thrown to: the families' turns differ by side.
enum class Side : uint8_t { Right, Left };

// Removal rules, as bits.
namespace removal {
inline constexpr unsigned kView0 = 1;     // wholly outside view 0
inline constexpr unsigned kView1 = 2;     // wholly outside view 1
inline constexpr unsigned kBoundary = 4;  // touching the scene's edge, or wholly outside the scene
inline constexpr unsigned kStraight = kView0 | kBoundary;
}  // namespace removal

// One particle burst at the weapon.
struct Puff {
  BurstKind kind;
  BurstSize size;
  int colour;  // bgr()
  bool above;  // above the objects, else below
};

inline constexpr int kNoTint = -1;

struct ThrownRow {
  int number;
  std::string_view name;
  std::string_view sprite;
  Family family;
  Side side;
  std::string_view sound;          // played at creation; "" for none
  int tint = kNoTint;              // set at creation with `alpha`
  double alpha = 1;
  std::span<const Puff> trail{};   // bursts made every step
  unsigned removals = removal::kStraight;
  int twin = kNoType;              // a codeless twin's coded twin: its parent
};

// Registers the row's type: a coded row under its assigned kind (when the
// kind is defined already) with its family's handlers, a twin under its coded
// twin. The row is kept by address: it must live as long as the game (a
// constexpr table). A coded weapon takes neither its kind's creation handler
// nor any removal its row does not give. Throws RegistryError for a coded row
// with no kind row.
void define_thrown(Assets& assets, const ThrownRow& row);

// The coded row whose handlers an instance of `type` runs (its own row, or
// its coded twin's), or nullptr for a type no row registered.
const ThrownRow* thrown_row(const Registry& types, int type);

// Every row of the thrown-weapon table (thrown_table.hpp).
std::span<const ThrownRow> thrown_rows();

// Registers the table's rows of these numbers only (small worlds for tests);
// a twin needs its coded twin among them.
void define_thrown_rows(Assets& assets, std::initializer_list<int> numbers);

void install_thrown_weapons(Assets& assets);

}  // namespace veldra
