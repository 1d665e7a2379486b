/*
 * Moves one escort round its boss and carries out the command it was last given. Each Place call
 * turns the orbit angle, lets the command change the radius or fire, and only then rebuilds the
 * position, so shots leave from where the light stood after the previous call. Commands that run
 * in stages keep their progress in escortStep and escortVolley; Finish clears both and hands over
 * to Extending, which ends in plain orbiting. The link to the boss can be empty, so it is checked
 * before use.
 */
#include "boss/stage4/CBoss4Enemy1.h"

#include <cmath>

#include "boss/stage4/CBoss4.h"
#include "enemy/bullets/BulletLook.h"
#include "platform/Platform.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
// Symmetric because (x, y) is the centre of the light, not a corner of its cell.
constexpr HitRect kBody{-17, -17, 17, 17};
constexpr int kShotColour = bulletcolour::Red;

// Turn rates of the orbit by command, rad/s.
constexpr float kTurnRates[] = {2.0f, 2.0f, 2.0f, 3.2f, 4.0f, 3.5f, 2.8f};
// Bounds the lookup in Place. The rates are indexed by EscortMode, so a new command needs an entry
// at its own index.
constexpr int kModes = sizeof(kTurnRates) / sizeof(kTurnRates[0]);

constexpr float kExtendSpeed = 100.0f;
constexpr float kSwingSpeed = 80.0f;
constexpr float kSwingRadius = 250.0f;
constexpr float kWideRadius = 150.0f;

constexpr float kAimedPeriod = 1.0f;
constexpr int kAimedSpeed = 200;
constexpr int kAimedModeStep = 50;
constexpr int kLayerStep = 80;

constexpr float kOutwardPeriod = 0.05f;
constexpr int kOutwardVolleys = 41;
constexpr float kWidePeriod = 0.06f;
constexpr int kWideVolleys = 51;
constexpr int kOutwardSpeed = 200;
constexpr int kOutwardModeStep = 20;

constexpr float kFountainPeriod = 0.1f;
constexpr float kFountainModeStep = 0.01f;
constexpr int kFountainVolleys = 9;
constexpr int kFountainModeVolleys = 2;
constexpr int kFountainSpeed = 230;
constexpr int kFountainSpeedSpread = 50;
constexpr int kStarColours = 4;
constexpr int kFirstStarColour = 4;

// Past these it has left the screen for good.
constexpr float kGoneRight = 578.0f;
constexpr float kGoneLeft = -130.0f;
constexpr float kGoneBottom = 680.0f;
constexpr float kGoneTop = -139.0f;
}  // namespace

// Slots 0 to 3 start a quarter turn apart. The radius starts at 0 in Extending, so the light comes
// out of the boss point handed to Place, whatever (cx, cy) was.
CBoss4Enemy1::CBoss4Enemy1(CShooting* sceneOwner, int picture, int cx, int cy, CBoss4* commander,
                           int place, int row)
    : CEnemy(sceneOwner, picture, kCell, kCell, cx, cy, kBody, 0, place, row),
      leader(commander),
      slot(place),
      orbitAngle(static_cast<float>(place) * angles::kHalfPi) {
    life = kLife;
    maxLife = kLife;
    killScore = kKillScore;
    alpha = kAlpha;
}

CBoss4Enemy1::~CBoss4Enemy1() {
    if (CBoss4* boss = Leader()) {
        boss->EscortLost(slot);
    }
}

CBoss4* CBoss4Enemy1::Leader() const {
    // Only a CBoss4 spawns its escorts.
    return static_cast<CBoss4*>(leader.Get());
}

void CBoss4Enemy1::Place(float frameDelta, int placeX, int placeY) {
    // SetMode stores any int, so the range is checked before indexing. An unknown mode neither
    // turns nor fires, but the light still follows the boss at its current radius.
    if (escortMode >= 0 && escortMode < kModes) {
        Turn(kTurnRates[escortMode], frameDelta);
    }
    switch (escortMode) {
        case Extending:
            Extend(frameDelta);
            break;
        case AimedFire:
            FireAimed(frameDelta);
            break;
        case Swing:
            SwingOut(frameDelta);
            break;
        case OutwardSpray:
            SprayOutward(frameDelta);
            break;
        case WideSpray:
            SprayWide(frameDelta);
            break;
        case StarFountain:
            FountainStars(frameDelta);
            break;
        default:
            break;
    }
    // y grows downwards, so slot 1, starting at a quarter turn, begins below the boss, and a
    // positive turnSign runs clockwise on screen.
    x = static_cast<float>(placeX) + std::cos(orbitAngle) * orbitRadius;
    y = static_cast<float>(placeY) + std::sin(orbitAngle) * orbitRadius;
}

void CBoss4Enemy1::Turn(float rate, float frameDelta) {
    orbitAngle += static_cast<float>(turnSign) * rate * frameDelta;
    // One correction is enough while a step stays under a full turn; at the fastest rate, 4 rad/s,
    // that holds for frames up to about 1.5 s.
    if (orbitAngle > angles::kFullTurn) {
        orbitAngle -= angles::kFullTurn;
    } else if (orbitAngle < 0.0f) {
        orbitAngle += angles::kFullTurn;
    }
}

