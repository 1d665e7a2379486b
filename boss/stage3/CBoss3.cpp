#include "boss/stage3/CBoss3.h"

#include "boss/stage3/CBoss3Enemy1.h"
#include "effect/CEffect.h"
#include "platform/Platform.h"
#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
// Player shots hit the boss itself; the player is hurt by the whole platform.
constexpr HitRect kShotBody{35, 43, 54, 62};
constexpr HitRect kPlatformBody{-220, -50, 220, 90};
constexpr int kLife = 160000;
constexpr int kKillScore = 100000;
constexpr int kCreationSpeed = 50;
constexpr int kDrawnHigher = 16;

constexpr int kPlatformLeft = 56;
constexpr int kPlatformAbove = 20;

constexpr float kStandingLine = 71.0f;
constexpr int kPhaseSeed = 30;
constexpr int kFightSpeed = 75;
constexpr float kFirstTimer = 5.99f;

// A turret of a wave: offset from the boss's top-left, its drop kind.
struct TurretSpot {
    int dx;
    int dy;
    int dropKind;
};
constexpr TurretSpot kWaves[CBoss3::kTurrets][CBoss3::kTurrets] = {
    {{96, 20, 3}, {-28, 20, 5}},
    {{160, 40, 5}, {-96, 40, 3}},
};

// The platform's turret sprites: sheet row and offset from the boss's top-left.
struct TurretSprite {
    int row;
    int dx;
    int dy;
};
constexpr TurretSprite kTurretSprites[] = {
    {0, 91, 15},
    {0, -33, 15},
    {1, 155, 35},
    {1, -101, 35},
};
constexpr int kTurretCell = 42;
constexpr int kTurretFrames = 3;

// The lights: four on one ellipse, a quarter turn apart.
constexpr float kLightSpeed = 3.0f;
constexpr float kLightScale = 1.0f;
constexpr float kLightTurn = 0.5f;
constexpr int kLightRadiusX = 40;
constexpr int kLightRadiusY = 10;
constexpr CBossOption::Orbit Light(int quarter) {
    return {kLightSpeed, kLightScale,   static_cast<float>(quarter) * angles::kHalfPi,
            kLightTurn,  kLightRadiusX, kLightRadiusY};
}
constexpr CBossOption::Orbit kLightOrbits[] = {Light(0), Light(1), Light(2), Light(3)};

// The lights that run along the platform: three pairs from its two ends.
constexpr float kPlatformLightPeriod = 0.3f;
constexpr int kPlatformLightPairs = 3;
constexpr int kPlatformLightLeft = 38;
constexpr int kPlatformLightRight = 410;
constexpr int kPlatformLightBelow = 60;
constexpr int kPlatformLightSpeed = 320;

// The platform's four fire points from the boss's top-left, and the body point from its centre.
constexpr int kFirePoints[][2] = {{112, 36}, {-16, 36}, {176, 56}, {-80, 56}};
constexpr int kBodyPointAbove = 10;
}  // namespace

const CBoss::PhaseOp CBoss3::kPhaseCells[Columns] = {
    Phase(&CBoss3::EntryPhase),    Phase(&CBoss3::FirstWavePhase), Phase(&CBoss3::SecondWavePhase),
    Phase(&CBoss3::OpeningPhase),  Phase(&CBoss3::SweepsPhase),    Phase(&CBoss3::RingsPhase),
    Phase(&CBoss3::CurtainsPhase), Phase(&CBoss3::NoPhase),        Phase(&CBoss3::NoPhase),
    Phase(&CBoss3::NoPhase),
};

CBoss3::CBoss3(CShooting* sceneOwner, int left, int top, int row)
    : CBoss(sceneOwner, sceneOwner->stageSheet,
            SheetTraits(kShotBody, kLife, kKillScore, {kPhaseCells, kRows, Columns, true}), left,
            top - kLift, row),
      turretImage(sceneOwner->stageSheet2) {
    bodyRect = kPlatformBody;
    speed = kCreationSpeed;
    platform = owner->SpawnBasePlatform(kPlatformLeft, static_cast<int>(y) - kPlatformAbove);
    AddLights(kLightOrbits);
}

