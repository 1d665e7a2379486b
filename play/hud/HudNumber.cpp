/*
 * Turns panel values into text and draws it digit by digit, the digit's value choosing its cell on
 * the sheet.
 */
#include "play/hud/HudNumber.h"

#include <cstdio>

#include "platform/Platform.h"

namespace hud {
namespace {
constexpr int kCharacterStep = 15;
constexpr int kCellStride = 20;
constexpr int kCellWidth = 17;
constexpr int kCellHeight = 20;
}  // namespace

std::string FormatNumber(int value, NumberStyle style) {
    // Sixteen bytes hold the longest 32-bit value, -2147483648, with its terminator. TenDigits
    // turns 42 into 0000000042.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, style == NumberStyle::TenDigits ? "%010d" : "%d", value);
    return buffer;
}

void DrawNumber(int x, int y, const std::string& digits, int digitImage) {
    for (char c : digits) {
        if (c >= '0' && c <= '9') {
            DrawImageRect(x, y, kCellStride * (c - '0'), 0, kCellWidth, kCellHeight, digitImage, 1,
                          0);
        }
        x += kCharacterStep;
    }
}

}  // namespace hud
