/*
 * Keeps CEnemyEX4's path but replaces its arrival and standing, and adds an optional magic circle.
 * The base Update calls Arrive and Stand; the circle follows afterwards, so it sits on this
 * frame's position. moveAngle turns the streams and spin turns the cross, each on its own timer.
 * The owner must outlive the enemy, since the destructor uses it.
 */
#include "enemy/kinds/CEnemyEX5.h"

#include "enemy/bullets/BulletLook.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/stage/CShotText.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kCircleTurnRate = 3.0f;
constexpr float kCircleScale = 0.8f;
constexpr int kSpinDegrees = 180;
constexpr float kStreamTurnRate = 3.9f;
// At 1 radian a second the cross makes the two turns in 4 pi seconds; the streams, at 3.9, make
// 7.8.
constexpr float kCrossTurnRate = 1.0f;
// Two turns of its spiral: 4 pi seconds.
constexpr float kStandTime = 12.566371f;
constexpr float kStreamTick = 0.05f;
constexpr int kFastStreamSpeed = 240;
constexpr int kSlowStreamSpeed = 180;
constexpr float kCrossTick = 0.1f;
constexpr int kCrossArms = 4;
constexpr float kCrossHalfStep = 0.5f;
constexpr int kCrossSpeed = 120;
}  // namespace

CEnemyEX5::~CEnemyEX5() {
    // The scene may be tearing down: the script can already be gone.
    if (owner->stageScript) {
        owner->stageScript->StopWait();
    }
}

void CEnemyEX5::CreateCircle(int circleImage) {
    magicCircle = std::make_unique<CBossMgCir>(owner, circleImage, static_cast<float>(MuzzleX()),
                                               static_cast<float>(MuzzleY()), kCircleTurnRate,
                                               kCircleScale, CBossMgCir::GrowingIn);
}

void CEnemyEX5::Update(float frameDelta) {
    CEnemyEX4::Update(frameDelta);
    if (magicCircle) {
        magicCircle->Follow(frameDelta, MuzzleX(), MuzzleY());
    }
}

void CEnemyEX5::Arrive() {
    moveAngle = 0.0f;
    // A random start from the remainder: 200 gives 20 degrees.
    spin = static_cast<float>(owner->Random() % kSpinDegrees) * angles::kDegree;
    elapsed = 0.0f;
}

void CEnemyEX5::Stand(float frameDelta) {
    using namespace angles;
    moveAngle = Turned(moveAngle, kStreamTurnRate, frameDelta);
    spin = Turned(spin, kCrossTurnRate, frameDelta);
    elapsed += frameDelta;
    if (elapsed > kStandTime) {
        // The shots below still go out in this frame if their timers are due.
        phase = Resting;
    }
    if (Every(timerA, kStreamTick, frameDelta)) {
        // Both streams start straight up and part as mirror images: at moveAngle pi/2 the blue one
        // points right and the red one left.
        owner->CreateMiddleShot(MuzzleX(), MuzzleY(), kFastStreamSpeed, moveAngle - kHalfPi,
                                bulletcolour::Blue);
        owner->CreateMiddleShot(MuzzleX(), MuzzleY(), kSlowStreamSpeed, -moveAngle - kHalfPi,
                                bulletcolour::Red);
        owner->PlaySe(se::EnemyShot2);
    }
    if (Every(timerB, kCrossTick, frameDelta)) {
        // Two sets of four turn against each other. At spin 0 they lie 45 degrees apart; at 22.5
        // degrees they coincide.
        for (int i = 0; i < kCrossArms; ++i) {
            owner->CreateChipShot(MuzzleX(), MuzzleY(), kCrossSpeed,
                                  spin + static_cast<float>(i) * kHalfPi, chipcolour::Green);
            owner->CreateChipShot(MuzzleX(), MuzzleY(), kCrossSpeed,
                                  (static_cast<float>(i) + kCrossHalfStep) * kHalfPi - spin,
                                  chipcolour::Green);
        }
    }
}

void CEnemyEX5::Draw() {
    SetBlendMode(BlendMode::Alpha, alpha);
    if (magicCircle) {
        magicCircle->Draw();
    }
    // The circle leaves blending off, so the sprite is drawn unblended.
    DrawOffsetCell(frameWidth, frameHeight);
    // Needed without a circle, when the alpha set above is still on.
    SetBlendMode(BlendMode::None, 100);
}
