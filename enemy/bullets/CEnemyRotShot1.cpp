/*
 * Widens the orbit each frame, places the sphere on it and, beyond kFiringRadius, fires volleys
 * from the new position.
 */
#include "enemy/bullets/CEnemyRotShot1.h"

#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kFiringRadius = 200.0f;
constexpr float kFirePeriod = 0.1f;
constexpr int kShotSpeed = 300;
constexpr int kShotSpeedStep = 100;
}  // namespace

void CEnemyRotShot1::Move(float frameDelta) {
    radius += static_cast<float>(radialSpeed) * frameDelta;
    Turn(frameDelta);
    MoveCentre(frameDelta);
    PlaceOnCircle();
    if (radius > kFiringRadius) {
        // The timer runs only beyond the radius, so the first volley comes a full period after
        // crossing it.
        fireTimer += frameDelta;
        if (fireTimer >= kFirePeriod) {
            fireTimer = 0.0f;
            Fire();
        }
    }
    CheckOut();
}

void CEnemyRotShot1::Fire() {
    // Along the tangent of the orbit.
    const float shotAngle = phase - angles::kHalfPi;
    // With volleys at 2 this makes three bullets on one line, at speeds 300, 200 and 100.
    for (int i = 0; i <= volleys; ++i) {
        owner->CreateEnemyShot(static_cast<int>(x), static_cast<int>(y),
                               kShotSpeed - kShotSpeedStep * i, shotAngle, bulletcolour::Magenta);
    }
    owner->PlaySe(se::EnemyShot2);
}
