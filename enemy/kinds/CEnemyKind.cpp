/*
 * Shared turning, animation and drawing for the enemy kinds. The two animations use the same
 * animTimer, but one steps animFrame and the other frameX and frameY, so the drawing must read the
 * matching fields.
 */
#include "enemy/kinds/CEnemyKind.h"

#include "platform/Platform.h"

namespace {
constexpr int kAnimationCells = 3;
constexpr float kEightCellStep = 0.1f;
constexpr int kEightCellColumns = 4;
constexpr int kEightCellLastRow = 1;
constexpr int kSpinPivot = 15;
constexpr int kCellOffset = 9;
}  // namespace

float CEnemyKind::Turned(float angle, float rate, float frameDelta) {
    // Wraps once, so a step should stay below a full turn.
    return angles::WrapTurnOnce(angle + rate * frameDelta);
}

void CEnemyKind::AnimateCells(float frameDelta, float period) {
    animTimer += frameDelta;
    if (animTimer >= period) {
        // Drops the excess: with period 0.1 and frames of 0.03, the cell changes at 0.12.
        animTimer = 0.0f;
        animFrame = (animFrame + 1) % kAnimationCells;
    }
}

void CEnemyKind::AnimateEightCells(float frameDelta) {
    animTimer += frameDelta;
    if (animTimer < kEightCellStep) {
        return;
    }
    animTimer = 0.0f;
    if (++frameX < kEightCellColumns) {
        return;
    }
    // Column 3 of row 0 leads to column 0 of row 1, and the last cell back to the first.
    frameX = 0;
    if (++frameY > kEightCellLastRow) {
        frameY = 0;
    }
}

void CEnemyKind::DrawSpinning(float angle) const {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImageRotatedPivot(CentreX(), CentreY(), kSpinPivot, kSpinPivot, 1.0f, angle, image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}

void CEnemyKind::DrawColumnCell() const {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImageRect(static_cast<int>(x), static_cast<int>(y), frameX * frameWidth,
                  frameY * frameHeight, frameWidth, frameHeight, image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}

// Sets no blending itself; the caller does that around it.
void CEnemyKind::DrawOffsetCell(int width, int height) const {
    DrawImageRect(static_cast<int>(x - kCellOffset), static_cast<int>(y - kCellOffset),
                  animFrame * width, frameY * height, width, height, image, 1, 0);
}
