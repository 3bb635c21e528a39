#pragma once
// Words centred at a point, as the splash, the title and the menu write
// them: the drawing state is left as the draw found it.
#include <string>

#include "engine/draw.hpp"

namespace veldra {

inline void centred_text(DrawList& d, double x, double y, const std::string& words, int colour, int font,
                         double alpha = 1) {
  const DrawState before = d.state;
  d.state = {colour, alpha, font, HAlign::Centre, VAlign::Middle};
  d.text(x, y, words);
  d.state = before;
}

}  // namespace veldra
