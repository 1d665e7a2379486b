/*
 * Alternates movement legs and equal pauses on one timer. The shot is made as a leg ends, from the
 * position just reached.
 */
#include "enemy/kinds/CEnemy6.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"

namespace {
constexpr float kLegTime = 0.5f;
constexpr int kShotAccel = 100;
constexpr int kShotMaxSpeed = 600;
constexpr int kAxes = 2;
}  // namespace

void CEnemy6::Update(float frameDelta) {
    if (phase == Moving) {
        const float step = static_cast<float>(speed) * frameDelta;
        if (axis == Down) {
            y += step;
        } else {
            x += step * static_cast<float>(side);
        }
        if (Every(timerA, kLegTime, frameDelta)) {
            owner->CreateAccelShot(CentreX(), CentreY(), kShotAccel, angles::kHalfPi, kShotMaxSpeed,
                                   bulletcolour::Blue);
            phase = Standing;
        }
    } else if (phase == Standing) {
        if (Every(timerA, kLegTime, frameDelta)) {
            phase = Moving;
            // Changes only as a pause ends, so 0 becomes 1 and 1 becomes 0 between legs: down,
            // pause, sideways, pause.
            axis = (axis + 1) % kAxes;
        }
    }
    Animate(frameDelta);
}
