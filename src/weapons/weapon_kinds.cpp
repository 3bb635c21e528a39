/*
 * Turns the kinds' constant reaction groups into one partner table per weapon kind, and runs the
 * matching program when a weapon touches a target. The tables are built once, on first use. They
 * serve both the installer, which gives each partner a collision handler, and the dispatch, which
 * looks the target up again by its current type. A program then acts on the world step by step,
 * allowing for a weapon or target that goes midway. Kinds must be installed before the thrown
 * weapons, since define_thrown links a weapon only to a kind already defined.
 */
#include "weapons/weapon_kinds.hpp"

#include <array>
#include <ostream>
#include <string>

#include "player/objects.hpp"
#include "weapons/bubble_kind.hpp"
#include "weapons/burn_up_kind.hpp"
#include "weapons/fire_kind.hpp"
#include "weapons/gore_kind.hpp"
#include "weapons/hit_list.hpp"
#include "weapons/ice_kind.hpp"
#include "weapons/leaving_play.hpp"
#include "weapons/piercing_fire_kind.hpp"
#include "weapons/piercing_kind.hpp"
#include "weapons/shared_reactions.hpp"
#include "weapons/standard_kind.hpp"
#include "weapons/telekinesis_kind.hpp"
#include "weapons/thunder_kind.hpp"
#include "weapons/vanishing_kind.hpp"

