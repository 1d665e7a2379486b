// The panel's numbers: formatted like the score files, drawn one digit cell
// at a time from the panel digit sheet.
#pragma once

#include <string>

namespace hud {

enum class NumberStyle { Plain, TenDigits };

std::string FormatNumber(int value, NumberStyle style);
// Each character 15 px after the last; only digits have a cell to draw.
void DrawNumber(int x, int y, const std::string& digits, int digitImage);

}  // namespace hud
