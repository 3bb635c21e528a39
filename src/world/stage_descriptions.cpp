// The stage description objects draw their lines for as long as they exist;
// DESCRIPTIONSDELETE clears them all at its creation, so a tile's B button
// leaves exactly its own line on screen.
#include <iterator>

#include "world/stage_table.hpp"

namespace veldra {

namespace {

using namespace map;

constexpr double kLineDepth = -10;  // over the map

void text_at(DrawList& d, HAlign align, double x, double y, const char* text) {
  d.state.halign = align;
  d.state.valign = VAlign::Top;
  d.text(x, y, text);
  d.state.halign = HAlign::Left;
}

// The colour and the font stay set for later draws; the "current colour"
// lines take whatever an earlier line left.
void description_draw(Ctx& c) {
  const DescriptionRow& row = *description_row(c.self.type);
  DrawList& d = c.w.draw;
  d.state.font = kDescriptionFont;
  switch (row.rule) {
    case DescriptionRule::FollowView:
      d.state.color = kDescriptionWhite;
      text_at(d, HAlign::Centre, c.w.views[0].x + kDescriptionCentreX, kDescriptionY, row.text);
      break;
    case DescriptionRule::FixedWhite:
      d.state.color = kDescriptionWhite;
      text_at(d, HAlign::Left, kFixedLineX, kFixedLineY, row.text);
      break;
    case DescriptionRule::FixedCurrentColour:
      text_at(d, HAlign::Left, kFixedLineX, kFixedLineY, row.text);
      break;
    case DescriptionRule::PhoenixLines:
      for (size_t i = 0; i < std::size(kPhoenixLines); ++i)
        text_at(d, HAlign::Left, kFixedLineX, kFixedLineY + static_cast<double>(i) * kPhoenixLineStep, kPhoenixLines[i]);
      break;
  }
}

// Every line goes at once, then the one-shot itself.
void delete_create(Ctx& c) {
  for (const DescriptionRow& row : kDescriptionRows) c.w.for_each(row.number, [&](Instance& i) { c.w.destroy(i); });
  c.w.destroy(c.self);
}

}  // namespace

void install_stage_descriptions(Assets& assets) {
  for (const DescriptionRow& row : kDescriptionRows)
    assets.types.define(row.number, row.name).depth(kLineDepth).on(Ev::Draw, description_draw);
  assets.types.define(obj::DESCRIPTIONSDELETE, "DESCRIPTIONSDELETE").on(Ev::Create, delete_create);
}

}  // namespace veldra
