#pragma once
// The exit box's question "EXIT CURRENT GAME?": a yes/no box over the map.
// While it is open the map waits (the cursor neither moves nor acts, the exit
// box asks nothing more); yes goes to the title, no closes the box and leaves
// the map as it was. The mouse clicks YES or NO; Y or Enter answers yes, N or
// Escape no.
#include "engine/world.hpp"

namespace veldra {

inline constexpr const char* kExitQuestion = "EXIT CURRENT GAME?";

// The two answers' boxes on the screen: left, top, right, bottom.
struct AnswerBox {
  double left, top, right, bottom;
  bool holds(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
};
inline constexpr AnswerBox kYesBox{224, 248, 304, 280};
inline constexpr AnswerBox kNoBox{336, 248, 416, 280};

// Whether a question is open: the map waits for its answer.
bool question_open(World& w);
// Opens the question unless one is open already.
void ask_exit_question(World& w);

void install_exit_question(Assets& assets);

}  // namespace veldra
