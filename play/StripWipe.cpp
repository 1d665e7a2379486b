#include "play/StripWipe.h"

#include <algorithm>

#include "platform/Platform.h"

namespace {
// The wipe's progress opens one pixel column per four units.
constexpr int kUnitsPerColumn = 4;
}  // namespace

void StripWipe::Draw(int wipe, int image) const {
    const int opened = (wipe + 1) / kUnitsPerColumn;
    for (int i = 0; i < strips; ++i) {
        const int width = std::min(opened - i, kStripWidth);
        if (width <= 0) {
            return;
        }
        const int offset = kStripWidth * i;
        DrawImageRect(x + offset, y, sourceX + offset, 0, width, height, image, 1, 0);
    }
}
