/*
 * Registers the two thunder types and gives each one a collision handler for every partner whose
 * table column names a reaction. At install time the column's reaction is turned into an
 * instantiation of one handler template, so the table isn't searched when a contact happens. While
 * a thunder is on the scene its state sits in its own instance: alarm 0 holds the remaining life,
 * and the variable "hurt" counts contacts with three-step partners. The creation handler sets
 * both, and the collision handlers then change them.
 */
#include "weapons/phoenix_thunder.hpp"

#include "stage/objects.hpp"
#include "stage/thunder.hpp"

namespace veldra {

namespace {

using enum ThunderReaction;
constexpr ThunderReaction Bare = BareKill, AtPartner = KillRemainsAtPartner, Three = ThreeStep,
                          Small = ThreeStepSmallRemains, Enlarged = ThreeStepEnlarged, Barrel = BarrelIgnition,
                          Wall = WallRemoval;

}  // namespace

// In number order; 323 to 343 are the second-series enemies, known here by number.
const std::array<ThunderPartner, kThunderPartnerCount> kThunderPartners = {{
    {138, "ENEMYWALL", None, Wall},
    {149, "AVIARY", Kill, Kill},
    {150, "YELLOWCOBRA", Kill, Kill},
    {151, "HEADLESSMONSTER", Kill, Kill},
    {155, "SLAVEMONSTER", Kill, Kill},
    {157, "BLACKBONE", Kill, Kill},
    {158, "BONEATTACKLEFT", Kill, Kill},
    {159, "SPOOKY", Kill, Kill},
    {160, "GRASSNINJA", Kill, Kill},
    {161, "GROSS", Kill, Kill},
    {162, "DEATHNINJA", Kill, Kill},
    {163, "PHANTOMHORSEjump", Bare, Bare},
    {164, "BOLA", Kill, Kill},
    {165, "SKULLGHOST", Kill, Kill},
    {166, "VOLOTO", Kill, Kill},
    {167, "FIERYGUARD", Kill, Kill},
    {168, "PLASMA", Kill, Kill},
    {169, "ZET", Kill, Kill},
    {170, "KHAOZ", Kill, Kill},
    {171, "FIERYDEMON", Kill, Kill},
    {172, "DESERTNINJA", Kill, Kill},
    {173, "VULTURE", Kill, Kill},
    {174, "WRAPHEAD", Kill, Kill},
    {175, "DESERTGREMLIN", Kill, Kill},
    {176, "WANDERER", Kill, Kill},
    {177, "MASKOFUR", Kill, Kill},
    {178, "MOLAK", Kill, Kill},
    {179, "HONORGUARD", Kill, Kill},
    {180, "HONORWARRIOR", Kill, Kill},
    {181, "DESERTFREAK", Kill, Kill},
    {182, "PUMPKINDEMONIO", Kill, Kill},
    {185, "VAMPIERE", Kill, Kill},
    {186, "DEMONIO", Kill, Kill},
    {187, "DEMONIOTWO", Kill, Kill},
    {188, "DRGRIMfire", Kill, Kill},
    {189, "PENGUIN", Kill, Kill},
    {190, "SOLDIERPENGUIN", Kill, Kill},
    {191, "FROSTY", Kill, Kill},
    {192, "ICENOMADjump", Kill, Kill},
    {193, "ARTICVAMPIREfire", Kill, Kill},
    {198, "MERMAID", Kill, Kill},
    {199, "DISMAT", Kill, Kill},
    {200, "RUNE", Kill, Kill},
    {203, "MRCRAWLY", Kill, Kill},
    {204, "EYESPOOKER", Kill, Kill},
    {205, "CREEPER", Kill, Kill},
    {207, "DEADMOURNER", Kill, Kill},
    {210, "HUNGBATZ", Kill, Kill},
    {211, "BATZ", Kill, Kill},
    {212, "EYEBATZa", Kill, Kill},
    {213, "EYEBATZb", Kill, Kill},
    {214, "EYEBATZc", Kill, Kill},
    {215, "WORSHIPPERL", Kill, Kill},
    {216, "BATHEMOTHL", Kill, Kill},
    {217, "DEADONE", Kill, Kill},
    {218, "BUTCHER", Kill, Kill},
    {219, "PRIESTHORSEMAN", Kill, Kill},
    {220, "DEATHPHANTOM", Kill, Kill},
    {225, "HEIGHTBUM", Kill, Kill},
    {226, "WOLFY", Kill, Kill},
    {229, "DARKMANHORSE", Kill, Kill},
    {230, "DARKSINNER", Kill, Kill},
    {231, "DARKSLAYER", Kill, Kill},
    {232, "DEADROTT", Kill, Kill},
    {233, "POSSESOR", Kill, Kill},
    {234, "DARKDRUIDOBJ", Kill, Kill},
    {235, "GARKON", Kill, Kill},
    {236, "DARKERSINNER", Kill, Kill},
    {237, "HORSEANDMAN", Kill, Kill},
    {240, "EMWARRIOR", Kill, None},
    {241, "EMRIDER", Kill, None},
    {242, "EMPRIEST", Kill, None},
    {244, "HELLKNIGHT", Kill, Kill},
    {245, "BERSERKER", Kill, Kill},
    {248, "THIEFMAN", AtPartner, None},
    {268, "LARGEMOONFREAK", Bare, None},
    {271, "MOONDINO", Three, None},
    {323, "", Three, Enlarged},
    {324, "", Three, Three},
    {327, "", Small, Three},
    {328, "", Kill, Kill},
    {329, "", Three, Three},
    {330, "", Three, Enlarged},
    {331, "", Three, Enlarged},
    {332, "", Three, Enlarged},
    {333, "", Three, Enlarged},
    {334, "", Three, Three},
    {336, "", Three, Enlarged},
    {337, "", Three, Enlarged},
    {338, "", Three, Enlarged},
    {339, "", Three, None},
    {340, "", Three, Enlarged},
    {342, "", Three, None},
    {343, "", Three, None},
    {725, "OILDEBARREL", Barrel, Barrel},
}};

// Any thunder number other than PHOENIXPOWERthunder reads the second column. Partner 240, for
// example, gives Kill for the first thunder and None for any other number.
ThunderReaction thunder_reaction(int thunder, int partner) {
  for (const ThunderPartner& p : kThunderPartners)
    if (p.number == partner) return thunder == obj::PHOENIXPOWERthunder ? p.first : p.second;
  return None;
}

// Counts the rows whose reaction isn't None, each true comparison adding 1. With the table above
// that is 94 for the first thunder, which lacks only 138, and 86 for the second, which lacks nine.
int thunder_handler_count(int thunder) {
  int n = 0;
  for (const ThunderPartner& p : kThunderPartners) n += thunder_reaction(thunder, p.number) != None;
  return n;
}

namespace {

constexpr int kLightYellow = bgr(255, 255, 128);
constexpr double kTwoThunderAlpha = 0.6;
constexpr double kEnlargedScale = 3;

// What sets the two thunders apart.
struct ThunderStyle {
  int number;
  const char* name;
  int life;
  bool blended;        // light yellow at alpha 0.6
  bool kill_firework;  // a large light-yellow firework at every partner it kills
  // Used by ThreeStep and ThreeStepEnlarged; ThreeStepSmallRemains makes BURNTPARTS whatever
  // stands here.
  int three_step_remains;
};

// The position in this array is the template argument S used below, and S also picks the table
// column: 0 reads first, 1 reads second. The order of these two rows must therefore match the
// columns.
constexpr ThunderStyle kStyles[] = {
    {obj::PHOENIXPOWERthunder, "PHOENIXPOWERthunder", kThunderLife, false, false, stage::XLBURNTPARTS},
    {obj::TWOPHOENIXPOWERthunder, "TWOPHOENIXPOWERthunder", kTwoThunderLife, true, true, stage::BURNTPARTS},
};

// The name is looked up once, on the first call, and the key is kept for later contacts.
int hurt_key() {
  static const int key = var_key("hurt");
  return key;
}

// A type that isn't registered makes nothing, so a kill still goes through without its remains.
void make(World& w, int type, double x, double y) {
  if (w.types().has(type)) w.create(type, x, y);
}

// The scale is set, not multiplied, so a piece already enlarged by an earlier kill stays at 3 and
// doesn't grow to 9.
void enlarge_pieces(World& w) {
  for (int piece : {stage::PARTBODYONE, stage::PARTBODYTWO, stage::PARTBODYTHREE, stage::PARTBODYFOUR}) {
    if (!w.types().has(piece)) continue;
    w.for_each(piece, [](Instance& p) {
      p.image_xscale = kEnlargedScale;
      p.image_yscale = kEnlargedScale;
      p.image_angle = 0;
    });
  }
}

// The kill itself, after the remains: the life starts again at 12, the
// partner goes, every flash goes, 100 points.
void kill(Ctx& c, const ThunderStyle& s) {
  Instance& partner = *c.other;
  // This replaces the remaining life, whether longer or shorter: a thunder with 50 steps left
  // drops to 12, one with 2 left rises to 12.
  c.self.alarm[0] = kThunderLifeAfterKill;
  // Placed before the destroy, while the partner's position is still needed.
  if (s.kill_firework) c.w.burst(BurstKind::Firework, BurstSize::Large, kLightYellow, partner.x, partner.y, true);
  c.w.destroy(partner);
  if (c.w.types().has(stage::THUNDERFLASH)) stage::end_thunder_flashes(c.w);
  c.w.score += kThunderKillScore;
}

// One contact step of a three-step partner; the count is the thunder's, for
// all its three-step partners together, and kills only when it is exactly 3.
bool third_contact(Ctx& c) {
  // Nothing here sets the count back after creation, so it runs on to 4, 5 and beyond, and one
  // thunder gets at most one three-step kill. If two such partners touch it in turn, the contacts
  // count 1, 2, 3 across both, and the partner of the third is the one that dies.
  const double hurt = c.self.var(hurt_key()) + 1;
  c.self.set_var(hurt_key(), hurt);
  return hurt == 3;
}

// S and R are fixed at compile time, so each pair becomes a plain function that keeps only its own
// branch and can be stored as a Handler.
template <size_t S, ThunderReaction R>
void react(Ctx& c) {
  constexpr const ThunderStyle& s = kStyles[S];
  Instance& t = c.self;
  if constexpr (R == Kill) {
    make(c.w, stage::BURNTPARTS, t.x, t.y);
    kill(c, s);
  } else if constexpr (R == BareKill) {
    kill(c, s);
  } else if constexpr (R == KillRemainsAtPartner) {
    make(c.w, stage::BURNTPARTS, c.other->x, c.other->y);
    kill(c, s);
  } else if constexpr (R == ThreeStep || R == ThreeStepSmallRemains || R == ThreeStepEnlarged) {
    // The first two contacts end here: no remains, no score, and the thunder's life runs on
    // unchanged.
    if (!third_contact(c)) return;
    make(c.w, R == ThreeStepSmallRemains ? stage::BURNTPARTS : s.three_step_remains, t.x, t.y);
    // The pieces the remains just threw are enlarged with those of earlier kills.
    if constexpr (R == ThreeStepEnlarged) enlarge_pieces(c.w);
    kill(c, s);
  } else if constexpr (R == BarrelIgnition) {
    // The barrel isn't destroyed here and kill() isn't called, so the contact neither scores nor
    // restarts the thunder's life.
    make(c.w, stage::EXPLODETOENEMY, t.x, t.y);
  } else if constexpr (R == WallRemoval) {
    // Removing a wall bypasses kill() as well: no points, and alarm 0 keeps its value.
    c.w.destroy(*c.other);
    c.w.burst(BurstKind::Explosion, BurstSize::Small, kLightYellow, t.x, t.y, true);
  }
}

// Turns a reaction read from the table at run time into the matching instantiation. None gives a
// null handler, which define_thunder takes as "no collision to register".
template <size_t S>
Handler program(ThunderReaction r) {
  switch (r) {
    case Kill: return react<S, Kill>;
    case BareKill: return react<S, BareKill>;
    case KillRemainsAtPartner: return react<S, KillRemainsAtPartner>;
    case ThreeStep: return react<S, ThreeStep>;
    case ThreeStepSmallRemains: return react<S, ThreeStepSmallRemains>;
    case ThreeStepEnlarged: return react<S, ThreeStepEnlarged>;
    case BarrelIgnition: return react<S, BarrelIgnition>;
    case WallRemoval: return react<S, WallRemoval>;
    case None: break;
  }
  return nullptr;
}

template <size_t S>
void thunder_create(Ctx& c) {
  const ThunderStyle& s = kStyles[S];
  if (s.blended) {
    c.self.image_blend = kLightYellow;
    c.self.image_alpha = kTwoThunderAlpha;
  }
  c.w.sound.play("EXPLOSIVES");
  // Alarm 0 runs destroy_self, so without a kill this value is the thunder's whole life.
  c.self.alarm[0] = s.life;
  c.self.set_var(hurt_key(), 0);
}

template <size_t S>
void define_thunder(Registry& r) {
  const ThunderStyle& s = kStyles[S];
  TypeBuilder b = r.define(s.number, s.name)
                      .sprite("phoenixthunder")
                      .on(Ev::Create, thunder_create<S>)
                      .alarm(0, destroy_self);
  // The column is chosen by S, as thunder_reaction chooses it by number; the two must agree for
  // thunder_handler_count to match what is registered.
  for (const ThunderPartner& p : kThunderPartners)
    if (Handler h = program<S>(S == 0 ? p.first : p.second)) b.collide(p.number, h);
}

}  // namespace

void install_phoenix_thunders(Assets& assets) {
  define_thunder<0>(assets.types);
  define_thunder<1>(assets.types);
}

}  // namespace veldra
