/*
 * Sends an enemy, created invincible, round the four corners of a rectangle while it fires a
 * turning stream of brake shots. It fades in where it was placed; after that each arrival makes
 * TargetCorner pick the next corner from the state and direction. Spin, shots and animation run in
 * every state, so it already fires while fading in.
 */
#include "boss/extra1/CBossCF1Enemy.h"

#include <algorithm>

#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kCell = 32;
constexpr HitRect kBody{11, 11, 21, 21};
constexpr int kLife = 50000;
constexpr int kKillScore = 150000;
constexpr int kExplosionKind = 2;
constexpr float kFadeRate = 200.0f;
constexpr int kOpaque = 256;
constexpr float kSpinRate = 2.0f;
constexpr float kShotPeriod = 0.12f;
constexpr int kBackShotEvery = 3;
constexpr int kBrakeAccel = 200;
constexpr float kAnimationStep = 0.1f;
constexpr int kAnimationColumns = 4;
constexpr int kLeft = 80;
constexpr int kRight = 338;
constexpr int kTop = 71;
constexpr int kBottom = 380;
}  // namespace

CBossCF1Enemy::CBossCF1Enemy(CShooting* sceneOwner, int sheet, int left, int top, int turnWay,
                             int firstState, int index)
    : CEnemy(sceneOwner, sheet, kCell, kCell, left, top, kBody, kEnemyShotMargin, 0, 0),
      direction(turnWay),
      startState(firstState),
      spinAngle(static_cast<float>(index) * angles::kHalfPi) {
    life = kLife;
    maxLife = kLife;
    killScore = kKillScore;
    explosionKind = kExplosionKind;
    invincible = true;
    alpha = 0;
}

void CBossCF1Enemy::TargetCorner(int fromState) {
    const bool back = direction == -1;
    // The state names the leg that follows the current one. With direction 1 from the top left,
    // the first target is (338, 71); arriving there in ToBottomSide picks (338, 380), then (80,
    // 380), then (80, 71). Direction -1 mirrors left and right.
    switch (fromState) {
        case ToBottomSide:
            SetTarget(back ? kLeft : kRight, kBottom);
            break;
        case ToBottomCorner:
            SetTarget(back ? kRight : kLeft, kBottom);
            break;
        case ToTopSide:
            SetTarget(back ? kRight : kLeft, kTop);
            break;
        default:
            SetTarget(back ? kLeft : kRight, kTop);
            break;
    }
}

void CBossCF1Enemy::Update(float frameDelta) {
    if (state == FadingIn) {
        // The step is cut to a whole number: at 60 frames per second it adds 3, so the fade takes
        // about 1.4 s.
        alpha += static_cast<int>(kFadeRate * frameDelta);
        if (alpha >= kOpaque) {
            // The spin restarts from the start state, replacing the angle that the index gave for
            // the fade.
            spinAngle = static_cast<float>(startState) * angles::kHalfPi;
            state = startState;
            if (startState == ToBottomSide) {
                SetTarget(direction == -1 ? kLeft : kRight, kTop);
            } else {
                SetTarget(direction == -1 ? kRight : kLeft, kBottom);
            }
        }
    } else if (MoveToTarget(frameDelta)) {
        TargetCorner(state);
        // The increment relies on the four leg states being consecutive in travel order; the last
        // wraps to the first.
        state = state == ToTopCorner ? ToBottomSide : state + 1;
    }
    spinAngle += kSpinRate * frameDelta;
    if (spinAngle > angles::kFullTurn) {
        spinAngle -= angles::kFullTurn;
    }
    if (Every(shotTimer, kShotPeriod, frameDelta)) {
        owner->CreateBrakeShot(CentreX(), CentreY(), kBrakeAccel, spinAngle, 0);
        // Every third shot is doubled by one in the opposite direction.
        if (++shots % kBackShotEvery == 0) {
            owner->CreateBrakeShot(CentreX(), CentreY(), kBrakeAccel, spinAngle + angles::kPi, 0);
        }
        owner->PlaySe(se::EnemyShot2);
    }
    Animate(frameDelta);
}

void CBossCF1Enemy::Animate(float frameDelta) {
    animTimer += frameDelta;
    if (animTimer >= kAnimationStep) {
        animTimer = 0.0f;
        if (++animFrame == kAnimationColumns) {
            animFrame = 0;
            frameY = 1 - frameY;
        }
    }
}

void CBossCF1Enemy::Draw() {
    // The fade can leave alpha above 255, so it is capped for the drawing alone and then restored.
    const int shown = alpha;
    alpha = std::min(alpha, 255);
    DrawSheetCell(frameY);
    alpha = shown;
}
