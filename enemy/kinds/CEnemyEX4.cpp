/*
 * Runs the path of coming down, standing, resting and leaving, and hands the arrival and the
 * standing to the virtual Arrive and Stand. Stand must set the phase itself, as Update has no
 * other way out of Standing. moveAngle is the first arm's direction while standing and the flight
 * heading once leaving.
 */
#include "enemy/kinds/CEnemyEX4.h"

#include "enemy/bullets/BulletLook.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kStopLine = 100.0f;
constexpr float kFirstSweep = 0.1f;
constexpr float kTurnRate = 2.0f;
constexpr float kSweepRate = 2.0f;
constexpr float kFireTick = 0.05f;
constexpr int kArms = 4;
constexpr int kArmBaseSpeed = 180;
constexpr int kArmSpeedSpread = 60;
constexpr float kRestTime = 1.0f;
constexpr float kLeaveTilt = 1.0471976f;
}  // namespace

void CEnemyEX4::Update(float frameDelta) {
    if (phase == Entering) {
        y += static_cast<float>(speed) * frameDelta;
        if (y > kStopLine) {
            phase = Standing;
            Arrive();
        }
    } else if (phase == Standing) {
        Stand(frameDelta);
    } else if (phase == Resting) {
        if (Every(timerA, kRestTime, frameDelta)) {
            // Side +1 gives -pi/6, up to the right; side -1 gives -5pi/6, up to the left.
            moveAngle = static_cast<float>(side) * kLeaveTilt - angles::kHalfPi;
            phase = Leaving;
        }
    } else {
        MoveAlong(moveAngle, frameDelta);
    }
    Animate(frameDelta);
}

void CEnemyEX4::Arrive() {
    moveAngle = owner->AngleToPlayer(static_cast<float>(MuzzleX()), static_cast<float>(MuzzleY()));
    // From 0.1 at 2 radians a second, the sweep reaches pi/2 after about 0.74 s.
    sweep = kFirstSweep;
}

void CEnemyEX4::Stand(float frameDelta) {
    moveAngle += kTurnRate * static_cast<float>(side) * frameDelta;
    sweep += kSweepRate * frameDelta;
    // The pinwheel still fires in the frame the sweep ends.
    if (sweep >= angles::kHalfPi) {
        phase = Resting;
    }
    if (Every(timerA, kFireTick, frameDelta)) {
        for (int i = 0; i < kArms; ++i) {
            // Drawn anew for each arm, so their speeds differ: r = 75 gives 180 + 15 = 195.
            const int r = owner->Random();
            owner->CreateChipShot(MuzzleX(), MuzzleY(), kArmBaseSpeed + r % kArmSpeedSpread,
                                  moveAngle + static_cast<float>(i) * angles::kHalfPi,
                                  chipcolour::Red);
        }
        owner->PlaySe(se::EnemyShot2);
    }
}

void CEnemyEX4::Draw() {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawOffsetCell(frameWidth, frameHeight);
    SetBlendMode(BlendMode::None, 100);
}
