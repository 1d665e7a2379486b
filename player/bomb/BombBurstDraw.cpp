/*
 * Draws one picture as two additive layers and then puts the blend mode back, so that later
 * drawing is not affected.
 */
#include "player/bomb/BombBurstDraw.h"

#include "platform/Platform.h"
#include "play/Angles.h"

void DrawBombBurst(int image, int x, int y, float scale, float angle, int fade) {
    SetBlendMode(BlendMode::Add, fade);
    DrawImageRotated(x, y, scale, angle, image, 1, 0);
    // Subtracting the angle makes this copy turn the other way: as angle goes from 0 to 0.1, it
    // goes from about 1.571 to 1.471.
    DrawImageRotated(x, y, scale, angles::kHalfPi - angle, image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}
