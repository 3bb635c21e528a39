#include "enemies/large_kind.hpp"

#include <array>
#include <cstdint>
#include <utility>

#include "enemies/enemy_kinds.hpp"
#include "stage/objects.hpp"
#include "stage/thunder.hpp"
#include "weapons/objects.hpp"

namespace veldra {

namespace {

// What a hit does at once, and what the hit that brings the counter to
// exactly 3 does besides.
enum Each : uint8_t {
  kCounts = 1,         // +1 on `hurtbigenemy`
  kWeaponGoes = 2,     // the weapon is destroyed at every hit
  kLifts = 4,          // every thrown telekinesis star goes; the enemy rises at 28
  kBubbles = 8,        // the enemy turns into a rising bubble; the weapon goes
};
enum Third : uint16_t {
  kDarkSmoke = 1,          // medium dark-red smoke above the instances at the enemy
  kSplatterAtEnemy = 2,    // ENEMYBLOODSPLATTER
  kSplatterAtWeapon = 4,
  kXlParts = 8,            // BODYXLPARTS at the enemy
  kExplodes = 16,          // EXPLOSIVES, EXPLODETOENEMY and XLBURNTPARTS at the enemy
  kWeaponGone = 32,
  kFlashesGone = 64,       // every THUNDERFLASH
  kEnemyGone = 128,
  kDeathTimer = 256,       // the enemy dies 12 steps later
};

constexpr int kNoTint = -1;
constexpr int kRed = bgr(255, 0, 0), kOrange = bgr(255, 128, 64), kPaleCyan = bgr(128, 255, 255);
constexpr double kTintAlpha = 0.8;
constexpr int kThunderDeathSteps = 12;
constexpr double kLiftSpeed = 28;
constexpr int kKillScore = 100;

struct LargeHit {
  int weapon;
  uint8_t each;
  int tint;
  uint16_t third;
};

// The burn-up kind (819) has no row: its own table is all that happens.
constexpr std::array<LargeHit, 12> kLargeHits = {{
    {obj::WM, kCounts | kWeaponGoes, kRed, kSplatterAtEnemy | kXlParts | kWeaponGone | kEnemyGone},
    {obj::WMNODISAPPEAR, kCounts, kNoTint, kDarkSmoke | kSplatterAtEnemy | kEnemyGone},
    {obj::WMBLUETHUNDER, kCounts, kNoTint, kXlParts | kWeaponGone | kFlashesGone | kEnemyGone},
    {obj::WMFIRE, kCounts, kOrange, kExplodes | kWeaponGone | kEnemyGone},
    {obj::WMFIRENODELETE, kCounts, kOrange, kExplodes | kEnemyGone},
    {obj::WMBLOODGORE, kCounts, kRed, kSplatterAtWeapon | kWeaponGone | kEnemyGone},
    {obj::WMICE, kCounts, kPaleCyan, kSplatterAtWeapon | kXlParts | kWeaponGone | kEnemyGone},
    {obj::WMDISAPPEAR, kCounts, kRed, kSplatterAtWeapon | kXlParts | kWeaponGone | kEnemyGone},
    {obj::WMTELEKINISES, kLifts, kNoTint, 0},
    {obj::WMBUBBLEUP, kBubbles, kNoTint, 0},
    {obj::PHOENIXPOWERthunder, kCounts, kNoTint, kWeaponGone | kFlashesGone | kDeathTimer},
    {obj::TWOPHOENIXPOWERthunder, kCounts, kNoTint, kWeaponGone | kFlashesGone | kDeathTimer},
}};

void make(World& w, int type, double x, double y) {
  if (w.types().has(type)) w.create(type, x, y);
}

void destroy_all(World& w, int type) {
  if (w.types().has(type)) w.for_each(type, [&](Instance& i) { w.destroy(i); });
}

void third_hit(Ctx& c, uint16_t t) {
  Instance& e = c.self;
  Instance& weapon = *c.other;
  const double ex = e.x, ey = e.y, wx = weapon.x, wy = weapon.y;
  if (t & kDarkSmoke) c.w.burst(BurstKind::Smoke, BurstSize::Medium, bgr(85, 0, 0), ex, ey, true);
  if (t & kExplodes) {
    c.w.sound.play("EXPLOSIVES");
    make(c.w, stage::EXPLODETOENEMY, ex, ey);
    make(c.w, stage::XLBURNTPARTS, ex, ey);
  }
  if (t & kSplatterAtEnemy) make(c.w, stage::ENEMYBLOODSPLATTER, ex, ey);
  if (t & kSplatterAtWeapon) make(c.w, stage::ENEMYBLOODSPLATTER, wx, wy);
  if (t & kXlParts) make(c.w, stage::BODYXLPARTS, ex, ey);
  c.w.score += kKillScore;
  if (t & kWeaponGone) c.w.destroy(weapon);
  if (t & kFlashesGone) stage::end_thunder_flashes(c.w);
  if (t & kDeathTimer) e.alarm[kLargeDeathTimer] = kThunderDeathSteps;
  if (t & kEnemyGone) c.w.destroy(e);
}

template <size_t I>
void large_hit(Ctx& c) {
  const LargeHit& h = kLargeHits[I];
  Instance& e = c.self;
  if (h.each & kLifts) {
    destroy_all(c.w, c.w.types().number_of("WEAPONtelekinises"));
    e.set_motion(90, kLiftSpeed);
    return;
  }
  if (h.each & kBubbles) {
    // The change runs the destroy handler, which clears the counter.
    c.w.change(e, stage::BUBBLEUP, true);
    c.w.destroy(*c.other);
    return;
  }
  if (!(h.each & kCounts)) return;
  c.g.hurtbigenemy += 1;
  if (h.tint != kNoTint) {
    e.image_blend = h.tint;
    e.image_alpha = kTintAlpha;
  }
  if (h.each & kWeaponGoes) c.w.destroy(*c.other);
  // Hits past the third, while a thunder death waits, count on without effect.
  if (c.g.hurtbigenemy == 3) third_hit(c, h.third);
}

}  // namespace

void add_large_weapon_reactions(TypeBuilder& large) {
  [&]<size_t... I>(std::index_sequence<I...>) {
    (large.collide(kLargeHits[I].weapon, large_hit<I>), ...);
  }(std::make_index_sequence<kLargeHits.size()>{});
}

}  // namespace veldra