void CBoss3::EntryPhase(float frameDelta) {
    const bool standing = Descend(frameDelta, kStandingLine);
    CEffect* base = platform.Get();
    if (base != nullptr) {
        base->speed = speed;
    }
    if (!standing) {
        return;
    }
    phase = FirstWave;
    owner->ReseedRandom(kPhaseSeed);
    speed = kFightSpeed;
    timerA = kFirstTimer;
    volley = 0;
    subState = 0;
    owner->StartBossTalk();
    SpawnWave(CBoss3Enemy1::FanStyle);
    // The platform settles on its own from here.
    platform.Reset();
}

void CBoss3::SpawnWave(int style) {
    escortsLeft = 0;
    for (int slot = 0; slot < kTurrets; ++slot) {
        const TurretSpot& spot = kWaves[style][slot];
        CEnemy* turret =
            owner->SpawnTurret(style, static_cast<int>(x) + spot.dx, static_cast<int>(y) + spot.dy,
                               spot.dropKind, this, slot);
        escorts[static_cast<std::size_t>(slot)] = ObjectRef<CEnemy>(turret);
        ++escortsLeft;
    }
}

void CBoss3::TurretLost(int slot) {
    if (slot < 0 || slot >= kTurrets) {
        return;
    }
    escorts[static_cast<std::size_t>(slot)].Reset();
    if (escortsLeft > 0) {
        --escortsLeft;
    }
}

// The next wave comes from here rather than from the report: a turret reports from its
// destructor, which may run while the enemy list is being emptied.
void CBoss3::FirstWavePhase(float) {
    if (escortsLeft > 0) {
        return;
    }
    subState = 0;
    phase = SecondWave;
    SpawnWave(CBoss3Enemy1::RingStyle);
}

void CBoss3::SecondWavePhase(float) {
    if (escortsLeft > 0) {
        return;
    }
    subState = 0;
    phase = Opening;
    invincible = false;
}

bool CBoss3::LightPlatform(float frameDelta) {
    if (!Waited(frameDelta, kPlatformLightPeriod)) {
        return false;
    }
    const int lightY = static_cast<int>(y) + kPlatformLightBelow;
    owner->SpawnBaseLight(kPlatformLightLeft, lightY, kPlatformLightSpeed, 1);
    owner->SpawnBaseLight(kPlatformLightRight, lightY, kPlatformLightSpeed, -1);
    if (++volley < kPlatformLightPairs) {
        return false;
    }
    volley = 0;
    return true;
}

CBoss3::Point CBoss3::FirePoint(int n) const {
    return {static_cast<int>(x) + kFirePoints[n][0], static_cast<int>(y) + kFirePoints[n][1]};
}

CBoss3::Point CBoss3::BodyPoint() const {
    return {CentreX(), CentreY() - kBodyPointAbove};
}

float CBoss3::AimFrom(Point from) const {
    return owner->AngleToPlayer(static_cast<float>(from.x), static_cast<float>(from.y));
}

void CBoss3::Draw() {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawFlashingCell(animFrame, poseRow, static_cast<int>(x), static_cast<int>(y) - kDrawnHigher);
    SetBlendMode(BlendMode::None, 100);
    for (const TurretSprite& sprite : kTurretSprites) {
        DrawImageRect(static_cast<int>(x) + sprite.dx, static_cast<int>(y) + sprite.dy,
                      turretFrame * kTurretCell, sprite.row * kTurretCell, kTurretCell, kTurretCell,
                      turretImage, 1, 0);
    }
    DrawOptions();
}

void CBoss3::Animate(float frameDelta) {
    const int before = animFrame;
    CBoss::Animate(frameDelta);
    if (animFrame != before) {
        turretFrame = (turretFrame + 1) % kTurretFrames;
    }
}
