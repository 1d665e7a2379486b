/*
 * Moves an enemy in aimed dashes with a stand before each one, and fires on a second timer that
 * runs whatever the phase. Standing, Dashing and FastDashing share timerA, since only one of them
 * runs at a time. dashCount carries over from dash to dash and decides when the faster one is due.
 */
#include "enemy/kinds/CEnemy11.h"

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr float kStandTime = 0.5f;
constexpr float kDashTime = 0.8f;
constexpr int kLastOrdinaryCount = 1;
constexpr int kFastDashGain = 60;
constexpr int kRingShots = 16;
constexpr float kRingStep = 0.3926991f;
constexpr int kRingSpeed = 100;
constexpr int kLayerGain = 30;
constexpr int kLayerBase = 180;
constexpr int kLayerStep = 70;
constexpr float kPairHalfAngle = angles::kTwelfthPi;
}  // namespace

void CEnemy11::Update(float frameDelta) {
    if (phase == Standing) {
        if (Every(timerA, kStandTime, frameDelta)) {
            // Aimed once as the stand ends; the dash then keeps this heading even if the player
            // moves.
            moveAngle = Aim();
            phase = Dashing;
            // dashCount is 0 and 1 at the first two dashes and 2 at the third, which is therefore
            // the fast one; that dash resets the count and the cycle starts over.
            if (dashCount > kLastOrdinaryCount) {
                phase = FastDashing;
                // It flees in about half the cases.
                if (owner->Random() < 0) {
                    moveAngle += angles::kPi;
                }
            }
        }
    } else if (phase == Dashing) {
        MoveAlong(moveAngle, frameDelta);
        if (Every(timerA, kDashTime, frameDelta)) {
            phase = Standing;
            ++dashCount;
        }
    } else if (phase == FastDashing) {
        // The gain is added for this move only and speed itself stays as it is, so ordinary dashes
        // don't grow faster.
        MoveAlong(moveAngle, static_cast<float>(speed + kFastDashGain), frameDelta);
        if (Every(timerA, kDashTime, frameDelta)) {
            phase = Standing;
            dashCount = 0;
        }
    }
    // Comes after the phase step, so a volley in the frame of a change already follows the new
    // phase.
    if (Every(timerB, shotInterval, frameDelta)) {
        Fire();
    }
    Animate(frameDelta);
}

void CEnemy11::Fire() {
    const float aim = Aim();
    const int cx = CentreX();
    const int cy = CentreY();
    if (ring == 1) {
        for (int i = 0; i < kRingShots; ++i) {
            // Steps of 22.5 degrees, 16 to the full circle, with bullet 0 straight on the aim.
            owner->CreateEnemyShot(cx, cy, kRingSpeed, aim + static_cast<float>(i) * kRingStep,
                                   bulletcolour::Blue);
        }
        return;
    }
    Layers(kLayerGain, kLayerBase, kLayerStep, [&](int layerSpeed) {
        // A moving enemy sends one bullet per layer along the aim. A standing one sends two, 15
        // degrees to either side, so the aim itself stays open.
        if (phase != Standing) {
            owner->CreateEnemyShot(cx, cy, layerSpeed, aim, bulletcolour::Blue);
            return;
        }
        owner->CreateEnemyShot(cx, cy, layerSpeed, aim - kPairHalfAngle, bulletcolour::Blue);
        owner->CreateEnemyShot(cx, cy, layerSpeed, aim + kPairHalfAngle, bulletcolour::Blue);
    });
}
