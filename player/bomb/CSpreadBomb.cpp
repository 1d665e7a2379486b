/*
 * Takes the bomb through an attack phase and a fading phase. Update spins, grows and lifts the
 * burst in both, then hands over to the step of the current phase. StepAttack works in ticks and
 * launches further bursts through the owner, while StepFading lowers the opacity in each frame
 * until it sets finished, which tells the scene to delete the bomb.
 */
#include "player/bomb/CSpreadBomb.h"

#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kStartFade = 150.0f;
constexpr float kStartScale = 0.3f;
constexpr float kDriftSpeed = 50.0f;
constexpr float kTickTime = 0.05f;
constexpr int kAttackTicks = 40;
// The follow-up bursts come at ticks 5, 10 and 15.
constexpr int kBurstEvery = 5;
constexpr int kLastBurstBefore = 20;
constexpr float kBurstGrowth = 1.0f;
constexpr float kFadeRate = 200.0f;
constexpr float kCancelUntilScale = 3.0f;
constexpr int kFrames = 4;
}  // namespace

CSpreadBomb::CSpreadBomb(CShooting* scene, const BombImages& bombImages, int centreX, int centreY,
                         int bombDamage)
    : CBomb(scene, centreX, centreY, bombDamage), images(bombImages) {
    fade = kStartFade;
    scale = kStartScale;
    owner->PlaySe(se::SpreadBomb);
}

void CSpreadBomb::Update(float frameDelta) {
    angle = angles::WrapTurnOnce(angle + frameDelta);
    scale += frameDelta * growth;
    y -= kDriftSpeed * frameDelta;
    if (phase == Attack) {
        StepAttack(frameDelta);
    } else {
        StepFading(frameDelta);
    }
}

void CSpreadBomb::StepAttack(float frameDelta) {
    timer += frameDelta;
    if (timer < kTickTime) {
        return;
    }
    ++ticks;
    frame = (frame + 1) % kFrames;
    // The surplus time is dropped and a call makes at most one tick, so the 40 attack ticks take
    // at least two seconds, and longer at a low frame rate.
    timer = 0.0f;
    // The new phase takes effect with the next Update, so the 40th tick still damages and cancels
    // below.
    if (ticks == kAttackTicks) {
        phase = Fading;
    }
    const int cx = static_cast<int>(x);
    const int cy = static_cast<int>(y);
    if (ticks < kLastBurstBefore && ticks % kBurstEvery == 0) {
        // The burst starts where the bomb has drifted to: at tick 5, after about 0.25 s, that is
        // some 12 pixels above the launch point.
        owner->SpawnBombBurst(cx, cy, kBurstGrowth, damage);
    }
    owner->AreaDamage(cx, cy, scale, damage);
    owner->AreaCancel(cx, cy, scale);
}

void CSpreadBomb::StepFading(float frameDelta) {
    timer += frameDelta;
    if (timer >= kTickTime) {
        ++ticks;
        frame = (frame + 1) % kFrames;
        timer = 0.0f;
    }
    // Unlike the ticks, this runs in each frame; from 150 at 200 a second the fade lasts 0.75 s.
    fade -= kFadeRate * frameDelta;
    if (fade <= 0.0f) {
        // Clamped so that the last Draw does not get a negative opacity.
        fade = 0.0f;
        finished = true;
    }
    // Cancelling ends by size, not by time. The scale is about 2.3 when fading begins and reaches
    // 3 some 0.7 s later, just before the bomb is over.
    if (scale < kCancelUntilScale) {
        owner->AreaCancel(static_cast<int>(x), static_cast<int>(y), scale);
    }
}

void CSpreadBomb::Draw() {
    DrawBombBurst(images[static_cast<std::size_t>(frame)], static_cast<int>(x), static_cast<int>(y),
                  scale, angle, static_cast<int>(fade));
}
