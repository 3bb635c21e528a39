/*
 * Two tables of slides drive everything here: installing a show turns each row into a drawer type
 * and a timeline moment, and the row's place in the table fixes its time. The controller starts
 * the timeline when it is created, and the moments create and destroy the drawers. The
 * controller's step handler learns that the show is over only by finding the last drawer in the
 * world. Types are mapped back to their rows by number, so one set of handlers serves both shows.
 */
#include "world/ending_slides.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <utility>

#include "world/objects.hpp"

namespace veldra {

namespace {

struct Slide {
  int drawer;
  const char* name;
  const char* picture;
};

// Row order is show order, and controller_step waits for the last row's drawer, so a slide added
// at the end becomes the one that allows leaving.
constexpr std::array<Slide, 5> kEpilogue = {{
    {obj::RVGAMEBACK, "RVGAMEBACK", "RVGAMESPRE"},
    {obj::VORNISKBACK, "VORNISKBACK", "VORNISK"},
    {obj::INCOLLABBACK, "INCOLLABBACK", "INCOLLAB"},
    {obj::NAMESCOLLABBACK, "NAMESCOLLABBACK", "NAMESCOLLAB"},
    {obj::COLLABLOGOBACK, "COLLABLOGOBACK", "COLLABSLOGO"},
}};

constexpr std::array<Slide, 3> kCongrats = {{
    {obj::CONONE, "CONONE", "CONGRAONE"},
    {obj::CONTWO, "CONTWO", "CONGRATWO"},
    {obj::CONTHREEFINAL, "CONTHREEFINAL", "CONGRATHREE"},
}};

struct Show {
  int controller;
  const char* name;
  int timeline;
  const char* timeline_name;
  std::span<const Slide> slides;
  bool ends_attract_run;  // leaving clears `epiclogue`
};

constexpr std::array<Show, 2> kShows = {{
    {obj::EPICLINERCNTRL, "EPICLINERCNTRL", kEpilogueSlidesTimeline, "EPICLOGUELINER", kEpilogue, true},
    {obj::CONGRATSEPICLINER, "CONGRATSEPICLINER", kCongratsSlidesTimeline, "CONGRATSLINER", kCongrats, false},
}};

// Moment times in steps: each picture stays five seconds (the timeline file may say otherwise).
constexpr double kSlideSteps = 150;

const Show& show_of(int controller) {
  for (const Show& s : kShows)
    if (s.controller == controller) return s;
  // A type in neither row gets the epilogue's show; the two controllers installed below both match
  // a row.
  return kShows[0];
}

const Slide* slide_of(int drawer) {
  for (const Show& s : kShows)
    for (const Slide& slide : s.slides)
      if (slide.drawer == drawer) return &slide;
  return nullptr;
}

// Moment `n` of a show: every earlier drawer of the show goes, slide n comes
// at the room origin.
template <size_t ShowIndex, size_t N>
void moment(Ctx& c) {
  const Show& show = kShows[ShowIndex];
  // Moment 2, for example, clears drawers 0 and 1 before creating drawer 2, so it doesn't rely on
  // the moment before it having cleared up.
  for (size_t k = 0; k < N; ++k) c.w.for_each(show.slides[k].drawer, [&](Instance& i) { c.w.destroy(i); });
  c.w.create(show.slides[N].drawer, 0, 0);
}

// The fold adds one moment per index: with five slides they fall at steps 0, 150, 300, 450 and
// 600. The indices are template arguments, so each moment is a plain function with nothing to
// capture.
template <size_t ShowIndex, size_t... N>
void add_moments(TimelineTable& timelines, std::index_sequence<N...>) {
  const Show& show = kShows[ShowIndex];
  (timelines.add_moment(show.timeline, kSlideSteps * N, moment<ShowIndex, N>), ...);
}

void controller_create(Ctx& c) {
  c.w.timeline_start(c.self, show_of(c.self.type).timeline_name, false, 0);
}

int ready_key() {
  static const int key = var_key("slides_ready");
  return key;
}

// A (of the pad or the joystick) or any key; what is held as the last slide
// comes up must be let go first.
bool way_out_held(const Input& in) { return in.pad[0].button[1] || in.joy.button[1] || in.keys.any_held; }
// Wider than way_out_held: a held B can't leave the show, but it does delay readiness.
bool anything_held(const Input& in) {
  const PadState& pad = in.pad[0];
  return way_out_held(in) || std::ranges::any_of(pad.button, std::identity{}) ||
         std::ranges::any_of(in.joy.button, std::identity{});
}

void controller_step(Ctx& c) {
  const Show& show = show_of(c.self.type);
  if (!c.w.exists(show.slides.back().drawer)) return;
  // The step that sees everything released only sets the flag and returns, so leaving takes a
  // press seen in a later step.
  if (c.self.var(ready_key()) == 0) {
    if (!anything_held(c.w.input)) c.self.set_var(ready_key(), 1);
    return;
  }
  if (!way_out_held(c.w.input)) return;
  if (show.ends_attract_run) c.g.epiclogue = 0;
  c.w.goto_scene("INTRO");
}

// The picture covers the view wherever it stands.
void drawer_draw(Ctx& c) {
  const Slide* slide = slide_of(c.self.type);
  if (!slide) return;
  const View& v = c.w.views[0];
  c.w.draw.background(c.w.sprites().id(slide->picture), v.x, v.y, false, false);
}

template <size_t ShowIndex>
void install_show(Assets& assets) {
  const Show& show = kShows[ShowIndex];
  assets.types.define(show.controller, show.name)
      .visible(false)
      .on(Ev::Create, controller_create)
      .on(Ev::Step, controller_step);
  for (const Slide& s : show.slides) assets.types.define(s.drawer, s.name).on(Ev::Draw, drawer_draw);
  assets.timelines.define(show.timeline, show.timeline_name);
  // The count comes from the table at compile time, so moments and slides can't get out of step.
  add_moments<ShowIndex>(assets.timelines, std::make_index_sequence<kShows[ShowIndex].slides.size()>{});
}

}  // namespace

void install_ending_slides(Assets& assets) {
  install_show<0>(assets);
  install_show<1>(assets);
}

}  // namespace veldra
