// The slash form handlers: creation (the view and the mark), the two floor
// contacts and the animation end that turns the slash back into its warrior.
#include "player/slash.hpp"

#include <vector>

#include "player/objects.hpp"
#include "player/warrior.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

std::vector<const SlashRow*>& rows_by_type() {
  static std::vector<const SlashRow*> rows;
  return rows;
}

// Keeps the marks of one type within the limit, the oldest going first.
void make_room_for_mark(World& w, int mark) {
  while (w.count(mark) >= kMarkLimit) w.destroy(*w.first(mark));
}

// The slash animation always plays from its first frame at full speed: the
// warrior may come in with any frame, or with its animation stopped (hanging
// still, then dropping), and a stopped slash would never turn back.
void slash_create(Ctx& c) {
  const SlashRow* r = slash_row(c.self.type);
  if (!r) return;
  c.w.views[0].follow = r->number;
  c.self.image_index = 0;
  c.self.image_speed = 1;
  if (!c.w.types().has(r->mark)) return;
  make_room_for_mark(c.w, r->mark);
  c.w.create(r->mark, c.self.x, c.self.y);
}



// The slash form collects nothing: its own empty contacts take the place of
// the body's pickups, which it would otherwise inherit.
constexpr int kUncollected[] = {obj::COINONE, obj::COINTEN,           obj::COINFIFTY,          obj::COINHUNDRED,
                                obj::COINTWOHUNDRED,    obj::POINTSHUNDREDITEM,  obj::POINTSFIVEHUNDREDITEM,
                                obj::POINTSTHOUSANDITEM, obj::CONTINUEITEM};
void pass_over(Ctx&) {}

void slash_end(Ctx& c) {
  const SlashRow* r = slash_row(c.self.type);
  c.g.okswing = 1;
  c.g.swing = 0;
  if (r) c.w.change(c.self, r->warrior, true);
}

}  // namespace

// The slash's landings re-arm the jump but bank no combo and set no combo timer.
void slash_land_solid(Ctx& c) {
  c.w.move_contact_solid(c.self, c.self.direction(), 12);
  c.self.set_vspeed(0);
  c.g.jumpok = 1;
  c.g.jump = 0;
}

void slash_land_through(Ctx& c) {
  land_from_above(c.self, *c.other);
  c.g.jumpok = 1;
  c.g.jump = 0;
}

const SlashRow* slash_row(int type) {
  const auto& rows = rows_by_type();
  return type >= 0 && static_cast<size_t>(type) < rows.size() ? rows[static_cast<size_t>(type)] : nullptr;
}

TypeBuilder define_slash_form(Assets& assets, const SlashRow& row) {
  auto& rows = rows_by_type();
  if (rows.size() <= static_cast<size_t>(row.number)) rows.resize(static_cast<size_t>(row.number) + 1, nullptr);
  rows[static_cast<size_t>(row.number)] = &row;
  TypeBuilder t = assets.types.define(row.number, std::string(row.name))
                      .parent(row.parent)
                      .sprite(std::string(row.sprite))
                      .depth(kWarriorDepth)
                      .on(Ev::Create, slash_create)
                      .on(Ev::AnimationEnd, slash_end)
                      .collide(obj::MAINFLOORSOLID, slash_land_solid)
                      .collide(obj::MAINFLOOR, slash_land_through);
  for (int pickup : kUncollected) t.collide(pickup, pass_over);
  return t;
}

void define_mark(Assets& assets, const MarkRow& row) {
  TypeBuilder t = assets.types.define(row.number, std::string(row.name)).sprite(std::string(row.sprite));
  if (assets.types.defined(row.kind)) t.parent(row.kind);
}

}  // namespace veldra