// From the centre the ring is reached in 0.5 s (50 at 100 per second). After a finished command
// the radius is already 50, so the next step passes it, clamps and switches to Orbiting.
void CBoss4Enemy1::Extend(float frameDelta) {
    orbitRadius += kExtendSpeed * frameDelta;
    if (orbitRadius > kRingRadius) {
        orbitRadius = kRingRadius;
        escortMode = Orbiting;
    }
}

// Has no end of its own: it fires about once a second until SetMode gives another command.
void CBoss4Enemy1::FireAimed(float frameDelta) {
    if (!EveryPast(timerA, kAimedPeriod, frameDelta)) {
        return;
    }
    // The aim is taken from the same truncated point the shots start from, so the two agree.
    const int sx = static_cast<int>(x);
    const int sy = static_cast<int>(y);
    const float aim = owner->AngleToPlayer(static_cast<float>(sx), static_cast<float>(sy));
    Layers(kAimedModeStep, kAimedSpeed, kLayerStep,
           [&](int shotSpeed) { owner->CreateEnemyShot(sx, sy, shotSpeed, aim, kShotColour); });
    owner->PlaySe(se::EnemyShot2);
}

// Step 0 widens the orbit from 50 to 250 in 2.5 s, and step 1 brings it back at the same speed.
// Clamping to the ring stops a long frame from leaving the light inside it.
void CBoss4Enemy1::SwingOut(float frameDelta) {
    if (escortStep == 0) {
        orbitRadius += kSwingSpeed * frameDelta;
        if (orbitRadius > kSwingRadius) {
            escortStep = 1;
            timerC = 0.0f;
        }
        return;
    }
    orbitRadius -= kSwingSpeed * frameDelta;
    if (orbitRadius <= kRingRadius) {
        orbitRadius = kRingRadius;
        Finish();
    }
}

// Step 0 spends one call clearing the count. The 41 volleys then take about 2 s, in which the
// light turns some 8 rad, a little over one full turn.
void CBoss4Enemy1::SprayOutward(float frameDelta) {
    if (escortStep == 0) {
        escortVolley = 0;
        escortStep = 1;
        return;
    }
    if (!EveryPast(timerB, kOutwardPeriod, frameDelta)) {
        return;
    }
    FireOutward();
    if (++escortVolley >= kOutwardVolleys) {
        Finish();
    }
}

// Out to 150, 51 volleys over about 3 s, then back to the ring. The radius changes only in steps 0
// and 2, so all volleys leave from the same distance.
void CBoss4Enemy1::SprayWide(float frameDelta) {
    if (escortStep == 0) {
        orbitRadius += kSwingSpeed * frameDelta;
        if (orbitRadius > kWideRadius) {
            escortStep = 1;
            escortVolley = 0;
        }
    } else if (escortStep == 1) {
        if (EveryPast(timerB, kWidePeriod, frameDelta)) {
            FireOutward();
            if (++escortVolley >= kWideVolleys) {
                escortStep = 2;
            }
        }
    } else {
        orbitRadius -= kSwingSpeed * frameDelta;
        if (orbitRadius <= kRingRadius) {
            orbitRadius = kRingRadius;
            Finish();
        }
    }
}

void CBoss4Enemy1::FountainStars(float frameDelta) {
    // Row 0 gives 0.1 s and 9 stars, row 1 gives 0.09 s and 11. The period must stay above zero,
    // which holds for rows below 10.
    const float period = kFountainPeriod - kFountainModeStep * static_cast<float>(patternRow);
    if (!EveryPast(timerA, period, frameDelta)) {
        return;
    }
    // Speeds run from 230 to 279 and colours from 4 to 7.
    const int shotSpeed = kFountainSpeed + owner->Random() % kFountainSpeedSpread;
    const int colour = owner->Random() % kStarColours + kFirstStarColour;
    owner->CreateStarShot(static_cast<int>(x), static_cast<int>(y), shotSpeed, angles::kUp, colour);
    owner->PlaySe(se::EnemyShot2);
    if (++escortVolley >= kFountainModeVolleys * patternRow + kFountainVolleys) {
        Finish();
    }
}

// The orbit angle is also the direction from the boss to the light, so the shots fly away from the
// boss.
void CBoss4Enemy1::FireOutward() {
    const int sx = static_cast<int>(x);
    const int sy = static_cast<int>(y);
    Layers(kOutwardModeStep, kOutwardSpeed, kLayerStep, [&](int shotSpeed) {
        owner->CreateEnemyShot(sx, sy, shotSpeed, orbitAngle, kShotColour);
    });
    owner->PlaySe(se::EnemyShot2);
}

// The step and count must be zero here because the next staged command starts from them;
// FountainStars never resets the count itself.
void CBoss4Enemy1::Finish() {
    escortStep = 0;
    escortVolley = 0;
    escortMode = Extending;
}

void CBoss4Enemy1::Draw() {
    SetBlendMode(BlendMode::Add, alpha);
    DrawImageRotated(static_cast<int>(x), static_cast<int>(y), 1.0, 0.0, image, 1, 0);
    // Puts plain drawing back so that later sprites are not drawn additively.
    SetBlendMode(BlendMode::None, 100);
}

void CBoss4Enemy1::Damage(int n) {
    CEnemy::Damage(n);
    CBoss4* boss = Leader();
    if (boss != nullptr && !owner->BombRunning()) {
        boss->TakeEscortDamage(n / 2);
    }
}

bool CBoss4Enemy1::IsGone() {
    return x > kGoneRight || x < kGoneLeft || y > kGoneBottom || y < kGoneTop;
}
