/*
 * Flies three legs, turning when the position passes turnY and then turnX, while shots and spin
 * run in every phase. The starting moveAngle must agree with sideY, because the first turn is
 * tested against sideY, not the heading.
 */
#include "enemy/kinds/CEnemy8.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"

namespace {
constexpr int kLayerGain = 50;
constexpr int kLayerBase = 150;
constexpr int kLayerStep = 80;
constexpr float kSpinRate = 10.0f;

// Past `line` in the direction `sign` is heading.
bool Passed(float position, int line, int sign) {
    const float limit = static_cast<float>(line);
    return sign == -1 ? position < limit : position > limit;
}
}  // namespace

void CEnemy8::Update(float frameDelta) {
    using namespace angles;
    MoveAlong(moveAngle, frameDelta);
    if (phase == First) {
        if (Passed(y, turnY, sideY)) {
            // sideX 1 gives 0, to the right; -1 gives pi, to the left.
            moveAngle = static_cast<float>(1 - sideX) * kHalfPi;
            phase = Second;
        }
    } else if (phase == Second) {
        if (Passed(x, turnX, sideX)) {
            // sideY 1 gives pi/2, down; -1 gives -pi/2, up.
            moveAngle = static_cast<float>(sideY) * kHalfPi;
            phase = Last;
        }
    }
    if (Every(timerA, shotInterval, frameDelta)) {
        const float aim = Aim();
        Layers(kLayerGain, kLayerBase, kLayerStep, [&](int layerSpeed) {
            owner->CreateEnemyShot(CentreX(), CentreY(), layerSpeed, aim, bulletcolour::Blue);
        });
    }
    spin = Turned(spin, kSpinRate, frameDelta);
}
