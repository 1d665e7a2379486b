/*
 * Runs a boss's phase table, damage rule, layered drawing and form changes, with the steps her
 * attack phases share. A phase advances through subState; when its life threshold is met, EndPhase
 * moves on to the next column, and FlyAndDeclare or FlyAndPose carries out the flight that opens
 * the new attack. Damage stands apart from this chain, yet it can switch the phase itself when
 * lifeRule is GrazeDecides. RevivalPhase serves both risings: it calls StepRevival until the life
 * is full, then sets the lifeRule for what follows.
 */
#include "boss/extra1/CBossCF3.h"

#include <algorithm>

#include "platform/Platform.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kFrameWidth = 130;
constexpr int kFrameHeight = 120;
constexpr HitRect kBody{55, 53, 74, 72};
constexpr int kKillScore = 50000;
constexpr int kAnimationCells = 4;
constexpr int kStartX = -80;
constexpr int kStartY = 61;
constexpr int kFanImage = 46;

constexpr int kIntroX = 224;
constexpr int kIntroY = 141;
constexpr float kIntroCharge = 2.0f;
constexpr float kIntroChargeStep = 0.05f;
constexpr int kGatheredX = 159;
constexpr int kGatheredY = 101;
constexpr float kIntroWingScale = 3.0f;
constexpr int kFadeInStep = 16;
constexpr float kIntroHold = 3.5f;
constexpr int kEntryX = 159;
constexpr int kEntryY = 111;
constexpr int kEntrySpeed = 200;

constexpr int kDeclarationX = 159;
constexpr int kDeclarationY = 80;
constexpr int kFightSpeed = 100;
constexpr int kReseed = 40;
constexpr float kPosePause = 1.5f;

constexpr HitRect kNoBody{-50, -50, -49, -49};
constexpr float kRevivalTick = 0.1f;
constexpr int kRevivalBlastTicks = 20;
constexpr int kRevivalRiseTick = 40;
constexpr int kBlastSpread = 64;
constexpr int kFinalBlasts = 5;
constexpr float kLargeRingScale = 1.5f;
constexpr int kLargeRingAlpha = 250;
constexpr int kWiderShotRect = 20;
constexpr float kRiseScale = 2.0f;
constexpr float kFlashScale = 1.5f;
constexpr float kFlashAlpha = 255.0f;
constexpr float kFlashInterval = 0.3f;
constexpr int kFlashes = 4;
constexpr int kSecondFormRefill = 4000;
constexpr int kLastCardRefill = 2000;
constexpr int kRevivalCard = 11;

constexpr int kWingOffsetX = 95;
constexpr int kWingOffsetY = 20;
constexpr int kWingAlphaShare = 200;
}  // namespace

// Indexed by PhaseColumn, so the order must match that enum. The NoPhase cells fill columns 17 to
// 19 and keep IntroPhase at 20; RevivalPhase stands at both 9 and 15.
const CBoss::PhaseOp CBossCF3::kPhaseCells[Columns] = {
    Phase(&CBossCF3::EntryPhase),
    Phase(&CBossCF3::ChipRingsPhase),
    Phase(&CBossCF3::FanSweepsPhase),
    Phase(&CBossCF3::TurningChipsPhase),
    Phase(&CBossCF3::SplashBallsPhase),
    Phase(&CBossCF3::SpiralBurstPhase),
    Phase(&CBossCF3::DimmedFieldPhase),
    Phase(&CBossCF3::LaserWebsPhase),
    Phase(&CBossCF3::TeleportPhase),
    Phase(&CBossCF3::RevivalPhase),
    Phase(&CBossCF3::SwayingIcePhase),
    Phase(&CBossCF3::TimeStopPhase),
    Phase(&CBossCF3::CloudsAndChainsPhase),
    Phase(&CBossCF3::OpenFanPhase),
    Phase(&CBossCF3::IceEmittersPhase),
    Phase(&CBossCF3::RevivalPhase),
    Phase(&CBossCF3::LastCardPhase),
    Phase(&CBossCF3::NoPhase),
    Phase(&CBossCF3::NoPhase),
    Phase(&CBossCF3::NoPhase),
    Phase(&CBossCF3::IntroPhase),
};

CBossCF3::CBossCF3(CShooting* sceneOwner, int, int, int)
    : CBoss(sceneOwner, sceneOwner->stageSheet,
            {kFrameWidth,
             kFrameHeight,
             kBody,
             kLife,
             kKillScore,
             Intro,
             kAnimationCells,
             {kPhaseCells, 1, Columns}},
            kStartX, kStartY, 0) {
    speed = kEntrySpeed;
}

