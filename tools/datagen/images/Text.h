// Text drawn with Pango in the Japanese fonts the build installs.
#pragma once

#include <cairo.h>

#include <string>

#include "tools/datagen/images/Colour.h"

namespace imagegen {

inline constexpr const char* kGothic = "IPAGothic";
inline constexpr const char* kMincho = "IPAMincho";

struct TextStyle {
    const char* family = kGothic;
    double size = 16;  // pixels
    bool bold = false;
    Colour fill{1, 1, 1, 1};
    // A second fill colour for a top-to-bottom gradient; alpha 0 = none.
    Colour fillBottom{0, 0, 0, 0};
    Colour outline{0, 0, 0, 0};
    double outlineWidth = 0;
    Colour glow{0, 0, 0, 0};
    double glowWidth = 0;
    double letterSpacing = 0;  // pixels
};

enum class Align { Start, Centre, End };

struct TextBox {
    double x, y, w, h;
};

// Measured ink-independent size of a line of text.
struct TextSize {
    double width, height;
};

TextSize MeasureText(cairo_t* cr, const std::string& text, const TextStyle& style);
// Draws one line inside the box, shrunk to fit its width if needed.
void DrawText(cairo_t* cr, const std::string& text, const TextBox& box, const TextStyle& style,
              Align horizontal = Align::Centre, Align vertical = Align::Centre);
// Japanese vertical writing: characters stacked top to bottom, centred on
// x, filling the box height (shrunk if needed).
void DrawVerticalText(cairo_t* cr, const std::string& text, const TextBox& box,
                      const TextStyle& style);

}  // namespace imagegen
