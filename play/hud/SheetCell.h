// A cell of a sheet of small texts (the pause and continue texts) and the
// place on the screen it is drawn at.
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
