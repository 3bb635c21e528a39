#include "weapons/weapon_kinds.hpp"

#include <array>

#include "weapons/objects.hpp"

namespace veldra {

namespace {

struct KindRow {
  int number;
  const char* name;
};

constexpr std::array<KindRow, 11> kKinds = {{
    {obj::WM, "WM"},
    {obj::WMNODISAPPEAR, "WMNODISAPPEAR"},
    {obj::WMBLUETHUNDER, "WMBLUETHUNDER"},
    {obj::WMFIRE, "WMFIRE"},
    {obj::WMFIRENODELETE, "WMFIRENODELETE"},
    {obj::WMBLOODGORE, "WMBLOODGORE"},
    {obj::WMICE, "WMICE"},
    {obj::WMDISAPPEAR, "WMDISAPPEAR"},
    {obj::WMKINISESNBURN, "WMKINISESNBURN"},
    {obj::WMTELEKINISES, "WMTELEKINISES"},
    {obj::WMBUBBLEUP, "WMBUBBLEUP"},
}};

}  // namespace

void install_weapon_kinds(Assets& assets) {
  for (const KindRow& k : kKinds) assets.types.define(k.number, k.name);
}

}  // namespace veldra
