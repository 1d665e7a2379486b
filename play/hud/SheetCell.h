// A cell of a sheet of small texts (the pause and continue texts) and the
// place on the screen it is drawn at, and the window those texts are shown in.
#pragma once

#include "platform/Platform.h"

struct SheetCell {
    int sourceX;
    int sourceY;
    int width;
    int height;
    int x;
    int y;
};

// The cell at its own place, or at screen height `y`.
inline void DrawSheetCell(const SheetCell& cell, int y, int image) {
    DrawImageRect(cell.x, y, cell.sourceX, cell.sourceY, cell.width, cell.height, image, 1, 0);
}
inline void DrawSheetCell(const SheetCell& cell, int image) {
    DrawSheetCell(cell, cell.y, image);
}

// The window the pause menu and the continue offer share: the background over
// the field, the box of entries, and the cursor stepping down the entries.
namespace menuwindow {
constexpr int kBackX = 60;
constexpr int kBackY = 60;
constexpr int kBoxX = 164;
constexpr int kBoxY = 170;
constexpr int kFadePerFrame = 16;
constexpr SheetCell kCursor = {48, 103, 12, 12, 189, 238};
constexpr int kCursorStep = 25;

inline void DrawCursor(int entry, int image) {
    DrawSheetCell(kCursor, kCursor.y + kCursorStep * entry, image);
}
}  // namespace menuwindow
