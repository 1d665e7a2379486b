/*
 * Runs the player's ship: movement, drawing, power and its levels, item pickups, and what follows
 * a hit. Hit only opens a short pending period; UpdateDeath then either lets a bomb cancel it or
 * calls LoseLife. Hits, lost lives and restarts all set blinkStep to 1, and Update carries that
 * blink forward, which is also what gives control back. Shots, effects, score and bombs belong to
 * the owning scene, which the ship calls.
 */
#include "player/CJiki.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "effect/CItemBase.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "player/PlayerState.h"
#include "player/options/CShotServant.h"
#include "script/CText.h"

namespace {
constexpr const char* kLifeNotice = "Life Extended";
// The notice line places itself across the field; only its height is ours.
constexpr int kLifeNoticeX = 200;
constexpr int kLifeNoticeY = 10;
// The sine of this angle is about 0.707, which keeps diagonal movement as fast as straight
// movement.
constexpr float kDiagonalAngle = 0.785f;
constexpr int kDrawDropY = 5;

constexpr float kBlinkStepTime = 0.1f;
// Steps last at least 0.1 seconds and start at 1, so control returns about 0.8 seconds into the
// blink, and the whole blink takes about 3.3.
constexpr int kBlinkRegainControl = 8;
constexpr int kBlinkFlashFirst = 9;
constexpr int kBlinkFlashLast = 16;
constexpr int kBlinkLastStep = 32;
constexpr int kBlinkDimAlpha = 150;
constexpr int kOpaque = 255;

constexpr float kAnimStepTime = 0.12f;
constexpr int kAnimFrames = 4;

constexpr int kLargePowerPoints = 8;
constexpr int kLargePowerChain = 8;
constexpr int kPowerPickupScore = 10;
// No level floor lies below this, so AddPower leaves the levels untouched until the power reaches
// it.
constexpr int kLevelsFrozenBelow = 8;
// A level is the number of these floors the power has reached.
constexpr int kShotLevelFloors[] = {16, 48, 80, 112};
constexpr int kOptionLevelFloors[] = {8, 32, 64, 96, 128};

constexpr int kLifeCapExtra1 = 10;
constexpr int kLifeCap = 6;
constexpr int kBombsPerLostLife = 2;
constexpr int kBurstOffset = 20;

constexpr float kRevivalInterval = 0.2f;
constexpr int kRevivalCount = 5;
constexpr float kRevivalScale = 1.5f;
constexpr int kRevivalAlpha = 100;

// Counts the floors reached: power 50 passes 16 and 48 for shot level 2, and 8 and 32 for option
// level 2.
int LevelFor(int power, const int* floorsBegin, const int* floorsEnd) {
    return static_cast<int>(
        std::count_if(floorsBegin, floorsEnd, [power](int f) { return power >= f; }));
}

}  // namespace

CJiki::CJiki(CShooting* scene, int type)
    : owner(scene), shipType(type), diagonalFactor(std::sin(kDiagonalAngle)) {}

CJiki::~CJiki() = default;

void CJiki::Setup(int sheet, int cellWidth, int cellHeight, int left, int top, HitRect box,
                  int startLives, int offsetX, int offsetY) {
    image = sheet;
    width = cellWidth;
    height = cellHeight;
    x = static_cast<float>(left);
    y = static_cast<float>(top);
    hitRect = box;
    lives = startLives;
    centreOffsetX = offsetX;
    centreOffsetY = offsetY;
    // baseSpeed must already be set when Setup runs.
    speed = baseSpeed;
    alpha = kOpaque;
    controllable = true;
    blinkStep = 0;
    power = 0;
    powerLevel = 0;
    optionLevel = 0;
    animFrame = 0;
    animTimer = 0.0f;
}

void CJiki::SetPosition(int left, int top) {
    x = static_cast<float>(left);
    y = static_cast<float>(top);
    ForEachOption([left, top](CShotServant& option) { option.SetPosition(left, top); });
}

// Returns false only on the tick that ends the blink; between ticks and on ordinary steps it
// returns true.
bool CJiki::StepBlink(float frameDelta) {
    blinkTimer += frameDelta;
    if (blinkTimer < kBlinkStepTime) {
        return true;
    }
    if (blinkStep > kBlinkLastStep) {
        alpha = kOpaque;
        blinkStep = 0;
        blinkTimer = 0.0f;
        return false;
    }
    if (blinkStep == kBlinkRegainControl) {
        controllable = true;
        // A bomb in progress keeps its own pose.
        if (!bombing) {
            poseRow = PoseIdle;
        }
    } else if (blinkStep >= kBlinkFlashFirst && blinkStep <= kBlinkFlashLast) {
        // Even steps are dim and odd ones opaque. Step 16 is the last to flash, so the ship stays
        // dim from there until the blink ends.
        alpha = blinkStep % 2 == 0 ? kBlinkDimAlpha : kOpaque;
    }
    ++blinkStep;
    blinkTimer = 0.0f;
    return true;
}

