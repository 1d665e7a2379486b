/*
 * Steers by an angle that falls to 0, sideways, and then climbs to pi/2, straight down, while
 * volleys run on their own timer until shotLimit. turnRate must be above 0, or Falling is never
 * reached.
 */
#include "enemy/kinds/CEnemyEX3.h"

#include <cmath>

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kFanHalf = 1;
constexpr float kFanStep = 0.31415927f;
constexpr int kShotSpeed = 320;
}  // namespace

void CEnemyEX3::Update(float frameDelta) {
    if (subState == SwingingOut) {
        moveAngle -= turnRate * frameDelta;
        if (moveAngle <= 0.0f) {
            // Clamped so a long frame cannot overshoot and start the way back from a negative
            // angle.
            moveAngle = 0.0f;
            subState = SwingingBack;
        }
    } else if (subState == SwingingBack) {
        moveAngle += turnRate * frameDelta;
        if (moveAngle > angles::kHalfPi) {
            moveAngle = angles::kHalfPi;
            subState = Falling;
        }
    }
    const float step = static_cast<float>(speed) * frameDelta;
    // driftX mirrors only the sideways part; the fall is the same for both sides.
    x += std::cos(moveAngle) * step * static_cast<float>(driftX);
    y += std::sin(moveAngle) * step;
    // The default shotLimit of 0 fires nothing.
    if (shotCount < shotLimit && Every(timerA, shotInterval, frameDelta)) {
        const float aim = Aim();
        for (int i = -kFanHalf; i <= kFanHalf; ++i) {
            owner->CreateChipShot(CentreX(), CentreY(), kShotSpeed,
                                  aim + static_cast<float>(i) * kFanStep, chipcolour::Purple);
        }
        owner->PlaySe(se::EnemyShot);
        ++shotCount;
    }
    Animate(frameDelta);
}
