#pragma once
// The game's fonts by number. Faces come from the DejaVu family; a face that
// is missing falls back to the first one found.
#include <string_view>

namespace veldra {

struct FontRow {
  int number;
  std::string_view role;
  std::string_view file;  // looked for in assets/fonts/, then the system's DejaVu folder
  int size;               // pixels
};

inline constexpr FontRow kFontTable[] = {
    {0, "splash and default", "DejaVuSans-Bold.ttf", 20},
    {1, "small", "DejaVuSans.ttf", 12},
    {2, "description", "DejaVuSans.ttf", 14},
    {3, "caption", "DejaVuSerif-Bold.ttf", 13},
    {4, "plain", "DejaVuSans.ttf", 16},
    {5, "heading", "DejaVuSans-Bold.ttf", 24},
    {6, "title", "DejaVuSerif-Bold.ttf", 32},
    {7, "fixed", "DejaVuSansMono.ttf", 14},
};

inline constexpr std::string_view kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

// The row of a font number; unknown numbers use font 0.
inline const FontRow& font_row(int number) {
  for (const FontRow& r : kFontTable)
    if (r.number == number) return r;
  return kFontTable[0];
}

}  // namespace veldra
