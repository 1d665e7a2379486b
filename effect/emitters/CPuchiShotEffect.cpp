/*
 * Shrinks a ring of dots until its radius reaches zero, then fires once and ends. Update owns that
 * countdown and calls Fire, which looks up the volley row for `type` and turns it into
 * CreateEnemyShot calls. Draw reads the same `radius`, so the dots on screen show how close the
 * volley is.
 */
#include "effect/emitters/CPuchiShotEffect.h"

#include <cassert>
#include <cmath>

#include "enemy/bullets/BulletLook.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kAlpha = 200;
constexpr int kColumn = 2;
constexpr int kDots = 6;
constexpr float kDotTurn = 1.0471976f;

// A volley: directions from firstDirection on, each with speedCount speeds.
struct Volley {
    // Counted in steps of directionStep from the base angle: -1 with three directions gives -1, 0
    // and +1, a fan centred on the aim.
    int firstDirection;
    int directionCount;
    float directionStep;
    bool aimed;
    int speedCount;
    int speed;
    // Taken off for each further bullet in a direction, so type 1 fires at 300 and 290.
    int speedStep;
    // Type 0 adds one bullet and 30 px/s for each game mode.
    bool scalesWithMode;
};
// `type` indexes this table directly, so the order of the rows is what callers depend on.
constexpr Volley kVolleys[CPuchiShotEffect::kTypeCount] = {
    {0, 1, 0.0f, true, 1, 200, 50, true},         {0, 1, 0.0f, true, 2, 300, 10, false},
    {-1, 3, 0.5235988f, true, 2, 200, 8, false},  {-1, 3, 0.5235988f, true, 2, 300, 10, false},
    {0, 4, 1.5707964f, false, 1, 350, 0, false},  {0, 8, 0.7853982f, false, 1, 350, 0, false},
    {0, 16, 0.3926991f, false, 1, 350, 0, false}, {0, 16, 0.3926991f, true, 1, 220, 0, false},
};
constexpr int kModeSpeedStep = 30;
}  // namespace

CPuchiShotEffect::CPuchiShotEffect(CShooting* sceneOwner, int imageHandle, float cx, float cy,
                                   int gameMode, int volleyType)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy), mode(gameMode), type(volleyType) {
    // Fire indexes the table without a check of its own, so `type` has to be 0 to 7 from here on.
    assert(type >= 0 && type < kTypeCount);
    alpha = kAlpha;
    frameX = kColumn;
}

void CPuchiShotEffect::Update(float frameDelta) {
    // With the default 30 px radius and 100 px/s, the dots meet after about 0.3 s.
    radius -= static_cast<float>(shrinkSpeed) * frameDelta;
    if (radius > 0.0f) {
        return;
    }
    Fire();
    alive = 0;
    alpha = 0;
    owner->PlaySe(se::EnemyShot);
}

void CPuchiShotEffect::Fire() {
    const Volley& volley = kVolleys[type];
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    const float aim =
        volley.aimed ? owner->AngleToPlayer(static_cast<float>(px), static_cast<float>(py)) : 0.0f;
    // Type 0 in mode 2 gets 1 + 2 bullets and a first speed of 200 + 60, so it fires at 260, 210
    // and 160.
    const int speedCount = volley.speedCount + (volley.scalesWithMode ? mode : 0);
    const int firstSpeed = volley.speed + (volley.scalesWithMode ? kModeSpeedStep * mode : 0);
    for (int d = 0; d < volley.directionCount; ++d) {
        const float angle =
            aim + static_cast<float>(volley.firstDirection + d) * volley.directionStep;
        for (int s = 0; s < speedCount; ++s) {
            owner->CreateEnemyShot(px, py, firstSpeed - volley.speedStep * s, angle,
                                   bulletcolour::Red);
        }
    }
}

void CPuchiShotEffect::Draw() {
    SetBlendMode(BlendMode::Add, alpha);
    for (int i = 0; i < kDots; ++i) {
        // A sixth of a turn per dot spreads the six evenly round the circle.
        const float turn = static_cast<float>(i) * kDotTurn;
        DrawImageRect(
            static_cast<int>(std::cos(turn) * radius + x - static_cast<float>(width / 2)),
            static_cast<int>(std::sin(turn) * radius + y - static_cast<float>(height / 2)),
            width * frameX, height * frameY, width, height, image, 1, 0);
    }
    // Puts the blend mode back so that what is drawn next is not added to the screen as well.
    SetBlendMode(BlendMode::None, 100);
}
