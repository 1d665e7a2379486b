// The stage-5 boss's final form: its declaration, then three attacks that
// alternate until it falls. Its wings are drawn from the declaration on.
#include "boss/stage5/CBoss5.h"
#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kDeclarationWait = 1.0f;
constexpr float kRest = 1.0f;
constexpr int kSpiralColour = bulletcolour::Blue;

constexpr float kScatterPeriod = 0.05f;
constexpr int kScatterVolleys = 41;
constexpr int kScatterSpeed = 180;
constexpr int kScatterSpeedSpread = 80;
constexpr int kScatterDegrees = 360;
constexpr int kScatterColours = 4;
// With four colours the draw covers 4 to 4 + 3 = 7.
constexpr int kFirstScatterColour = 4;

constexpr float kFanPeriod = 0.3f;
constexpr int kFanPairs = 6;
constexpr float kFanStep = angles::kPi / 10.0f;

constexpr float kSpiralStart = -2.0f * angles::kPi / 3.0f;
constexpr float kSpiralTurnRate = 5.0f;
constexpr float kSpiralPeriod = 0.03f;
constexpr int kSpiralTurns = 3;

// What the rows differ in.
struct Tuning {
    int scatterPairs;
    CBoss::LayerSpeeds fans;
    CBoss::LayerSpeeds spiral;
};
constexpr Tuning kTunings[CBoss5::kRows] = {
    {2, {1, {250, 0}}, {1, {150, 0}}},
    {4, {2, {300, 200}}, {2, {150, 100}}},
};

// Tuning and Tune also exist in CBoss5Attacks.cpp; the unnamed namespaces keep the two sets apart.
// row must lie within the table.
const Tuning& Tune(int row) {
    return kTunings[row];
}

enum DeclareStep { Flash = 0, Holding = 1, FirstFinal = 2 };
enum Step { Tracking = 0, Firing = 1 };
}  // namespace

// The boss is invincible from the flash until the hold is over. The flag is dropped just before
// RunSelector hands over to an attack, so the final attacks themselves leave the boss open to
// hits.
void CBoss5::FinalFormPhase(float frameDelta) {
    if (subState == Flash) {
        owner->DeclareFlash(CentreX(), CentreY());
        subTimer = 0.0f;
        // The three final attacks leave frameY alone, so this look lasts through them. Setting
        // LookIdle in their rests, as the earlier attacks do, would end it.
        frameY = LookWinged;
        invincible = true;
        subState = Holding;
    } else if (subState == Holding) {
        if (Waited(frameDelta, kDeclarationWait)) {
            subState = FirstFinal;
        }
    } else {
        invincible = false;
        RunSelector();
    }
}

void CBoss5::FinalScatterPhase(float frameDelta) {
    if (subState == Tracking) {
        if (Tracked(frameDelta)) {
            subState = Firing;
        }
    } else if (subState == Firing) {
        if (!EveryPast(timerA, kScatterPeriod, frameDelta)) {
            return;
        }
        const int cx = CentreX();
        const int cy = CentreY();
        // Each shot gets its own draw: speed 180 to 259, angle 0 to 359 degrees, colour 4 to 7.
        // The two shots of a pair therefore go separate ways, and the player's position plays no
        // part.
        const auto draw = [this](int& shotSpeed, float& angle, int& colour) {
            shotSpeed = kScatterSpeed + owner->Random() % kScatterSpeedSpread;
            angle = static_cast<float>(owner->Random() % kScatterDegrees) * angles::kDegree;
            colour = owner->Random() % kScatterColours + kFirstScatterColour;
        };
        for (int i = 0; i < Tune(patternRow).scatterPairs; ++i) {
            int shotSpeed = 0;
            float angle = 0.0f;
            int colour = 0;
            draw(shotSpeed, angle, colour);
            owner->CreateEnemyShot(cx, cy, shotSpeed, angle, colour);
            draw(shotSpeed, angle, colour);
            owner->CreateMiddleShot(cx, cy, shotSpeed, angle, colour);
        }
        owner->PlaySe(se::EnemyShot2);
        // The 41 volleys take about 2 s and add up to 164 shots in the first row, 328 in the
        // second. volley stays at its final count until EndAttack clears it.
        if (++volley >= kScatterVolleys) {
            subTimer = 0.0f;
            subState = Firing + 1;
        }
    } else if (Waited(frameDelta, kRest)) {
        EndAttack();
    }
}

