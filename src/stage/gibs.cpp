#include "stage/gibs.hpp"

#include <array>

#include "stage/effects.hpp"

namespace veldra::stage {

Instance* floor_follow(World& w, Instance& self) {
  double foot_x = self.x, foot_y = self.y, origin_y = 0, height = 0;
  if (w.sprites().valid(self.sprite)) {
    const SpriteInfo& s = w.sprites()[self.sprite];
    foot_x = self.x - s.xorigin + s.width / 2.0;
    foot_y = self.y - s.yorigin + s.height;
    origin_y = s.yorigin;
    height = s.height;
  }
  self.gravity_direction = 270;
  Instance* floor = w.instance_position(foot_x, foot_y, MAINFLOOR);
  if (floor)
    self.gravity = self.vspeed() < 0 ? 0.1 : 0;
  else
    self.gravity = w.place_free(self, self.x, self.y + 1) ? 0.1 : 0;
  if (self.vspeed() > 6 && w.place_meeting(self, self.x, self.y + self.vspeed(), MAINFLOOR))
    self.set_vspeed(self.vspeed() / 2);
  if (floor && self.vspeed() >= 0) {
    self.set_vspeed(0);
    self.gravity = 0;
    self.y = floor->y + origin_y - height + floor->vspeed() + 2;
    self.x += floor->hspeed();
  }
  return floor;
}

namespace {

struct GibSet {
  int number;
  const char* name;
  std::array<int, 4> pieces;
  int marker;
};

// Each set throws its pieces at speed 16 in these directions, in order.
constexpr std::array<double, 4> kThrowDirections = {45, 145, 168, 28};

constexpr std::array<GibSet, 4> kGibSets = {{
    {BURNTPARTS, "BURNTPARTS", {PARTBODYONE, PARTBODYTWO, PARTBODYTHREE, PARTBODYFOUR}, POINTSUP},
    {XLBURNTPARTS, "XLBURNTPARTS", {PARTXLONE, BONEXLONE, BONEPROPd, PARTXLTWO}, THOUSPOINTS},
    {BODYPARTS, "BODYPARTS", {BODYPIECEONE, BODYPIECETWO, BODYPIECETHREE, BODYPIECEFOUR}, POINTSUP},
    {BODYXLPARTS, "BODYXLPARTS", {BODYXLPIECEONE, BODYXLPIECETWO, BODYXLPIECETHREE, BODYXLPIECEFOUR}, THOUSPOINTS},
}};

template <size_t I>
void throw_set(Ctx& c) {
  const GibSet& set = kGibSets[I];
  for (size_t k = 0; k < 4; ++k) c.w.create_moving(set.pieces[k], c.self.x, c.self.y, 16, kThrowDirections[k]);
  c.w.create(set.marker, c.self.x, c.self.y);
  c.self.alarm[kLifetimeAlarm] = 1;
}

// Pieces with no rule of their own fly on as thrown; they go once off the scene.
struct Piece {
  int number;
  const char* name;
  const char* sprite;
};

constexpr std::array<Piece, 13> kFlyingPieces = {{
    {PARTXLTWO, "PARTXLTWO", "partxltwo"},
    {PARTBODYONE, "PARTBODYONE", "partbodyone"},
    {PARTBODYTWO, "PARTBODYTWO", "partbodytwo"},
    {PARTBODYTHREE, "PARTBODYTHREE", "partbodythree"},
    {PARTBODYFOUR, "PARTBODYFOUR", "partbodyfour"},
    {BODYXLPIECEONE, "BODYXLPIECEONE", "bodyxlpieceone"},
    {BODYXLPIECETWO, "BODYXLPIECETWO", "bodyxlpiecetwo"},
    {BODYXLPIECETHREE, "BODYXLPIECETHREE", "bodyxlpiecethree"},
    {BODYXLPIECEFOUR, "BODYXLPIECEFOUR", "bodyxlpiecefour"},
    {BODYPIECEONE, "BODYPIECEONE", "bodypieceone"},
    {BODYPIECETWO, "BODYPIECETWO", "bodypiecetwo"},
    {BODYPIECETHREE, "BODYPIECETHREE", "bodypiecethree"},
    {BODYPIECEFOUR, "BODYPIECEFOUR", "bodypiecefour"},
}};

void piece_step(Ctx& c) { floor_follow(c.w, c.self); }

void piece_lands(Ctx& c) {
  c.self.gravity = 0;
  c.self.set_speed(0);
}


// The falling pieces lie where they land (the bone for good, the large ones
// while the view stays); only the newest of each kind are kept, so a stage
// with endless large kills does not pile them up without end.
constexpr int kMaxLyingPieces = 32;
void make_room(Ctx& c) {
  if (c.w.count(c.self.type) <= kMaxLyingPieces) return;
  Instance* oldest = c.w.first(c.self.type);
  if (oldest && oldest != &c.self) c.w.destroy(*oldest);
}

template <size_t... I>
void define_sets(Registry& r, std::index_sequence<I...>) {
  (r.define(kGibSets[I].number, kGibSets[I].name)
       .visible(false)
       .on(Ev::Create, throw_set<I>)
       .alarm(kLifetimeAlarm, destroy_self),
   ...);
}

}  // namespace

void install_gibs(Assets& assets) {
  Registry& r = assets.types;
  define_sets(r, std::make_index_sequence<kGibSets.size()>{});
  for (const Piece& p : kFlyingPieces) r.define(p.number, p.name).sprite(p.sprite).on(Ev::OutsideScene, destroy_self);
  // The falling pieces: the two large ones go when they leave the view, the
  // bone stays where it lands; each goes if it falls out of the scene, or
  // when too many newer ones of its kind lie about.
  auto falling = [&](int number, const char* name, const char* sprite) -> TypeBuilder {
    TypeBuilder b = r.define(number, name);
    b.sprite(sprite).on(Ev::Step, piece_step).collide(MAINFLOOR, piece_lands).collide(MAINFLOORSOLID, piece_lands);
    b.on(Ev::OutsideScene, leave_unless_above).on(Ev::Create, make_room);
    return b;
  };
  falling(PARTXLONE, "PARTXLONE", "partxlone").on(outside_view_event(0), destroy_self);
  falling(BONEXLONE, "BONEXLONE", "bonexlone").on(outside_view_event(0), destroy_self);
  falling(BONEPROPd, "BONEPROPd", "bonepropd");
  // The ice kind's bone does nothing but lie where it is made, as many as the bones.
  r.define(BONEPROPa, "BONEPROPa").sprite("bonepropa").on(Ev::Create, make_room);
  // The markers show their points for a moment and go.
  r.define(POINTSUP, "POINTSUP").sprite("pointsup").depth(-30).on(Ev::Create, [](Ctx& c) {
    c.self.alarm[kLifetimeAlarm] = 45;
  }).alarm(kLifetimeAlarm, destroy_self);
  r.define(THOUSPOINTS, "THOUSPOINTS").sprite("thouspoints").depth(-30).on(Ev::Create, [](Ctx& c) {
    c.self.alarm[kLifetimeAlarm] = 45;
  }).alarm(kLifetimeAlarm, destroy_self);
}

}  // namespace veldra::stage
