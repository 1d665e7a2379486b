/*
 * Flies straight until the ball leaves a box, then throws out fragments from that spot for a
 * number of frames before it dies. CheckOut starts the splash and Move carries it on, with state
 * as the link between them.
 */
#include "enemy/bullets/CEnemySplashBallShot.h"

#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kFragmentsPerFrame = 5;
constexpr int kFragmentSpeedSpread = 100;
constexpr int kFragmentBaseSpeed = 250;
}  // namespace

CEnemySplashBallShot::CEnemySplashBallShot(CShooting* sceneOwner, int startX, int startY,
                                           int pixelsPerSecond, float heading, int fallBase,
                                           int burstFrames)
    : CEnemyBullet(sceneOwner, Look::SplashBall, 0, startX, startY, heading),
      bursts(burstFrames),
      maxFallBase(fallBase) {
    speed = pixelsPerSecond;
}

void CEnemySplashBallShot::Move(float frameDelta) {
    if (state == Flying) {
        MoveStraight(angle, frameDelta);
        return;
    }
    Splash();
}

bool CEnemySplashBallShot::CheckOut() {
    // The ball stays outside the box while it splashes, so without the Flying test the sound would
    // start again at each check.
    if (state == Flying && OutsideBox(40.0f, 31.0f, 408.0f, 450.0f)) {
        state = Splashing;
        owner->PlaySe(se::Whoosh);
    }
    return dead;
}

void CEnemySplashBallShot::Splash() {
    for (int i = 0; i < kFragmentsPerFrame; ++i) {
        owner->CreateSplashFragment(static_cast<int>(x), static_cast<int>(y),
                                    owner->Random() % kFragmentSpeedSpread + kFragmentBaseSpeed,
                                    angle, maxFallBase);
    }
    ++burstCount;
    // Compared after counting up: from a count of zero, bursts at 3 gives four frames and twenty
    // fragments.
    if (burstCount > bursts) {
        dead = true;
    }
}
