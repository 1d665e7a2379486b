/*
 * Holds what enemies share outside movement: construction, sheet drawing with a hit flash, damage,
 * parting shots, the removal test and the walk through the animation cells. StartHitFlash sets a
 * timer that TickHitFlash runs down, and drawing adds the flash while it is above zero.
 */
#include "enemy/CEnemy.h"

#include <cstdlib>

#include "enemy/bullets/BulletLook.h"
#include "platform/Platform.h"
#include "play/CShooting.h"

namespace {
constexpr float kRemovalLeft = -30.0f;
constexpr float kRemovalTop = -39.0f;
constexpr float kRemovalRight = 478.0f;
constexpr float kRemovalBottom = 510.0f;
constexpr float kAnimationStep = 0.15f;
constexpr int kAnimationCells = 3;
constexpr int kPartingShots = 2;
constexpr int kPartingSpeed = 230;
constexpr int kPartingSpeedStep = 80;
constexpr int kFlashAlpha = 160;

// The runtime library's generator, not the play scene's: waves start out of step.
float RandomFireTimer() {
    // Gives 0.00 to 0.99 seconds; the constructor calls it once for each of its three timers.
    return static_cast<float>(std::rand() % 100) * 0.01f;
}
}  // namespace

CEnemy::CEnemy(CShooting* sceneOwner, int sheet, int cellWidth, int cellHeight, int left, int top,
               HitRect body, int shotMargin, int drop, int row)
    : owner(sceneOwner),
      image(sheet),
      frameWidth(cellWidth),
      frameHeight(cellHeight),
      bodyRect(body),
      shotRect(body),
      x(static_cast<float>(left)),
      y(static_cast<float>(top)),
      timerA(RandomFireTimer()),
      timerB(RandomFireTimer()),
      timerC(RandomFireTimer()),
      dropKind(drop),
      patternRow(row),
      targetX(left),
      targetY(top) {
    // Only the box for shots grows: a body edge at 10 with margin 5 becomes 15, while bodyRect
    // keeps 10.
    shotRect.Inflate(shotMargin);
}

void CEnemy::Draw() {
    DrawSheetCell(frameY);
}

void CEnemy::DrawSheetCell(int row) const {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawFlashingCell(animFrame, row, static_cast<int>(x), static_cast<int>(y));
    // Needed because the flash may have left additive blending on for whatever is drawn next.
    SetBlendMode(BlendMode::None, 100);
}

void CEnemy::DrawFlashingCell(int column, int row, int left, int top) const {
    DrawFlashingCell(column, row, left, top, frameWidth, frameHeight);
}

void CEnemy::DrawFlashingCell(int column, int row, int left, int top, int cellWidth,
                              int cellHeight) const {
    const int sourceX = cellWidth * column;
    const int sourceY = cellHeight * row;
    DrawImageRect(left, top, sourceX, sourceY, cellWidth, cellHeight, image, 1, 0);
    if (flashTimer > 0.0f) {
        SetBlendMode(BlendMode::Add, kFlashAlpha);
        DrawImageRect(left, top, sourceX, sourceY, cellWidth, cellHeight, image, 1, 0);
    }
}

void CEnemy::Damage(int n) {
    life -= n;
    if (life < 0) {
        life = 0;
    }
}

void CEnemy::OnKilled() {
    const int cx = CentreX();
    const int cy = CentreY();
    const float aim = Aim();
    for (int i = 0; i < kPartingShots; ++i) {
        // The aim is taken once, so both bullets share a line and separate by speed alone, 230 and
        // 150.
        owner->CreateEnemyShot(cx, cy, kPartingSpeed - kPartingSpeedStep * i, aim,
                               bulletcolour::Magenta);
    }
}

bool CEnemy::IsGone() {
    // Strict comparisons keep an enemy exactly on an edge. The test uses the cell's top-left, not
    // its centre.
    return x > kRemovalRight || x < kRemovalLeft || y > kRemovalBottom || y < kRemovalTop;
}

void CEnemy::Animate(float frameDelta) {
    animTimer += frameDelta;
    if (animTimer >= kAnimationStep) {
        // Drops the excess time, so a 0.2-second frame still advances one cell and carries nothing
        // over.
        animTimer = 0.0f;
        animFrame = (animFrame + 1) % kAnimationCells;
    }
}

void CEnemy::StartHitFlash() {
    flashTimer = kHitFlashSeconds;
}