namespace veldra {

namespace {

struct KindRow {
  int number;
  const char* name;
  std::span<const ReactionGroup> groups;  // the kind's own reactions
};

// Row order is part of the lookup: kind_table indexes by number minus kFirstWeaponKind, so the
// numbers must run on without gaps. WMBLUETHUNDER, at index 2, has to be kFirstWeaponKind + 2.
constexpr std::array<KindRow, kWeaponKindCount> kKinds = {{
    {obj::WM, "WM", standard_kind::kGroups},
    {obj::WMNODISAPPEAR, "WMNODISAPPEAR", piercing_kind::kGroups},
    {obj::WMBLUETHUNDER, "WMBLUETHUNDER", thunder_kind::kGroups},
    {obj::WMFIRE, "WMFIRE", fire_kind::kGroups},
    {obj::WMFIRENODELETE, "WMFIRENODELETE", piercing_fire_kind::kGroups},
    {obj::WMBLOODGORE, "WMBLOODGORE", gore_kind::kGroups},
    {obj::WMICE, "WMICE", ice_kind::kGroups},
    {obj::WMDISAPPEAR, "WMDISAPPEAR", vanishing_kind::kGroups},
    {obj::WMKINISESNBURN, "WMKINISESNBURN", burn_up_kind::kGroups},
    {obj::WMTELEKINISES, "WMTELEKINISES", telekinesis_kind::kGroups},
    {obj::WMBUBBLEUP, "WMBUBBLEUP", bubble_kind::kGroups},
}};

// A kind placed in a test scene is one weapon of it: a small box, never drawn.
constexpr const char* kKindSprite = "weaponkind";

std::array<std::vector<KindEntry>, kWeaponKindCount> build_tables() {
  std::array<std::vector<KindEntry>, kWeaponKindCount> tables;
  for (size_t k = 0; k < kKinds.size(); ++k) {
    // Own entries go in first and program_for takes the first match, so they win over a shared
    // reaction to the same partner.
    for (const ReactionGroup& g : kKinds[k].groups)
      for (int p : g.partners) tables[k].push_back({p, g.program});
    // Each shared partner must have a hit list row, since its kinds mask decides which tables it
    // joins.
    for (const ReactionGroup& g : shared_reactions::kGroups)
      for (int p : g.partners)
        if (hit_list_row(p)->kinds & kind_bit(kKinds[k].number)) tables[k].push_back({p, g.program});
  }
  return tables;
}

// Matches by descent, so a type derived from a partner gets that partner's program. Null means no
// reaction.
const Program* program_for(int kind, const Registry& types, int target_type) {
  for (const KindEntry& e : kind_table(kind))
    if (types.is_a(target_type, e.partner)) return e.program;
  return nullptr;
}

// The one handler every kind gives each partner of its table. It reads the
// target's type as it runs, so a target changed or ended earlier in the step
// meets the table as what it is now.
void dispatch(Ctx& c) {
  const Registry& types = c.w.types();
  if (const Program* p = program_for(weapon_kind_of(types, c.self.type), types, c.other->type))
    run_program(c.w, c.self, *c.other, *p);
}

int hurt_key() {
  static const int key = var_key("hurt");
  return key;
}

}  // namespace

void kind_reacts(Ctx& c) { dispatch(c); }

const std::vector<KindEntry>& kind_table(int kind) {
  static const auto tables = build_tables();
  static const std::vector<KindEntry> none;
  return is_weapon_kind(kind) ? tables[static_cast<size_t>(kind - kFirstWeaponKind)] : none;
}

int weapon_kind_of(const Registry& types, int type) {
  if (!types.has(type)) return kNoType;
  // The ancestors begin with the type itself, so a kind's own number gives that kind.
  for (int a : types[type].ancestors)
    if (is_weapon_kind(a)) return a;
  return kNoType;
}

void run_program(World& w, Instance& weapon, Instance& target, const Program& program) {
  if (program.gate == Gate::ThirdContact) {
    // The count sits on the weapon, so contacts with different targets add up. Only the contact
    // that brings it to exactly kGateContacts runs the steps; later ones go past it and return, as
    // nothing here resets it.
    double& hurt = weapon.var_ref(hurt_key());
    hurt += 1;
    if (hurt != kGateContacts) return;
  }
  const Registry& types = w.types();
  struct Held {
    Instance& inst;
    unsigned generation;
    double x, y;  // the last position while in play
    // Being alive is not enough: under another generation the instance no longer counts as the one
    // that was hit.
    bool here() const { return inst.alive && inst.generation == generation; }
    void look() {
      if (here()) x = inst.x, y = inst.y;
    }
    void end(World& w) {
      if (here()) w.destroy(inst);
    }
  };
  Held wpn{weapon, weapon.generation, weapon.x, weapon.y};
  Held tgt{target, target.generation, target.x, target.y};
  for (const Step& s : program.steps) {
    // Positions are refreshed before each step and kept once an instance is gone. If a weapon at x
    // 120 is destroyed by one step, a later create at the weapon still uses 120.
    wpn.look();
    tgt.look();
    const Held& held = s.at == At::Weapon ? wpn : tgt;
    const bool origin = s.at == At::Origin;
    const double ax = origin ? 0 : held.x, ay = origin ? 0 : held.y;
    switch (s.op) {
      case Op::DestroyWeapon: wpn.end(w); break;
      case Op::DestroyTarget: tgt.end(w); break;
      case Op::DestroyEvery:
        if (types.has(s.type)) w.for_each(s.type, [&](Instance& i) { w.destroy(i); });
        break;
      case Op::Create:
        // An unregistered type skips this step alone; the rest of the program still runs.
        if (!types.has(s.type)) break;
        if (s.speed != 0)
          w.create_moving(s.type, ax, ay, s.speed, s.direction);
        else
          w.create(s.type, ax, ay);
        break;
      case Op::ChangeTarget:
        if (tgt.here() && types.has(s.type)) {
          w.change(target, s.type, true);
          // Takes over the generation the target has after the change, so later steps still find
          // it in play.
          tgt.generation = target.generation;
        }
        break;
      case Op::LiftTarget:
        if (tgt.here()) target.set_motion(90, kLiftSpeed);
        break;
      // Scores even if the target has already gone, since no step depends on an earlier one's
      // success.
      case Op::AddScore: w.score += s.amount; break;
      case Op::PlaySound: w.sound.play(std::string(s.sound)); break;
      case Op::Burst: w.burst(s.burst.kind, s.burst.size, s.burst.colour, ax, ay, s.burst.above); break;
    }
  }
}

void check_weapon_kinds(const Registry& types, std::ostream& errors) {
  auto named = [&](int n) { return types.name_of(n) + " (" + std::to_string(n) + ")"; };
  for (const HitListRow& a : kHitList)
    for (const HitListRow& b : kHitList)
      if (a.number != b.number && types.has(a.number) && types.has(b.number) && types.is_a(a.number, b.number))
        errors << "listed weapon partner " << named(a.number) << " derives from listed partner " << named(b.number)
               << ": a weapon would answer it twice\n";
  for (const TypeDef& d : types.all()) {
    const int kind = weapon_kind_of(types, d.number);
    if (kind == kNoType) continue;
    // Index 0 is the kind itself, so the search for a second kind starts at 1.
    if (kind == d.number)
      for (size_t a = 1; a < d.ancestors.size(); ++a)
        if (is_weapon_kind(d.ancestors[a]))
          errors << "weapon kind " << named(d.number) << " derives from weapon kind " << named(d.ancestors[a])
                 << ": a weapon belongs to one kind\n";
    if (types.has(obj::PLAYERDUMMY) && types.is_a(d.number, obj::PLAYERDUMMY))
      errors << "weapon " << named(d.number) << " derives from the player body " << named(obj::PLAYERDUMMY)
             << ": a slash form is the player, never a weapon\n";
  }
}

void install_weapon_kinds(Assets& assets) {
  Registry& r = assets.types;
  for (const KindRow& k : kKinds) {
    TypeBuilder t = r.define(k.number, k.name).sprite(kKindSprite).visible(false).acts_first();
    // The same handler serves each partner, because the dispatch finds the program itself.
    for (const KindEntry& e : kind_table(k.number)) t.collide(e.partner, dispatch);
    // The burn-up kind's members vanish with a sound and go as they leave play.
    if (k.number == obj::WMKINISESNBURN) goes_out_of_play(t.on(Ev::Create, plays_disappears));
  }
  r.add_check(check_weapon_kinds);
}

}  // namespace veldra
