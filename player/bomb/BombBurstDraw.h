// The look shared by the bomb and its follow-up bursts: one image drawn
// twice, additively, turning in opposite directions.
#pragma once

#include <array>

using BombImages = std::array<int, 4>;

void DrawBombBurst(int image, int x, int y, float scale, float angle, int fade);
