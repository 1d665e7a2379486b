/*
 * Fades a turret in, then repeats one of two firing cycles until it is destroyed. Update raises
 * alpha to opaque, after which the style picks the fans or the rings, and both run on timerA and
 * shotInterval. The fan cycle also keeps its place in shotCount. The destructor reports the slot
 * to the boss, whose wave phases wait until their count of turrets is down to zero.
 */
#include "boss/stage3/CBoss3Enemy1.h"

#include "boss/stage3/CBoss3.h"
#include "enemy/bullets/BulletLook.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kFadeInRate = 300.0f;
constexpr int kOpaque = 255;
constexpr int kDrawCell = 50;
constexpr int kDrawOffset = -2;

// The fan cycle: six fans, two quiet ticks, six aimed volleys, two quiet ticks.
constexpr int kFanTicks = 6;
// Ticks count from 0: fans on 0 to 5, aimed volleys on 8 to 13, and the gaps between are quiet.
// The 16 ticks take 6.4 s at the default interval of 0.4 s.
constexpr int kAimedFirstTick = 8;
constexpr int kAimedLastTick = 13;
constexpr int kLastTick = 15;
constexpr int kFanHalfWidth = 2;
constexpr float kFanSpacing = 0.5235988f;
constexpr int kFanLayerSpeed = 50;
constexpr int kFanSpeed = 150;
constexpr int kAimedLayerSpeed = 50;
constexpr int kAimedSpeed = 220;
constexpr int kAimedLayerStep = 70;

// Seven bullets a layer, 60 degrees apart, that stop and turn on the player.
constexpr int kRingBullets = 7;
constexpr float kRingSpacing = 1.0471976f;
constexpr int kRingSpeed = 180;
constexpr int kRingSecondSpeed = 150;
constexpr int kRingLayerSpeed = 70;
constexpr float kRingDelay = 0.2f;
}  // namespace

CBoss3Enemy1::~CBoss3Enemy1() {
    // The cast gives null for an empty reference, so a boss that has already gone gets no report.
    if (auto* commander = dynamic_cast<CBoss3*>(boss.Get())) {
        commander->TurretLost(slot);
    }
    boss.Reset();
}

void CBoss3Enemy1::Update(float frameDelta) {
    switch (phase) {
        case FadingIn:
            // The sum is cut to a whole number each frame. A frame of 0.02 s adds 6, and a fade
            // from 0 takes about 0.85 s.
            alpha = static_cast<int>(static_cast<float>(alpha) + kFadeInRate * frameDelta);
            if (alpha >= kOpaque) {
                alpha = kOpaque;
                shotCount = 0;
                phase = turretStyle == RingStyle ? Rings : Fans;
            }
            break;
        case Fans:
            if (Every(timerA, shotInterval, frameDelta)) {
                FireFanCycle();
            }
            break;
        default:
            if (Every(timerA, shotInterval, frameDelta)) {
                FireRings();
            }
            break;
    }
}

void CBoss3Enemy1::FireFanCycle() {
    const int cx = CentreX();
    const int cy = CentreY();
    if (shotCount < kFanTicks) {
        // Taken once per tick, so the layers of a fan share one heading and differ in speed alone.
        const float aim = Aim();
        Layers(kFanLayerSpeed, kFanSpeed, kFanLayerSpeed, [&](int shotSpeed) {
            for (int j = -kFanHalfWidth; j <= kFanHalfWidth; ++j) {
                owner->CreateEnemyShot(cx, cy, shotSpeed, aim + static_cast<float>(j) * kFanSpacing,
                                       bulletcolour::Cyan);
            }
        });
        owner->PlaySe(se::EnemyShot);
    } else if (shotCount >= kAimedFirstTick && shotCount <= kAimedLastTick) {
        const float aim = Aim();
        Layers(kAimedLayerSpeed, kAimedSpeed, kAimedLayerStep, [&](int shotSpeed) {
            owner->CreateMiddleShot(cx, cy, shotSpeed, aim, bulletcolour::Red);
        });
        owner->PlaySe(se::EnemyShot);
    }
    // Quiet ticks are counted too, which is what gives the pauses their length.
    if (++shotCount > kLastTick) {
        shotCount = 0;
    }
}

void CBoss3Enemy1::FireRings() {
    const int cx = CentreX();
    const int cy = CentreY();
    const float aim = Aim();
    for (int i = 0; i < kRingBullets; ++i) {
        // The half step puts the player in the middle of a gap, with the nearest bullets 30
        // degrees to either side.
        const float heading = aim + (static_cast<float>(i) + 0.5f) * kRingSpacing;
        // Row 0 fires one layer and row 1 two: first speeds 180 and 250, second speeds 150 and
        // 220.
        for (int j = 0; j <= patternRow; ++j) {
            owner->CreateRetargetShot(cx, cy, kRingSpeed + kRingLayerSpeed * j, heading,
                                      kRingSecondSpeed + kRingLayerSpeed * j, kRingDelay,
                                      bulletcolour::Green);
        }
    }
    owner->PlaySe(se::EnemyShot);
}

void CBoss3Enemy1::Draw() {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawFlashingCell(animFrame, frameY, static_cast<int>(x) + kDrawOffset,
                     static_cast<int>(y) + kDrawOffset, kDrawCell, kDrawCell);
    SetBlendMode(BlendMode::None, 100);
}
