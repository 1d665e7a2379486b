/*
 * Walks one piece through a chain of states: each Update does the work of the current state, then
 * advances the animation. The first call hands over the target, MoveToTarget reports the arrival,
 * and a half-second pause follows before the wait for departure. The last state, Gone, only keeps
 * animating.
 */
#include "boss/extra2/CGattaiEnemy.h"

#include <algorithm>

namespace {
constexpr int kCell = 48;
// Part of a cut scene: they touch nothing.
constexpr HitRect kBody{-800, -800, -799, -799};
constexpr int kLife = 500000;
constexpr int kSheetRow = 1;
constexpr float kSettle = 0.5f;
constexpr int kFadeStep = 5;
}  // namespace

CGattaiEnemy::CGattaiEnemy(CShooting* sceneOwner, int sheet, int left, int top, int flightSpeed,
                           int targetLeft, int targetTop, float holdFor)
    : CEnemy(sceneOwner, sheet, kCell, kCell, left, top, kBody, kEnemyShotMargin, 0, 0),
      formX(targetLeft),
      formY(targetTop),
      hold(holdFor) {
    life = kLife;
    maxLife = kLife;
    killScore = 0;
    invincible = true;
    speed = flightSpeed;
    frameY = kSheetRow;
}

void CGattaiEnemy::Update(float frameDelta) {
    age += frameDelta;
    switch (state) {
        case Setting:
            SetTarget(formX, formY);
            state = Flying;
            break;
        case Flying:
            if (MoveToTarget(frameDelta)) {
                subTimer = 0.0f;
                state = Settling;
            }
            break;
        case Settling:
            subTimer += frameDelta;
            if (subTimer > kSettle) {
                state = Holding;
            }
            break;
        case Holding:
            // Compares the age since creation, not the time spent holding, so pieces made together
            // with the same hold leave together however long each flight took.
            if (age >= hold) {
                state = Fading;
            }
            break;
        case Fading:
            // Counted in updates, not seconds: from alpha 255 it takes 51 calls. The clamp lets
            // the test for exactly 0 succeed from any start.
            alpha = std::max(alpha - kFadeStep, 0);
            if (alpha == 0) {
                state = Gone;
            }
            break;
        default:
            break;
    }
    Animate(frameDelta);
}
