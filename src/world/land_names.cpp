/*
 * One draw handler labels every land by looking up a live instance to stand the name on. Nothing
 * is cached, so a name follows its spot when a cover gives way to its tile.
 */
#include "world/land_names.hpp"

#include "world/objects.hpp"
#include "world/stage_table.hpp"

namespace veldra {

namespace {

constexpr LandName kLandNames[] = {
    {obj::GREYONEWARHAMMER, "WARHAMMER"},      {obj::GREYONEFOREST, "DARK SOULS"},
    {obj::GREYONEFIERY, "INDUSTRIAL LIGHT"},   {obj::GREYONEGODS, "SACRED GODS"},
    {obj::GREYONETOMBSANDS, "SAND TOMB OF KAH"}, {obj::GREYONESANDS, "SANDS OF DOOM"},
    {obj::GREYONEZEO, "ISLAND OF THE KING"},   {obj::GREYONEJUNGLE, "LOST WORLD"},
    {obj::GREYONERIVER, "RIVER OF BLOOD"},     {obj::GREYONEGROUND, "UNDERGROUND"},
    {obj::GREYONEDUNGEON, "BRIMSTONE"},        {obj::GREYHEIGHTSONE, "STONE HEIGHTS"},
    {obj::GREYEMERALDONE, "EMERALD NIGHTS"},   {obj::GREYMOONONE, "COLDMOON CAVERNS"},
    {obj::GREYMOONGRASSONE, "COLDMOON"},       {obj::GREYICEONE, "COLD WATER"},
    {obj::GREYONESEA, "DARKWATERS"},           {obj::GREYBATTLE, "DARKTHRONE"},
    {obj::GREYDARKONE, "DRACONAN"},
};

constexpr int kNameFont = 1;
constexpr int kNameColour = bgr(250, 240, 210);
constexpr int kNameShadow = bgr(10, 8, 16);
constexpr double kAboveSpot = 14;

void land_names_draw(Ctx& c) {
  DrawList& d = c.w.draw;
  const DrawState before = d.state;
  d.state = {kNameShadow, 1, kNameFont, HAlign::Left, VAlign::Top};
  for (const LandName& l : kLandNames) {
    const Instance* spot = c.w.first(l.first_cover);
    // Each first_cover needs a row in the cover table, as the result is dereferenced at once.
    if (!spot) spot = c.w.first(map::cover_row(l.first_cover)->tile);
    // With neither cover nor tile in the room, the land simply gets no name.
    if (!spot) continue;
    // A spot at y 100 puts the name at y 86 and its shadow at y 87; the shadow is drawn first so
    // that the name lies over it.
    const double x = spot->x, y = spot->y - kAboveSpot;
    d.state.color = kNameShadow;
    d.text(x + 1, y + 1, l.name);
    d.state.color = kNameColour;
    d.text(x, y, l.name);
  }
  d.state = before;
}

}  // namespace

void install_land_names(Assets& assets) {
  assets.types.define(obj::LANDNAMES, "LANDNAMES").depth(-500).on(Ev::Draw, land_names_draw);
}

}  // namespace veldra