// The rule is looked at only once the life has run out, so a large hit is floored, not refused:
// 500 left and a hit of 800 give -300, then 1 under NeverBelowOne.
void CBossCF3::Damage(int n) {
    life -= n;
    if (life > 0) {
        return;
    }
    if (lifeRule == NeverBelowOne) {
        life = 1;
    } else if (lifeRule == GrazeDecides && owner->graze >= kGrazeForLastCard) {
        // One point keeps her alive for StepRevival, which makes her invincible at its first step.
        // Another lethal hit before that only sets the same values again.
        life = 1;
        phase = HiddenRevival;
        subState = kDeclaring;
    } else {
        life = 0;
    }
}

// Drawn from back to front. Each blended layer puts the mode back to None, so that it does not
// carry over into the next one.
void CBossCF3::Draw() {
    const int cx = CentreX();
    const int cy = CentreY();
    const int fan = owner->images->Get(kFanImage);
    SetBlendMode(BlendMode::Alpha, alpha);
    if (fanState == FanWhole) {
        DrawImageRotated(cx, cy, 1.0, 0.0, fan, 1, 0);
    } else if (fanState == FanOpeningWide || fanState == FanOpeningTall) {
        DrawImageStretched(cx - fanHalfWidth, cy - fanHalfHeight, cx + fanHalfWidth,
                           cy + fanHalfHeight, fan, 1);
    }
    SetBlendMode(BlendMode::None, 100);
    if (secondForm) {
        // The wings fade with her: alpha 255 gives 200 here, and alpha 0 gives 0.
        SetBlendMode(BlendMode::Add, alpha * kWingAlphaShare / 255);
        DrawImage(cx - kWingOffsetX, static_cast<int>(y) - kWingOffsetY, owner->stageSheet2, 1);
        SetBlendMode(BlendMode::None, 100);
    }
    CBoss::Draw();
}

void CBossCF3::IntroPhase(float frameDelta) {
    switch (subState) {
        case 0:
            alpha = 0;
            owner->SpawnLightRing(kIntroX, kIntroY, 1);
            subState = 1;
            subTimer = 0.0f;
            timerA = 0.0f;
            break;
        case 1:
            subTimer += frameDelta;
            if (Every(timerA, kIntroChargeStep, frameDelta)) {
                owner->SpawnChargeParticle(kIntroX, kIntroY);
                owner->SpawnChargeParticle(kIntroX, kIntroY);
            }
            if (subTimer > kIntroCharge) {
                subState = 2;
            }
            break;
        case 2:
            x = static_cast<float>(kGatheredX);
            y = static_cast<float>(kGatheredY);
            owner->SpawnWing(kIntroX, kIntroY, kIntroWingScale, 0.0f);
            owner->PlaySe(se::Laser);
            subState = 3;
            break;
        case 3:
            // From 0 in steps of 16 this takes 16 updates. The sum would then be 256, so the clamp
            // is what makes the test for 255 succeed.
            alpha = std::min(alpha + kFadeInStep, 255);
            if (alpha == 255) {
                subState = 4;
                subTimer = 0.0f;
            }
            break;
        default:
            if (Waited(frameDelta, kIntroHold)) {
                phase = Entry;
                subState = 0;
                subTimer = 0.0f;
            }
            break;
    }
}

// The first attack has no card to declare, so it begins at sub-state 0 instead of kDeclaring.
void CBossCF3::EntryPhase(float frameDelta) {
    if (!MoveToPoint(frameDelta, kEntryX, kEntryY)) {
        return;
    }
    owner->StartBossTalk();
    phase = ChipRings;
    speed = kFightSpeed;
    volley = 0;
    volley2 = 0;
    subState = 0;
    subTimer = 0.0f;
    timerA = 0.0f;
}

// alpha returns to 255 because TeleportPhase may end in the middle of a fade, and bombProof is
// dropped until the next card is declared. volley keeps its value: FlyAndDeclare clears it on
// arrival, and a plain attack that counts with it must do so itself.
void CBossCF3::EndPhase(const PhaseEnd& end, int nextSubState) {
    ChangePhase({end.killEnemies, end.dropItems, end.endsCard, end.keepBackground, kReseed});
    subState = nextSubState;
    baseAngle = 0.0f;
    bombProof = false;
    alpha = 255;
    poseRow = 0;
}

bool CBossCF3::FlyAndDeclare(float frameDelta, int card, int randomDegrees) {
    if (!FlyToDeclaration(frameDelta, kDeclarationX, kDeclarationY, card, kCardBonus)) {
        return false;
    }
    bombProof = true;
    volley = 0;
    volley2 = 0;
    timerA = 0.0f;
    timerB = 0.0f;
    timerC = 0.0f;
    // With 0, baseAngle stays as it is and RandomDegrees is spared a remainder by zero.
    if (randomDegrees != 0) {
        baseAngle = RandomDegrees(randomDegrees);
    }
    return true;
}

