/*
 * Extends the base's phases with two late ones and moves by baseSpeed, which falls by 100 a second
 * to a floor of 80. From 200 that takes 1.2 s, across the loop and the slowing together.
 */
#include "enemy/kinds/CEnemyEX7.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kSlowRate = 100.0f;
constexpr float kCrawlSpeed = 80.0f;
constexpr float kSprayTick = 0.05f;
constexpr int kSprayBaseSpeed = 120;
constexpr int kSpraySpeedSpread = 40;
constexpr int kSprayDegrees = 180;
}  // namespace

float CEnemyEX7::TurnLimit() const {
    return angles::kPi;
}

void CEnemyEX7::Update(float frameDelta) {
    if (phase == Straight) {
        StepStraight(frameDelta);
    } else if (phase == Looping) {
        // Kept until the end of the branch, so the frame that completes the loop still slows and
        // sprays.
        const bool turned = StepLoop(frameDelta, baseSpeed);
        baseSpeed -= kSlowRate * frameDelta;
        if (baseSpeed < kCrawlSpeed) {
            baseSpeed = kCrawlSpeed;
        }
        if (Every(timerA, kSprayTick, frameDelta)) {
            const int r1 = owner->Random();
            const int r2 = owner->Random();
            // Directions run from 0 to 179 degrees, the downward half.
            owner->CreateMiddleShot(CentreX(), CentreY(), kSprayBaseSpeed + r1 % kSpraySpeedSpread,
                                    static_cast<float>(r2 % kSprayDegrees) * angles::kDegree,
                                    bulletcolour::Green);
            owner->PlaySe(se::EnemyShot2);
        }
        if (turned) {
            phase = Slowing;
        }
    } else if (phase == Slowing) {
        MoveAlong(moveAngle, baseSpeed, frameDelta);
        baseSpeed -= kSlowRate * frameDelta;
        // If the floor was already reached in the loop, this phase lasts one frame.
        if (baseSpeed <= kCrawlSpeed) {
            baseSpeed = kCrawlSpeed;
            phase = Crawling;
        }
    } else {
        MoveAlong(moveAngle, baseSpeed, frameDelta);
    }
    Spin(frameDelta);
}
