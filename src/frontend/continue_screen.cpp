/*
 * Lets the player answer YES or NO by moving one cursor onto a box. The installer binds movement,
 * drawing and both answers to the cursor type, so each answer handler runs from the cursor's
 * collision with its box, checks the held button before it changes anything, and leaves through
 * goto_scene. The stock in unocontinue links the parts: on_yes tests and spends it, cursor_draw
 * prints it.
 */
#include "frontend/continue_screen.hpp"

#include <string>

#include "frontend/objects.hpp"
#include "frontend/selection_cursor.hpp"

namespace veldra {

namespace {

bool a_held(const Input& in) { return in.pad[0].button[1] || (in.joy.exists && in.joy.button[1]); }

void on_yes(Ctx& c) {
  if (c.g.unocontinue <= 0 || !a_held(c.w.input)) return;
  c.w.score = 0;
  c.g.ponelives = kContinueLives;
  c.g.ptwolives = kContinueLives;
  c.g.unocontinue -= 1;
  c.w.goto_scene("LANDSOFVELDRA");
}

void on_no(Ctx& c) {
  if (!a_held(c.w.input)) return;
  c.w.score = 0;
  c.w.create(obj::CHEATALLLEVOFF, 0, 0);
  c.w.goto_scene("INTRO");
}

// The screen's words, placed for the 640 x 480 room.
constexpr int kTitleFont = 6, kCaptionFont = 3;
constexpr int kWhite = bgr(255, 255, 255), kGold = bgr(232, 192, 64);

void text_at(DrawList& d, double x, double y, int font, int color, const std::string& text) {
  // Replaces the whole draw state, so a caller that needs the old one must save it first.
  d.state = {color, 1, font, HAlign::Centre, VAlign::Middle};
  d.text(x, y, text);
}

struct Answer {
  int box;
  const char* word;
};
constexpr Answer kAnswers[] = {{obj::CONTINUEYESBOX, "YES"}, {obj::CONTINUENOBOX, "NO"}};

// The cursor shows the screen's words, the answers across their boxes, and
// itself over them; the boxes draw only their own sprites.
void cursor_draw(Ctx& c) {
  DrawList& d = c.w.draw;
  const DrawState before = d.state;
  text_at(d, 320, 120, kTitleFont, kWhite, "CONTINUE?");
  // Global fields are doubles; without the cast a stock of 3 would print as 3.000000.
  text_at(d, 320, 170, kCaptionFont, kGold, "CONTINUES: " + std::to_string(static_cast<long long>(c.g.unocontinue)));
  for (const Answer& a : kAnswers)
    c.w.for_each(a.box, [&](Instance& box) {
      const Box b = c.w.box_of(box);
      // The midpoint of the edges: left 100 and right 180 put the word at x 140.
      text_at(d, (b.left + b.right) / 2, (b.top + b.bottom) / 2, kCaptionFont, kWhite, a.word);
    });
  // Undoes what text_at set, so the centred alignment does not leak into later drawing.
  d.state = before;
  const Instance& i = c.self;
  d.sprite(i.sprite, i.image_index, i.x, i.y, i.image_xscale, i.image_yscale, 0, i.image_blend, i.image_alpha);
}

}  // namespace

void install_continue_screen(Assets& assets) {
  assets.types.define(obj::CONTINUESELECT, "CONTINUESELECT")
      .sprite("landsel")
      .depth(-1000)
      .on(Ev::Step, selection_cursor_step)
      .on(Ev::Draw, cursor_draw)
      .collide(obj::CONTINUEYESBOX, on_yes)
      .collide(obj::CONTINUENOBOX, on_no);
  assets.types.define(obj::CONTINUEYESBOX, "CONTINUEYESBOX").sprite("continueyesbox");
  assets.types.define(obj::CONTINUENOBOX, "CONTINUENOBOX").sprite("continuenobox");
}

}  // namespace veldra
