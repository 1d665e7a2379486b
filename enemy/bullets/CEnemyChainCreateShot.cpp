/*
 * Steers the wandering head of a chain and lays links along its path. Move draws a new turn when
 * the current one runs out, flies, and then asks the scene for a link at the new position. Leaving
 * the box or laying the last link kills the head.
 */
#include "enemy/bullets/CEnemyChainCreateShot.h"

#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr int kTurnSpread = 20;
constexpr float kTurnScale = 0.1f;
constexpr int kIntervalSpread = 1000;
constexpr float kIntervalDivisor = 3000.0f;
constexpr float kIntervalBase = 0.5f;
constexpr float kLinkPeriod = 0.15f;
constexpr int kMaxLinks = 80;
}  // namespace

CEnemyChainCreateShot::CEnemyChainCreateShot(CShooting* sceneOwner, int centreX, int centreY,
                                             int pixelsPerSecond, float heading)
    : CEnemyBullet(sceneOwner, Look::Chain, 0, centreX, centreY, heading) {
    speed = pixelsPerSecond;
    ChooseTurn();
}

void CEnemyChainCreateShot::ChooseTurn() {
    // The cast drops the fraction: a remainder of 9 gives 0.9 and so no turn, 15 gives 1.5 and so
    // 1. For the interval, a remainder of 300 gives 0.6 s.
    turnRate = static_cast<int>(static_cast<float>(owner->Random() % kTurnSpread) * kTurnScale);
    changeInterval =
        static_cast<float>(owner->Random() % kIntervalSpread) / kIntervalDivisor + kIntervalBase;
}

void CEnemyChainCreateShot::Move(float frameDelta) {
    changeTimer += frameDelta;
    if (changeTimer > changeInterval) {
        changeTimer = 0.0f;
        ChooseTurn();
    }
    angle = angles::WrapIntoTurn(angle + static_cast<float>(turnRate) * frameDelta);
    MoveStraight(angle, frameDelta);
    // The flight may have taken the head out of its box, and a dead head must lay no further link.
    if (dead) {
        return;
    }
    linkTimer += frameDelta;
    if (linkTimer > kLinkPeriod) {
        // The overshoot is dropped: with frames of 0.016 s a link comes every 10 frames, or 0.16
        // s.
        linkTimer = 0.0f;
        owner->CreateChainLink(static_cast<int>(x), static_cast<int>(y), 0, angle, 0);
        if (++links >= kMaxLinks) {
            dead = true;
        }
    }
}

bool CEnemyChainCreateShot::CheckOut() {
    return CheckOutOf({50.0f, 41.0f, 398.0f, 438.0f});
}