void CJiki::Update(float frameDelta) {
    // The blink's last step ends the whole update for that frame.
    if (blinkStep > 0 && !StepBlink(frameDelta)) {
        return;
    }
    MoveOptions(frameDelta);
    animTimer += frameDelta;
    if (animTimer >= kAnimStepTime) {
        animTimer = 0.0f;
        animFrame = (animFrame + 1) % kAnimFrames;
    }
}

// Passes on the divisor last stored by Move, so the options follow at the ship's current slowdown.
void CJiki::MoveOptions(float frameDelta) {
    ForEachOption([this, frameDelta](CShotServant& option) {
        option.Follow(frameDelta, static_cast<int>(x), static_cast<int>(y), speedDivisor);
    });
}

void CJiki::Move(float frameDelta, bool left, bool right, bool up, bool down, int divisor) {
    // Stored before the control check, because the options and the death bomb use it even while
    // the ship cannot move. A nonzero override wins over the caller's value.
    speedDivisor = speedDivisorOverride != 0 ? speedDivisorOverride : divisor;
    if (!controllable) {
        return;
    }
    const float factor = ((left || right) && (up || down)) ? diagonalFactor : 1.0f;
    // With a speed of 200, a frame of 0.016 seconds and a divisor of 2, a straight move is 1.6
    // pixels and a diagonal one about 1.13 on each axis.
    const float step = static_cast<float>(speed) * frameDelta * factor;
    const auto along = [&](bool held) {
        return held ? step / static_cast<float>(speedDivisor) : 0.0f;
    };
    x = x - along(left) + along(right);
    // The limit allows for the width because x is the left edge; the whole cell stays inside the
    // area.
    x = std::clamp(x, kShipAreaLeft, kShipAreaRight - static_cast<float>(width));
    y = y - along(up) + along(down);
    y = std::clamp(y, kShipAreaTop, kShipAreaBottom - static_cast<float>(height));
}

void CJiki::Draw() {
    // Alpha 0 hides the options along with the ship, as after a lost life.
    if (alpha != 0) {
        ForEachOption([](CShotServant& option) { option.Draw(); });
    }
    SetBlendMode(BlendMode::Alpha, alpha);
    // Despite its name, bankColumn selects the sheet's row, and animFrame the cell along it. With
    // cells of 32 by 48, frame 2 and bank 1 start at 64, 48.
    DrawImageRect(static_cast<int>(x), static_cast<int>(y + kDrawDropY), width * animFrame,
                  height * bankColumn, width, height, image, 1, 0);
    SetBlendMode(BlendMode::None, 0);
}

void CJiki::LevelsFromPower() {
    powerLevel = LevelFor(power, std::begin(kShotLevelFloors), std::end(kShotLevelFloors));
    optionLevel = LevelFor(power, std::begin(kOptionLevelFloors), std::end(kOptionLevelFloors));
}

// Leaves the shot and option levels as they were; LosePower is the variant that recomputes them.
void CJiki::DropPowerPoints() {
    itemChain = 0;
    power = std::max(power - kPowerLostPerLife, 0);
}

void CJiki::LosePower() {
    DropPowerPoints();
    LevelsFromPower();
}

void CJiki::AddPower(int n) {
    power = std::min(power + n, kMaxPower);
    if (power >= kLevelsFrozenBelow) {
        LevelsFromPower();
    }
}

void CJiki::Fire(float frameDelta) {
    owner->FireVolley(shipType, powerLevel, frameDelta);
}

void CJiki::FireOptions(int row, float frameDelta) {
    // Only a call for this ship's own type fires, and option level 0 means there is nothing to
    // fire.
    if (row != shipType || optionLevel == 0) {
        return;
    }
    ForEachOption(
        [this, frameDelta](CShotServant& option) { option.FireLevel(optionLevel, frameDelta); });
}

// Starts the blink dimmed but leaves the ship controllable, unlike Hit. The position is not
// touched.
void CJiki::Restart(int newLives) {
    lives = newLives;
    bombing = false;
    power = 0;
    itemChain = 0;
    powerLevel = 0;
    optionLevel = 0;
    animFrame = 0;
    bankColumn = BankStraight;
    poseRow = PoseIdle;
    controllable = true;
    blinkStep = 1;
    blinkTimer = 0.0f;
    alpha = kBlinkDimAlpha;
}

// Takes no life yet. Control is off until a bomb cancels the hit or the blink reaches its eighth
// step.
void CJiki::Hit() {
    deathFrames = 0;
    deathState = HitPending;
    // The final sequence replaces the pending hit, so with this flag set UpdateDeath neither takes
    // a life nor accepts a bomb.
    if (owner->finalBossFlag) {
        deathState = FinalSequence;
        finalCount = 0;
        finalTimer = 0.0f;
    }
    blinkStep = 1;
    blinkTimer = 0.0f;
    alpha = kBlinkDimAlpha;
    controllable = false;
    poseRow = PoseHit;
    bankColumn = BankStraight;
}

