/*
 * Supplies the left half's volleys and movement for the common script. Stand and Flank both tick
 * on timerA, which is possible because the script runs one of them at a time. The rings start from
 * a steadily turning angle, while the fans are aimed afresh for each volley.
 */
#include "enemy/subbosses/CEnemySubBoss5_1.h"

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"
#include "spawn/DropKind.h"

namespace {
// The rings and the items leave from its hand, not from its centre.
constexpr int kHandX = 54;
constexpr int kHandY = 20;
constexpr float kRingTick = 1.0f;
constexpr int kRingRadius = 10;
constexpr int kRingSpeed = 150;
constexpr float kRingTurnRate = 0.4f;
constexpr int kStandingGifts = 4;
constexpr float kLeftSide = 74.0f;
constexpr int kFanX = 16;
constexpr int kFanY = 10;
constexpr float kFanTick = 0.8f;
constexpr int kFanHalfWidth = 2;
constexpr float kFanStep = 0.3926991f;
constexpr int kFanLayers = 2;
constexpr int kFanSpeed = 100;
constexpr int kFanLayerGain = 60;
}  // namespace

void CEnemySubBoss5_1::Stand(float frameDelta) {
    // Advances between rings as well, by one radian a second, so rings a second apart start about
    // 57 degrees from each other.
    ringAngle = angles::WrapTurnOnce(ringAngle + frameDelta);
    if (Every(timerA, kRingTick, frameDelta)) {
        owner->CreateSpiralRing(static_cast<int>(x) + kHandX, static_cast<int>(y) + kHandY,
                                kRingRadius, kRingSpeed, ringAngle, kRingTurnRate, turn,
                                turn == 1 ? bulletcolour::Red : bulletcolour::Orange);
        // Flipped after the ring has used it for both spin and colour, so the two change together.
        turn = -turn;
        owner->PlaySe(se::EnemyShot);
    }
}

void CEnemySubBoss5_1::EndStanding() {
    owner->DropItems(static_cast<int>(x) + kHandX, static_cast<int>(y) + kHandY, DropPower,
                     kStandingGifts);
}

bool CEnemySubBoss5_1::Cross(float frameDelta) {
    // Moves x alone, keeping the height where it stood.
    x -= static_cast<float>(speed) * frameDelta;
    return x < kLeftSide;
}

void CEnemySubBoss5_1::Flank(float frameDelta) {
    if (!Every(timerA, kFanTick, frameDelta)) {
        return;
    }
    const int fromX = static_cast<int>(x) + kFanX;
    const int fromY = static_cast<int>(y) + kFanY;
    const float aim = AimFrom(fromX, fromY);
    // Five directions from -45 to 45 degrees about the aim, the middle one at the player. The
    // inner loop includes kFanLayers, which gives three speeds, 100, 160 and 220, and so 15 chips.
    for (int i = -kFanHalfWidth; i <= kFanHalfWidth; ++i) {
        for (int j = 0; j <= kFanLayers; ++j) {
            owner->CreateChipShot(fromX, fromY, kFanSpeed + kFanLayerGain * j,
                                  aim + static_cast<float>(i) * kFanStep, chipcolour::Red);
        }
    }
    owner->PlaySe(se::EnemyShot);
}
