/*
 * Descends past the stop line, waits, fires once, rests and then climbs for good. The line, the
 * rest and the volley come from virtual methods, so a derived class can change them and keep the
 * path.
 */
#include "enemy/kinds/CEnemy17.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kStopLine = 200.0f;
constexpr float kRestTime = 0.1f;
constexpr float kVolleyDelay = 0.1f;
constexpr int kRingShots = 16;
constexpr float kRingStep = 0.3926991f;
constexpr int kRingLayers = 2;
constexpr int kRingSpeed = 300;
constexpr int kRingSpeedStep = 10;
}  // namespace

void CEnemy17::Update(float frameDelta) {
    const float step = static_cast<float>(speed) * frameDelta;
    if (phase == Entering) {
        y += step;
        // The position is not pulled back to the line, so it stands up to one step below it.
        if (y > StopLine()) {
            phase = Aiming;
        }
    } else if (phase == Aiming) {
        if (Every(timerA, kVolleyDelay, frameDelta)) {
            Volley();
            phase = Resting;
        }
    } else if (phase == Resting) {
        if (Every(timerA, RestTime(), frameDelta)) {
            phase = Leaving;
        }
    } else {
        y -= step;
    }
    Animate(frameDelta);
}

float CEnemy17::StopLine() const {
    return kStopLine;
}

float CEnemy17::RestTime() const {
    return kRestTime;
}

void CEnemy17::Volley() {
    // A doubled sixteen-way ring.
    for (int i = 0; i < kRingShots; ++i) {
        // Sixteen steps of 22.5 degrees close the circle, each direction getting one bullet at 300
        // and one at 290.
        for (int j = 0; j < kRingLayers; ++j) {
            owner->CreateEnemyShot(CentreX(), CentreY(), kRingSpeed - kRingSpeedStep * j,
                                   static_cast<float>(i) * kRingStep, bulletcolour::Red);
        }
    }
    owner->PlaySe(se::EnemyShot);
}
