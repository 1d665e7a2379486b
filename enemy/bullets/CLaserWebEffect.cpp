/*
 * A chain of states in which one timer measures the phase, while subTimer and count pace the trail
 * inside it. Enter changes the state and clears all three. The spears and trail objects are
 * created through the scene as enemy shots, so they do not depend on this effect once launched.
 */
#include "enemy/bullets/CLaserWebEffect.h"

#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kImage = 41;
constexpr int kCellWidth = 31;
constexpr int kCellHeight = 640;
constexpr int kAlpha = 150;
constexpr float kAimTime = 1.0f;
constexpr float kFirstSpearTime = 0.2f;
constexpr float kTrailPeriod = 0.03f;
constexpr int kTrailSpeed = 1200;
// The first trail lays objects while its count is at most 3: four of them.
constexpr int kTrailLength = 4;
constexpr float kFadeRate = 100.0f;
}  // namespace

CLaserWebEffect::CLaserWebEffect(CShooting* sceneOwner, int startX, int startY, float heading)
    : CEffect(sceneOwner, sceneOwner->bulletImages->Get(kImage), kCellWidth, kCellHeight,
              static_cast<float>(startX), static_cast<float>(startY)),
      angle(heading) {
    alpha = kAlpha;
}

void CLaserWebEffect::Update(float frameDelta) {
    switch (state) {
        case Aiming:
            if (TimerPassed(frameDelta, kAimTime)) {
                Throw();
                owner->PlaySe(se::Laser);
                Enter(FirstSpear);
            }
            break;
        case FirstSpear:
            // Caps the first trail. At 60 frames a second an object goes every second frame, so
            // all four are out after about 0.13 s, well within the 0.2 s before the second spear.
            if (count < kTrailLength) {
                TrailStep(frameDelta);
            }
            // Checked after the trail step, because Enter clears the count and the trail timer.
            if (TimerPassed(frameDelta, kFirstSpearTime)) {
                Throw();
                Enter(SecondSpear);
            }
            break;
        case SecondSpear:
            // TrailStep has to stand first, since it does the work and the count would otherwise
            // cut it off. The fade begins in the frame that lays the fourth object.
            if (TrailStep(frameDelta) && count >= kTrailLength) {
                Enter(Fading);
            }
            break;
        default:
            alpha = static_cast<int>(static_cast<float>(alpha) - kFadeRate * frameDelta);
            if (alpha <= 0) {
                alive = 0;
            }
            break;
    }
}

void CLaserWebEffect::Throw() {
    owner->CreateLaserSpear(static_cast<int>(x), static_cast<int>(y), angle);
}

bool CLaserWebEffect::TrailStep(float frameDelta) {
    subTimer += frameDelta;
    if (subTimer <= kTrailPeriod) {
        return false;
    }
    subTimer = 0.0f;
    // Each object starts at the line's origin, not at the spear, and follows along the same angle.
    // Two launches 0.033 s apart lie about 40 pixels apart.
    owner->CreateMoveHitObject(static_cast<int>(x), static_cast<int>(y), kTrailSpeed, angle);
    ++count;
    return true;
}

// Clearing the count lets the second spear have a full trail of its own; without it the count of
// four would end that trail after one object.
void CLaserWebEffect::Enter(State newState) {
    state = newState;
    timer = 0.0f;
    subTimer = 0.0f;
    count = 0;
}

void CLaserWebEffect::Draw() {
    SetBlendMode(BlendMode::Add, alpha);
    DrawImageRotatedPivot(static_cast<int>(x), static_cast<int>(y), pivotX, pivotY, 1.0, angle,
                          image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}
