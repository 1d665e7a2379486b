/*
 * Moves sideways by side, +1 right or -1 left, and fires on a timer that never stops.
 */
#include "enemy/kinds/CEnemyEX8.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kVolleyInterval = 0.8f;
constexpr int kPairShots = 2;
constexpr int kPairSpeed = 220;
constexpr int kPairSpeedStep = 60;
constexpr int kSpreadDegrees = 10;
}  // namespace

void CEnemyEX8::Update(float frameDelta) {
    x += static_cast<float>(speed * side) * frameDelta;
    if (Every(timerA, kVolleyInterval, frameDelta)) {
        // One draw serves both bullets, so they share a line, the one at 220 pulling ahead of the
        // one at 160. r = 23 leans them 3 degrees.
        const int r = owner->Random();
        const float angle =
            angles::kHalfPi + static_cast<float>(r % kSpreadDegrees) * angles::kDegree;
        for (int i = 0; i < kPairShots; ++i) {
            owner->CreateMiddleShot(CentreX(), CentreY(), kPairSpeed - kPairSpeedStep * i, angle,
                                    bulletcolour::Blue);
        }
        owner->PlaySe(se::EnemyShot);
    }
    Animate(frameDelta);
}
