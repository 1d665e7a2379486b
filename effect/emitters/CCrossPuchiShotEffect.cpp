/*
 * Lays a diagonal cross of puchis as an emitter created with image -1. The first update lays the
 * centre, then three timed steps each lay four more, further out, and the effect ends. The centre
 * keeps sinking at 50 px per second meanwhile, so each ring of four is placed about 15 px lower
 * than the one before.
 */
#include "effect/emitters/CCrossPuchiShotEffect.h"

#include <cassert>

#include "play/CShooting.h"

namespace {
constexpr int kSinkSpeed = 50;
constexpr int kCell = 10;
constexpr float kArmSeconds = 0.3f;
constexpr int kArmSteps = 4;
constexpr float kArmStep = 13.0f;
// The puchi type each variant lays.
constexpr int kPuchiTypes[CCrossPuchiShotEffect::kVariantCount] = {4, 5, 6};

struct Diagonal {
    float dx;
    float dy;
};
constexpr Diagonal kDiagonals[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
}  // namespace

CCrossPuchiShotEffect::CCrossPuchiShotEffect(CShooting* sceneOwner, float cx, float cy,
                                             int crossVariant)
    : CEffect(sceneOwner, -1, kCell, kCell, cx, cy), variant(crossVariant) {
    // The assert vanishes in release builds, and Lay indexes kPuchiTypes with variant directly, so
    // callers must keep it in range.
    assert(variant >= 0 && variant < kVariantCount);
    speed = kSinkSpeed;
}

void CCrossPuchiShotEffect::Update(float frameDelta) {
    y += static_cast<float>(speed) * frameDelta;
    if (state == Centre) {
        Lay(0.0f, 0.0f);
        ++counter;
        state = Arms;
    } else if (state == Arms && TimerPassed(frameDelta, kArmSeconds)) {
        // The counter is 1, 2 and 3 here if it began at 0, giving 13, 26 and 39 px along both
        // axes, not along the diagonal.
        const float reach = static_cast<float>(counter) * kArmStep;
        for (const Diagonal& diagonal : kDiagonals) {
            Lay(reach * diagonal.dx, reach * diagonal.dy);
        }
        ++counter;
        if (counter >= kArmSteps) {
            state = Done;
            alive = 0;
        }
    }
}

void CCrossPuchiShotEffect::Lay(float offsetX, float offsetY) {
    owner->SpawnPuchi(static_cast<int>(x + offsetX), static_cast<int>(y + offsetY),
                      kPuchiTypes[variant]);
}
