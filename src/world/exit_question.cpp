/*
 * The question is an ordinary object whose existence is the whole open state: question_open looks
 * for it, ask_exit_question creates it and an answer destroys it. Its step handler reads the input
 * and its draw handler paints the panel.
 */
#include "world/exit_question.hpp"

#include "world/objects.hpp"
#include "world/map_panel.hpp"

namespace veldra {

namespace {

constexpr int kQuestionFont = 5;
constexpr int kAnswerFont = 4;

enum class Answer { None, Yes, No };

// The mouse is tested first, then the yes keys, then the no keys, so Y and Escape in the same step
// count as yes. A click outside both boxes falls through to the keys.
Answer answer_of(const Input& in) {
  if (in.mouse.left_pressed) {
    if (kYesBox.holds(in.mouse.x, in.mouse.y)) return Answer::Yes;
    if (kNoBox.holds(in.mouse.x, in.mouse.y)) return Answer::No;
  }
  if (in.keys.was_pressed(Key::Y) || in.keys.was_pressed(Key::Enter)) return Answer::Yes;
  if (in.keys.was_pressed(Key::N) || in.keys.was_pressed(Key::Escape)) return Answer::No;
  return Answer::None;
}

// Either answer closes the box; yes also leaves for the title.
void question_step(Ctx& c) {
  const Answer a = answer_of(c.w.input);
  if (a == Answer::None) return;
  if (a == Answer::Yes) c.w.goto_scene("INTRO");
  c.w.destroy(c.self);
}

void box(DrawList& d, const AnswerBox& b, int fill, int edge) {
  panel::framed_box(d, b.left, b.top, b.right, b.bottom, fill, edge);
}

void button(DrawList& d, const AnswerBox& b, const char* label) {
  box(d, b, panel::kButtonFill, panel::kEdge);
  // The box leaves the edge colour set, so cream must be set after it. Font and alignment come
  // from question_draw.
  d.state.color = panel::kCream;
  d.text((b.left + b.right) / 2, (b.top + b.bottom) / 2, label);
}

// The map dimmed, a framed panel with the question and its two answers.
void question_draw(Ctx& c) {
  DrawList& d = c.w.draw;
  // Saved before the dimming, which already changes colour and alpha.
  const DrawState before = d.state;
  panel::dim_the_map(d);
  box(d, {176, 176, 464, 304}, panel::kFill, panel::kEdge);
  box(d, {180, 180, 460, 300}, panel::kFill, panel::kEdge);
  d.state.halign = HAlign::Centre;
  d.state.valign = VAlign::Middle;
  d.state.font = kQuestionFont;
  d.state.color = panel::kCream;
  d.text(320, 216, kExitQuestion);
  d.state.font = kAnswerFont;
  button(d, kYesBox, "YES");
  button(d, kNoBox, "NO");
  d.state = before;
}

}  // namespace

bool question_open(World& w) { return w.exists(obj::EXITQUESTION); }

void ask_exit_question(World& w) {
  if (!question_open(w)) w.create(obj::EXITQUESTION, 0, 0);
}

void install_exit_question(Assets& assets) {
  assets.types.define(obj::EXITQUESTION, "EXITQUESTION").depth(-1000000).on(Ev::Step, question_step).on(Ev::Draw, question_draw);
}

}  // namespace veldra
