/*
 * Grows a burst, lets it drift up and hits the area around it on two separate timers. Update
 * changes size and position first, so damage and cancelling use the values that Draw then shows.
 * The faster timer also turns the pictures and counts the steps that end the burst by clearing
 * alive.
 */
#include "player/bomb/CBombEffect2.h"

#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr int kCell = 200;
constexpr float kStartScale = 0.3f;
constexpr float kStartFade = 150.0f;
constexpr float kFullScale = 1.5f;
constexpr float kFadeRate = 200.0f;
constexpr float kDriftSpeed = 50.0f;
constexpr float kStepTime = 0.05f;
constexpr int kSteps = 30;
constexpr float kSlowStepTime = 0.21f;
constexpr int kFrames = 4;
}  // namespace

CBombEffect2::CBombEffect2(CShooting* scene, const BombImages& bombImages, int centreX, int centreY,
                           float burstGrowth, int burstDamage)
    : CEffect(scene, bombImages[0], kCell, kCell, static_cast<float>(centreX),
              static_cast<float>(centreY)),
      images(bombImages),
      scale(kStartScale),
      growth(burstGrowth),
      fade(kStartFade),
      damage(burstDamage) {}

void CBombEffect2::Update(float frameDelta) {
    // With a growth of 1 the scale needs about 1.2 s to get from 0.3 to 1.5, and only then does
    // fading begin.
    if (scale < kFullScale) {
        scale += growth * frameDelta;
    } else {
        // Past full size it grows at half the rate and fades out.
        scale += growth * frameDelta / 2.0f;
        // The fade is cut to a whole number in each frame, so small frames fade faster than the
        // rate says: at 0.016 s, 150 - 3.2 becomes 146.
        fade = static_cast<float>(static_cast<int>(fade - kFadeRate * frameDelta));
    }
    y -= kDriftSpeed * frameDelta;
    angle = angles::WrapTurnOnce(angle + frameDelta);
    const int cx = static_cast<int>(x);
    const int cy = static_cast<int>(y);
    timer += frameDelta;
    if (timer >= kStepTime) {
        timer = 0.0f;
        frameX = (frameX + 1) % kFrames;
        // The fast step deals double damage and the slow one below single damage. Both can fall in
        // the same frame and then add up.
        owner->AreaDamage(cx, cy, scale, 2 * damage);
        owner->AreaCancel(cx, cy, scale);
        // Each step takes at least 0.05 s, so 30 of them last 1.5 s or more. The slow step can
        // still hit in the frame that clears alive.
        if (++counter >= kSteps) {
            alive = 0;
        }
    }
    slowTimer += frameDelta;
    if (slowTimer >= kSlowStepTime) {
        slowTimer = 0.0f;
        owner->AreaDamage(cx, cy, scale, damage);
        owner->AreaCancel(cx, cy, scale);
    }
}

void CBombEffect2::Draw() {
    DrawBombBurst(images[static_cast<std::size_t>(frameX)], static_cast<int>(x),
                  static_cast<int>(y), scale, angle, static_cast<int>(fade));
}