void CJiki::UpdateDeath(float frameDelta, bool bombPressed) {
    if (deathState == HitPending) {
        ++deathFrames;
        // Each successful death bomb shortens the window by a frame. With a window of 10 the life
        // is lost on frame 11, or on frame 10 after one such bomb. This test comes first, so a
        // bomb pressed on that frame is too late.
        if (deathBombWindow - deathBombsUsed < deathFrames) {
            LoseLife();
        } else if (bombPressed && owner->DeathBomb(speedDivisor) == 1) {
            // A result of 1 from the scene undoes everything Hit set except the pose and bank;
            // with another result the hit stays pending.
            deathState = Alive;
            deathFrames = 0;
            alpha = kOpaque;
            blinkStep = 0;
            blinkTimer = 0.0f;
            controllable = true;
            ++deathBombsUsed;
        }
    } else if (deathState == FinalSequence) {
        finalTimer += frameDelta;
        if (finalTimer > kRevivalInterval) {
            finalTimer = 0.0f;
            owner->SpawnResurrection(static_cast<int>(x + static_cast<float>(width / 2)),
                                     static_cast<int>(y + static_cast<float>(height / 2)),
                                     kRevivalScale, 0.0f, kRevivalAlpha);
            ++finalCount;
            // Restarting the blink every 0.2 seconds keeps it from reaching the step that returns
            // control during the sequence.
            blinkStep = 1;
            // The fifth effect, after about a second, ends the sequence and defeats the boss once,
            // because FinalDone matches neither branch above.
            if (finalCount == kRevivalCount) {
                deathState = FinalDone;
                owner->DefeatBossByRevival();
            }
        }
    }
}

void CJiki::LoseLife() {
    deathState = Alive;
    deathFrames = 0;
    // The bomb window is back to full length for the next life.
    deathBombsUsed = 0;
    lives = std::max(lives - 1, 0);
    blinkStep = 1;
    blinkTimer = 0.0f;
    // The ship stays invisible until the blink's flashing starts at step 9.
    alpha = 0;
    // The effects and dropped items use the place of the hit, so they must come before the
    // position is reset below.
    owner->SpawnDamageBurst(static_cast<int>(x + kBurstOffset), static_cast<int>(y + kBurstOffset));
    if (lives == 0) {
        owner->SpawnExplosion(static_cast<int>(x), static_cast<int>(y), 0);
        owner->OutOfLives();
    } else {
        LosePower();
        owner->DropOnMiss(static_cast<int>(x), static_cast<int>(y));
        owner->ClearEnemyShots();
        ++owner->playerState->misses;
        ++owner->playerState->stageMisses;
    }
    // Adds two bombs up to the maximum, on the last life as well.
    owner->bombs = std::min(owner->bombs + kBombsPerLostLife, maxBombs);
    x = static_cast<float>(kStartX);
    y = static_cast<float>(kStartY);
}

int CJiki::TakeItem(int kind) {
    const int levelsBefore = powerLevel + optionLevel;
    switch (kind) {
        case CItemBase::KindPowUp:
        case CItemBase::KindPowUp2: {
            const bool large = kind == CItemBase::KindPowUp2;
            // Tested before the power is added, so the pickup that fills the power still scores
            // the plain 10; only later ones build the chain, by 1 or by 8.
            if (power == kMaxPower) {
                itemChain = std::min(itemChain + (large ? kLargePowerChain : 1), kMaxItemChain);
                owner->AddScore(CItemBase::ChainScore(itemChain));
            } else {
                owner->AddScore(kPowerPickupScore);
            }
            AddPower(large ? kLargePowerPoints : 1);
            break;
        }
        case CItemBase::KindFullPow:
            owner->AddScore(kPowerPickupScore);
            // Adding the whole maximum fills the power from any value, as AddPower caps the sum.
            AddPower(kMaxPower);
            break;
        case CItemBase::KindLifeRecover:
            AddLife();
            // Returns at once, as a life changes no level.
            return TakeExtraLife;
        default:
            return TakeNothing;
    }
    // Compares the sum of both levels with the one from before the pickup. Going from power 15 to
    // 16 raises the shot level to 1 and reports a level-up.
    return powerLevel + optionLevel != levelsBefore ? TakeLevelUp : TakeNothing;
}

void CJiki::AddLife() {
    const int cap = owner->gameMode == CShooting::ModeExtra1 ? kLifeCapExtra1 : kLifeCap;
    // At the cap the count stays put, but the notice is still shown.
    lives = std::min(lives + 1, cap);
    owner->text->ShowNotice(kLifeNotice, kLifeNoticeX, kLifeNoticeY);
}
