/*
 * Supplies the right half's part of the common script: a dense stream of single chips, scattered
 * about the aim, both while standing and from the side. Both volleys go through StreamChip and
 * differ in origin, scatter and colour.
 */
#include "enemy/subbosses/CEnemySubBoss5_2.h"

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"
#include "spawn/DropKind.h"

namespace {
constexpr float kStreamTick = 0.03f;
constexpr int kStreamSpeed = 150;
constexpr int kSpeedSpread = 50;
constexpr int kStandingX = 10;
constexpr int kStandingY = 20;
constexpr int kStandingScatter = 80;
constexpr int kStandingGifts = 4;
constexpr float kRightSide = 314.0f;
constexpr int kFlankX = 44;
constexpr int kFlankY = 10;
constexpr int kFlankScatter = 60;
}  // namespace

void CEnemySubBoss5_2::StreamChip(int fromX, int fromY, float aim, int scatter, int colour) {
    // Drawn in two statements to fix their order, since the order in which call arguments are
    // evaluated is unspecified.
    const int r1 = owner->Random();
    const int r2 = owner->Random();
    // Random can be negative, so speeds run from 101 to 199, and a scatter of 80 turns the chip by
    // up to 79 degrees either way.
    owner->CreateChipShot(fromX, fromY, kStreamSpeed + r1 % kSpeedSpread,
                          aim + static_cast<float>(r2 % scatter) * angles::kDegree, colour);
    owner->PlaySe(se::EnemyShot2);
}

void CEnemySubBoss5_2::Stand(float frameDelta) {
    if (!Every(timerA, kStreamTick, frameDelta)) {
        return;
    }
    const float aim = AimFrom(MuzzleX(), MuzzleY());
    StreamChip(static_cast<int>(x) + kStandingX, static_cast<int>(y) + kStandingY, aim,
               kStandingScatter, chipcolour::Green + colourSign);
    // The flip makes successive chips alternate between a colour number above Green and one
    // equally far below.
    colourSign = -colourSign;
}

void CEnemySubBoss5_2::EndStanding() {
    owner->DropItems(static_cast<int>(x) + kStandingX, static_cast<int>(y) + kStandingY, DropPoints,
                     kStandingGifts);
    owner->PlaySe(se::Destroyed);
}

// The mirror of the other half's crossing: to the right, at constant height, until x is past the
// line.
bool CEnemySubBoss5_2::Cross(float frameDelta) {
    x += static_cast<float>(speed) * frameDelta;
    return x > kRightSide;
}

void CEnemySubBoss5_2::Flank(float frameDelta) {
    if (!Every(timerA, kStreamTick, frameDelta)) {
        return;
    }
    const int fromX = static_cast<int>(x) + kFlankX;
    const int fromY = static_cast<int>(y) + kFlankY;
    // Aimed from the point the chips leave, so the scatter is centred on the player.
    StreamChip(fromX, fromY, AimFrom(fromX, fromY), kFlankScatter, chipcolour::Orange);
}
