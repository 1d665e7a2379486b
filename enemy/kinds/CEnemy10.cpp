/*
 * Flies an enemy through a straight run, a loop and a straight exit, while its fire timer and spin
 * run on in every phase. StepStraight and StepLoop move it and report or make the phase change;
 * Volley and TurnLimit are the points where a derived class can alter the fire and the length of
 * the loop.
 */
#include "enemy/kinds/CEnemy10.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"

namespace {
// One full loop and 67.5 degrees more.
constexpr float kLoopLimit = 7.4612827f;
constexpr int kFanFirst = -2;
constexpr int kFanLast = 1;
constexpr float kFanStep = 0.15707964f;
constexpr float kFanCentring = 0.5f;
constexpr int kFanSpeed = 280;
constexpr int kLayerGain = 30;
constexpr int kLayerBase = 180;
constexpr int kLayerStep = 80;
constexpr float kSpinRate = 10.0f;
}  // namespace

void CEnemy10::Update(float frameDelta) {
    if (phase == Straight) {
        StepStraight(frameDelta);
    } else if (phase == Looping) {
        if (StepLoop(frameDelta, static_cast<float>(speed))) {
            phase = Away;
        }
    } else {
        MoveAlong(moveAngle, frameDelta);
    }
    if (Every(timerA, shotInterval, frameDelta)) {
        Volley(Aim());
    }
    Spin(frameDelta);
}

void CEnemy10::Draw() {
    if (fan == 0) {
        DrawSpinning(spin);
    } else {
        CEnemy::Draw();
    }
}

float CEnemy10::TurnLimit() const {
    return kLoopLimit;
}

void CEnemy10::Volley(float aim) {
    const int cx = CentreX();
    const int cy = CentreY();
    if (fan == 1) {
        // Four bullets 9 degrees apart, symmetric about the aim.
        for (int i = kFanFirst; i <= kFanLast; ++i) {
            // The half step centres an even count: i from -2 to 1 gives -13.5, -4.5, 4.5 and 13.5
            // degrees off the aim.
            const float angle = aim + (static_cast<float>(i) + kFanCentring) * kFanStep;
            owner->CreateEnemyShot(cx, cy, kFanSpeed, angle, bulletcolour::Cyan);
        }
        return;
    }
    // The lambda runs once per layer with that layer's speed; all layers share the one aim taken
    // by the caller.
    Layers(kLayerGain, kLayerBase, kLayerStep, [&](int layerSpeed) {
        owner->CreateEnemyShot(cx, cy, layerSpeed, aim, bulletcolour::Cyan);
    });
}

void CEnemy10::StepStraight(float frameDelta) {
    MoveAlong(moveAngle, frameDelta);
    timerB += frameDelta;
    if (timerB >= straightTime) {
        phase = Looping;
    }
}

bool CEnemy10::StepLoop(float frameDelta, float pixelsPerSecond) {
    // turnRate is in radians a second: at 2 the loop lasts about 3.7 seconds. side mirrors it and
    // must be 1 or -1, as the test below ends the loop for no other value.
    turnAngle += frameDelta * static_cast<float>(turnRate) * static_cast<float>(side);
    const float heading = moveAngle + turnAngle;
    MoveAlong(heading, pixelsPerSecond, frameDelta);
    const float limit = TurnLimit();
    if ((side == 1 && turnAngle > limit) || (side == -1 && turnAngle < -limit)) {
        // Stored only at the end: heading is moveAngle plus the whole turn so far, so storing it
        // each frame would add the turn again and again.
        moveAngle = heading;
        return true;
    }
    return false;
}

void CEnemy10::Spin(float frameDelta) {
    spin = Turned(spin, kSpinRate, frameDelta);
}