// Unlike FlyAndDeclare it leaves volley and the pattern timers alone. The speed set here applies
// from arrival on, not to the flight itself.
bool CBossCF3::FlyAndPose(float frameDelta) {
    if (!MoveToPoint(frameDelta, kDeclarationX, kDeclarationY)) {
        return false;
    }
    subState = 0;
    subTimer = 0.0f;
    Pause(kPosePause, false);
    speed = kFightSpeed;
    return true;
}

// n must not be 0. With n = 360 a draw of 725 leaves 5, so the angle is 5 degrees.
float CBossCF3::RandomDegrees(int n) {
    return static_cast<float>(owner->Random() % n) * angles::kDegree;
}

// Nothing changes hands until StepRevival reports full life. The first rising leads to SwayingIce,
// where graze decides her end; the hidden one leads to LastCard, where she can die.
void CBossCF3::RevivalPhase(float frameDelta) {
    if (StepRevival(frameDelta, phase == HiddenRevival)) {
        invincible = false;
        life = maxLife;
        // Card 11 only marks the rising: it is met, never captured.
        owner->LoseSpellBonus();
        owner->CloseSpellRecord(false);
        subState = kDeclaring;
        subTimer = 0.0f;
        if (phase == HiddenRevival) {
            lifeRule = Mortal;
            owner->finalBossFlag = true;
            phase = LastCard;
        } else {
            lifeRule = GrazeDecides;
            phase = SwayingIce;
        }
    }
}

bool CBossCF3::StepRevival(float frameDelta, bool hidden) {
    const int cx = CentreX();
    const int cy = CentreY();
    switch (subState) {
        case kDeclaring:
            // The real body box must be saved before it is replaced; the fourth flash in sub-state
            // 1 gives it back.
            savedRect = bodyRect;
            bodyRect = kNoBody;
            invincible = true;
            revivalTicks = 0;
            revivalFlashes = 0;
            subTimer = 0.0f;
            subState = 0;
            return false;
        case 0: {
            if (!Every(subTimer, kRevivalTick, frameDelta)) {
                return false;
            }
            ++revivalTicks;
            const auto blast = [this, cx, cy](bool ringed) {
                const int bx = cx + owner->StageRandom() % kBlastSpread;
                const int by = cy + owner->StageRandom() % kBlastSpread;
                owner->SpawnExplosion(bx, by, explosionKind);
                if (ringed) {
                    owner->SpawnRing(bx, by);
                }
            };
            if (revivalTicks < kRevivalBlastTicks && revivalTicks % 2 == 1) {
                blast(true);
                owner->PlaySe(se::Destroyed);
            } else if (revivalTicks == kRevivalBlastTicks) {
                for (int i = 0; i < kFinalBlasts; ++i) {
                    blast(false);
                }
                owner->SpawnRingScaled(cx, cy, kLargeRingScale, kLargeRingAlpha);
                owner->ClearEnemyShots();
                if (hidden) {
                    owner->KillAllEnemies();
                }
                owner->EndSpellCard(0);
                // She stays invisible from here to the last flash, which hides the jump to the
                // declaration point at tick 40.
                alpha = 0;
                owner->PlaySe(se::BossDown);
                lifeBarShown = 0;
            } else if (revivalTicks == kRevivalRiseTick) {
                x = static_cast<float>(kDeclarationX);
                y = static_cast<float>(kDeclarationY);
                // The hidden rising comes after this one, when the wings and the wider box are
                // already in place.
                if (!hidden) {
                    secondForm = true;
                    shotRect.left -= kWiderShotRect;
                    shotRect.right += kWiderShotRect;
                }
                // cx and cy were taken before the move above, so the centre is asked for again.
                owner->SpawnResurrection(CentreX(), CentreY(), kRiseScale, 0.0f, kFlashAlpha);
                owner->StartSpellCard(kRevivalCard, 0);
                lifeBarShown = 1;
                maxLife = hidden ? kLastCardLife : kSecondFormLife;
                subState = 1;
                subTimer = 0.0f;
            }
            return false;
        }
        default: {
            // Added once per update, not by time: from 1 point, 540000 takes 135 updates at 4000
            // and 220000 takes 110 at 2000. Full life is not reported during sub-state 1, so alpha
            // and the body box are restored first.
            life = std::min(life + (hidden ? kLastCardRefill : kSecondFormRefill), maxLife);
            if (subState == 1) {
                if (Every(subTimer, kFlashInterval, frameDelta)) {
                    owner->SpawnResurrection(cx, cy, kFlashScale, 0.0f, kFlashAlpha);
                    owner->PlaySe(se::Destroyed);
                    if (++revivalFlashes == kFlashes) {
                        alpha = 255;
                        bodyRect = savedRect;
                        subState = 2;
                    }
                }
                return false;
            }
            return life >= maxLife;
        }
    }
}
