/*
 * Moves a point sideways at a constant rate and, each time the interval timer passes, asks the
 * scene for two shards at the point's whole-pixel position. `counter` tallies those steps, and
 * either the sixtieth step or leaving the box clears `alive`.
 */
#include "effect/emitters/CIceShotCreateEffect.h"

#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr int kAlpha = 100;
constexpr int kShardsPerStep = 2;
constexpr int kShardSpeed = 120;
constexpr int kSteps = 60;
constexpr float kBoxLeft = -70.0f;
constexpr float kBoxTop = -69.0f;
constexpr float kBoxRight = 378.0f;
constexpr float kBoxBottom = 550.0f;
}  // namespace

CIceShotCreateEffect::CIceShotCreateEffect(CShooting* sceneOwner, float startX, float startY,
                                           int drift, float period, int side)
    : CEffect(sceneOwner, -1, kCell, kCell, startX, startY),
      driftSpeed(drift),
      interval(period),
      direction(side) {
    alpha = kAlpha;
}

void CIceShotCreateEffect::Update(float frameDelta) {
    // `direction` only supplies the sign: -1 with a drift of 60 moves x by -1 px in a 1/60 s
    // frame.
    x += static_cast<float>(direction * driftSpeed) * frameDelta;
    // At most one pair is shed per call, however long the frame.
    if (TimerPassed(frameDelta, interval, true)) {
        ++counter;
        for (int i = 0; i < kShardsPerStep; ++i) {
            // Each shard takes a draw of the pattern generator, so the patterns after it
            // see the stream they always have.
            owner->Random();
            owner->CreateIceDriftShot(static_cast<int>(x), static_cast<int>(y), kShardSpeed,
                                      angles::kDown);
        }
        if (counter >= kSteps) {
            alive = 0;
        }
    }
    if (x > kBoxRight || x < kBoxLeft || y > kBoxBottom || y < kBoxTop) {
        alive = 0;
    }
}
