#pragma once
// Object numbers of the kingdom battle's own enemies.

namespace veldra::obj {

// The kingdom's soldiers: no handlers; only the battle avatars' swing and
// the weapon kinds' tables end them.
inline constexpr int KINGDOMFOE = 1788;
inline constexpr int KINGDOMFOETWO = 1789;

}  // namespace veldra::obj
