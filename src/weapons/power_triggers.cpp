/*
 * Defines invisible triggers that each start one phoenix power or thunder when a player body
 * touches them. A single collision handler serves them all and finds what to make from the
 * trigger's own type number. The trigger is destroyed on contact, so it works once.
 */
#include "weapons/power_triggers.hpp"

#include "player/objects.hpp"

namespace veldra {

// Row k must hold number kFirstPowerTrigger + k, because the handler indexes by that difference
// instead of searching: trigger 8 makes PHOENIXPOWERthunder.
const std::array<PowerTrigger, 10> kPowerTriggers = {{
    {obj::kFirstPowerTrigger + 0, obj::PHOENIXPOWERblast, "TRIGGERPHOENIXPOWERblast"},
    {obj::kFirstPowerTrigger + 1, obj::PHOENIXPOWERrapture, "TRIGGERPHOENIXPOWERrapture"},
    {obj::kFirstPowerTrigger + 2, obj::PHOENIXPOWERuprising, "TRIGGERPHOENIXPOWERuprising"},
    {obj::kFirstPowerTrigger + 3, obj::PHOENIXPOWERphoenixlg, "TRIGGERPHOENIXPOWERphoenixlg"},
    {obj::kFirstPowerTrigger + 4, obj::TWOPHOENIXPOWERblast, "TRIGGERTWOPHOENIXPOWERblast"},
    {obj::kFirstPowerTrigger + 5, obj::TWOPHONIXPOWERrapture, "TRIGGERTWOPHONIXPOWERrapture"},
    {obj::kFirstPowerTrigger + 6, obj::TWOPHOENIXPOWERuprising, "TRIGGERTWOPHOENIXPOWERuprising"},
    {obj::kFirstPowerTrigger + 7, obj::TWOPHOENIXPOWERphoenixlg, "TRIGGERTWOPHOENIXPOWERphoenixlg"},
    {obj::kFirstPowerTrigger + 8, obj::PHOENIXPOWERthunder, "TRIGGERPHOENIXPOWERthunder"},
    {obj::kFirstPowerTrigger + 9, obj::TWOPHOENIXPOWERthunder, "TRIGGERTWOPHOENIXPOWERthunder"},
}};

namespace {

void trigger_reached(Ctx& c) {
  // Taken before the trigger is destroyed, since the new instance is placed from it.
  const Box b = c.w.box_of(c.self);
  const int makes = kPowerTriggers[static_cast<size_t>(c.self.type - obj::kFirstPowerTrigger)].makes;
  c.w.destroy(c.self);
  // Bottom centre of the trigger's box: left 100 and right 132 give x = 116.
  c.w.create(makes, (b.left + b.right) / 2, b.bottom);
}

}  // namespace

void install_power_triggers(Assets& assets) {
  Registry& r = assets.types;
  for (const PowerTrigger& t : kPowerTriggers)
    r.define(t.number, t.name)
        .sprite("powertrigger")
        .visible(false)
        .collide(obj::PLAYERDUMMY, trigger_reached);
}

}  // namespace veldra
