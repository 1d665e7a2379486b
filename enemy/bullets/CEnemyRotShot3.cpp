/*
 * Draws a ring sphere in towards its moving centre, then bursts it once and sends it straight off.
 * While closing, the position is worked out from centre, radius and phase; afterwards the centre
 * is left behind and the position itself advances. `speed` drives the centre first, then the
 * sphere.
 */
#include "enemy/bullets/CEnemyRotShot3.h"

#include <cmath>

#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kClosedRadius = 20.0f;
constexpr int kFlightSpeed = 350;
constexpr float kFanStep = angles::kTwelfthPi;
constexpr float kTurnAfterBurst = angles::kQuarterPi;
constexpr int kBurstBaseSpeed = 250;
constexpr int kBurstSpeedPerSide = 50;
constexpr int kBurstSpeedPerVolley = 50;
constexpr int kBurstSpeedStep = 80;
}  // namespace

void CEnemyRotShot3::Move(float frameDelta) {
    if (state == Closing) {
        Turn(frameDelta);
        radius -= static_cast<float>(radialSpeed) * frameDelta;
        MoveCentre(frameDelta);
        PlaceOnCircle();
        if (radius < kClosedRadius) {
            state = Closed;
            OnClosed();
        }
    } else {
        MoveClosed(frameDelta);
    }
    CheckOut();
}

void CEnemyRotShot3::OnClosed() {
    speed = kFlightSpeed;
    for (int i = -1; i <= 2; ++i) {
        for (int j = 0; j <= volleys; ++j) {
            // With `volleys` 0 the four directions get speeds 200, 250, 300 and 350; with 1, the
            // first direction gets 250 and 170.
            const int shotSpeed = kBurstSpeedPerSide * i + kBurstSpeedPerVolley * volleys -
                                  kBurstSpeedStep * j + kBurstBaseSpeed;
            owner->CreateEnemyShot(static_cast<int>(x), static_cast<int>(y), shotSpeed,
                                   phase + kFanStep * static_cast<float>(i), bulletcolour::Cyan);
        }
    }
    owner->PlaySe(se::EnemyShot2);
    // Has to follow the burst, which fans out from the old phase. The direction is fixed here for
    // the rest of the flight.
    phase += kTurnAfterBurst;
    flightX = std::cos(phase);
    flightY = std::sin(phase);
}

void CEnemyRotShot3::MoveClosed(float frameDelta) {
    const float step = static_cast<float>(speed) * frameDelta;
    x += flightX * step;
    y += flightY * step;
}
