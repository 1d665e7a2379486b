// The stage-2 boss's standing attacks: the downward and the aimed fan, the
// aimed bursts, and the reflecting bullets of its last attack.
#include "boss/stage2/Boss2Tuning.h"
#include "boss/stage2/CBoss2.h"
#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kFanWait = 2.0f;
constexpr float kAfterFanWait = 1.0f;
constexpr int kFanHalfWidth = 2;
constexpr int kFanRows = 10;
// Every row of a fan flies 15 slower than the one before it, so the fan stretches as it travels:
// from 250 the ten rows run 250, 235 and so on down to 115.
constexpr int kFanRowSlowdown = 15;
// The fan takes two steps either side of its centre, so 22.5 degrees here reaches 45 degrees each
// way, and the aimed fan's 18 degrees reaches 36.
constexpr float kDownwardSpacing = angles::kPi / 8.0f;
constexpr float kAimedSpacing = angles::kPi / 10.0f;

constexpr float kBurstWait = 2.0f;
constexpr float kBurstPeriod = 0.1f;
constexpr int kBursts = 3;
constexpr float kBurstSpacing = angles::kPi / 6.0f;
constexpr float kAfterBurstWait = 1.0f;

constexpr int kReflectShots = 3;
constexpr int kReflectSpeed = 180;
constexpr int kReflectDirections = 18;
// Ten degrees in radians: 18 directions give headings from 0 to 170 degrees.
constexpr float kReflectStep = 0.17453294f;
constexpr int kRebounds = 6;
constexpr float kReflectWait = 1.5f;
// The stops form a four by four grid: x is 166, 201, 236 or 271, and y is 170, 210, 250 or 290.
constexpr int kReflectRowX = 166;
constexpr int kReflectStepX = 35;
constexpr int kReflectRowY = 170;
constexpr int kReflectStepY = 40;
constexpr int kReflectCells = 4;
}  // namespace

// Row 0 has one layer, 5 directions by 10 speeds, so 50 bullets. Row 1 lays fans from 300 and from
// 250 over each other, 100 bullets in one call.
void CBoss2::FireFan(float centre, float spacing) {
    const boss2::Tuning& tune = boss2::Tune(patternRow);
    const int cx = CentreX();
    const int cy = CentreY();
    for (int layer = 0; layer < tune.fanLayers; ++layer) {
        for (int m = -kFanHalfWidth; m <= kFanHalfWidth; ++m) {
            for (int k = 0; k < kFanRows; ++k) {
                owner->CreateEnemyShot(cx, cy, tune.fanSpeeds[layer] - kFanRowSlowdown * k,
                                       centre + static_cast<float>(m) * spacing,
                                       bulletcolour::Blue);
            }
        }
    }
}

// Step 0 is the wait before the fan and any other step the rest after it, both on timerB. Nothing
// here puts subState back to 0: that is left to the selector that RunSelector calls, along with
// the new phase.
void CBoss2::FanPhase(float frameDelta, bool aimed) {
    if (subState == 0) {
        if (EveryPast(timerB, kFanWait, frameDelta)) {
            if (aimed) {
                FireFan(Aim(), kAimedSpacing);
            } else {
                FireFan(angles::kDown, kDownwardSpacing);
            }
            owner->PlaySe(se::RingBurst);
            poseRow = PoseCasting;
            subState = 1;
        }
    } else if (EveryPast(timerB, kAfterFanWait, frameDelta)) {
        RunSelector();
        poseRow = PoseStill;
    }
}

void CBoss2::DownwardFanPhase(float frameDelta) {
    FanPhase(frameDelta, false);
}

void CBoss2::AimedFanPhase(float frameDelta) {
    FanPhase(frameDelta, true);
}

// The wait and the rest run on timerB and the bursts on timerA, so the short burst period never
// mixes with the long waits.
void CBoss2::AimedBurstsPhase(float frameDelta) {
    enum Step { Waiting = 0, Bursting = 1, Resting = 2 };
    const boss2::Tuning& tune = boss2::Tune(patternRow);
    switch (subState) {
        case Waiting:
            if (EveryPast(timerB, kBurstWait, frameDelta)) {
                poseRow = PoseCasting;
                subState = Bursting;
            }
            break;
        case Bursting:
            if (EveryPast(timerA, kBurstPeriod, frameDelta)) {
                // The aim is taken anew for each burst, so the three can point different ways,
                // while the layers of one burst share it.
                const float aim = Aim();
                for (int layer = 0; layer < tune.burstLayers; ++layer) {
                    for (int m = -kFanHalfWidth; m <= kFanHalfWidth; ++m) {
                        owner->CreateEnemyShot(CentreX(), CentreY(), tune.burstSpeeds[layer],
                                               aim + static_cast<float>(m) * kBurstSpacing,
                                               bulletcolour::Blue);
                    }
                }
                owner->PlaySe(se::RingBurst);
                // The count must go back to 0 here: the next round of bursts counts up from it,
                // and ReflectingPhase uses the same field as a toggle that has to be 0 or 1.
                if (++volleyCount >= kBursts) {
                    volleyCount = 0;
                    subState = Resting;
                }
            }
            break;
        default:
            if (EveryPast(timerB, kAfterBurstWait, frameDelta)) {
                RunSelector();
                poseRow = PoseStill;
            }
            break;
    }
}

// This phase neither calls RunSelector nor sets another phase, so its three steps repeat.
void CBoss2::ReflectingPhase(float frameDelta) {
    enum Step { Firing = 0, Waiting = 1, Moving = 2 };
    switch (subState) {
        case Firing:
            // Red, red, magenta, then red, magenta, magenta, by turns.
            for (int i = 0; i < kReflectShots; ++i) {
                // The integer division makes the pattern: for i of 0, 1, 2 it gives 0, 0, 1 when
                // volleyCount is 0 and 0, 1, 1 when it is 1. A larger count would give a factor
                // above 1 and a colour beyond magenta.
                const int colour = bulletcolour::Red + (bulletcolour::Magenta - bulletcolour::Red) *
                                                           ((i + volleyCount) / 2);
                const float heading =
                    static_cast<float>(owner->Random() % kReflectDirections) * kReflectStep;
                owner->CreateReflectShot(CentreX(), CentreY(), kReflectSpeed, heading, kRebounds,
                                         colour);
            }
            volleyCount = 1 - volleyCount;
            subState = Waiting;
            break;
        case Waiting:
            if (EveryPast(timerB, kReflectWait, frameDelta)) {
                // Column first, then row: swapping the two draws would change which stops a given
                // random sequence leads to.
                const int tx = kReflectRowX + kReflectStepX * (owner->Random() % kReflectCells);
                const int ty = kReflectRowY + kReflectStepY * (owner->Random() % kReflectCells);
                const int cx = CentreX();
                HeadFor(tx, ty, tx > cx ? PoseRight : (tx < cx ? PoseLeft : poseRow));
                subState = Moving;
            }
            break;
        default:
            // At the speed the attack before left, 100.
            if (Dash(frameDelta)) {
                subState = Firing;
                poseRow = PoseStill;
            }
            break;
    }
}