void CBoss5::FinalFansPhase(float frameDelta) {
    enum FanStep { FiveWay = 1, FourWay = 2, Resting = 3 };
    if (subState == Tracking) {
        if (Tracked(frameDelta)) {
            subState = FiveWay;
        }
        return;
    }
    if (subState == Resting) {
        if (Waited(frameDelta, kRest)) {
            EndAttack();
        }
        return;
    }
    if (!EveryPast(timerA, kFanPeriod, frameDelta)) {
        return;
    }
    const int cx = CentreX();
    const int cy = CentreY();
    // Taken afresh for each fan, so the pattern follows a moving player from one to the next.
    const float aim = Aim();
    const bool five = subState == FiveWay;
    const float shift = five ? 0.0f : 0.5f;
    // The five-way fan sends shots at 0, 18 and 36 degrees to either side of the aim. The four-way
    // one is shifted by half a step to 9 and 27 degrees, so it fills the gaps of the first and
    // leaves the aimed line open.
    for (int i = -2; i <= (five ? 2 : 1); ++i) {
        const float angle = aim + (static_cast<float>(i) + shift) * kFanStep;
        EachLayer(Tune(patternRow).fans, [&](int shotSpeed) {
            owner->CreateMiddleShot(cx, cy, shotSpeed, angle, bulletcolour::White);
        });
    }
    owner->PlaySe(se::EnemyShot);
    if (five) {
        // volley counts pairs of fans, so it does not rise here but after the four-way fan. Six
        // pairs make 12 fans, about 3.6 s at 0.3 s each.
        subState = FourWay;
    } else if (++volley < kFanPairs) {
        subState = FiveWay;
    } else {
        volley = 0;
        subTimer = 0.0f;
        subState = Resting;
    }
}

void CBoss5::FinalSpiralPhase(float frameDelta) {
    if (subState == Tracking) {
        if (Tracked(frameDelta)) {
            sweepAngle = kSpiralStart;
            subState = Firing;
        }
    } else if (subState == Firing) {
        sweepAngle += kSpiralTurnRate * frameDelta;
        if (EveryPast(timerA, kSpiralPeriod, frameDelta)) {
            const int cx = CentreX();
            const int cy = CentreY();
            EachLayer(Tune(patternRow).spiral, [&](int shotSpeed) {
                // The pair mirrors about straight down, which makes two spirals turning against
                // each other. They meet whenever sweepAngle passes a multiple of half a turn.
                owner->CreateMiddleShot(cx, cy, shotSpeed, angles::kDown + sweepAngle,
                                        kSpiralColour);
                owner->CreateMiddleShot(cx, cy, shotSpeed, angles::kDown - sweepAngle,
                                        kSpiralColour);
            });
        }
        owner->PlaySe(se::EnemyShot2);
        // volley counts turns here. Subtracting a full turn instead of setting 0 keeps the
        // overshoot, so the spiral runs on without a jump. The first turn starts at -120 degrees
        // and is longer, about 1.7 s against 1.3 s for the other two.
        if (sweepAngle > angles::kFullTurn) {
            sweepAngle -= angles::kFullTurn;
            ++volley;
        }
        if (volley >= kSpiralTurns) {
            volley = 0;
            subTimer = 0.0f;
            subState = Firing + 1;
        }
    } else if (Waited(frameDelta, kRest)) {
        EndAttack();
    }
}
