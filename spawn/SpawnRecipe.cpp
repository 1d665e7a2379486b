/*
 * Turns the data of a spawn recipe into concrete values for an enemy: position, drop, sheet, stats
 * and starting timer. Drawing a timer value is kept apart from storing it: DrawTimer uses the
 * random source and ApplyTimer only writes fields. Positions and timers draw from the same source,
 * so the order of calls affects the results.
 */
#include "spawn/SpawnRecipe.h"

#include "player/CJiki.h"
#include "services/ImageTable.h"
#include "spawn/DropKind.h"

namespace spawn {
namespace {
// Aims at spawn are taken from here, whatever the cell size.
constexpr int kAimOffset = 16;

// Makes no draw when the spread is zero or less, so fixed axes leave the random sequence alone.
int Coordinate(CShooting& play, const Axis& axis, int commandValue) {
    const int base = axis.fromCommand ? commandValue + axis.offset : axis.offset;
    return axis.spread > 0 ? base + play.Random() % axis.spread : base;
}
}  // namespace

float SpawnContext::Aim() const {
    return play.AngleToPlayer(static_cast<float>(x + kAimOffset),
                              static_cast<float>(y + kAimOffset));
}

// An equal x gives 1. The player must exist.
int SpawnContext::SideTowardPlayer() const {
    return static_cast<float>(x) > play.player->x ? -1 : 1;
}

// Integer division groups the modes: 0 gives level 0, 1 and 2 give 1, 3 and 4 give 2.
int Level(const CShooting& play) {
    return (play.gameMode + 1) / 2;
}

// Spots are filled in turn, then repeated one step to the right. With two spots, index 3 is the
// second spot shifted by stepX.
Position Place(CShooting& play, const Formation& formation, int index, int x, int y) {
    const Spot& spot = formation.spots[index % formation.spotCount];
    const int shift = formation.stepX * (index / formation.spotCount);
    // The x draw comes before the y draw.
    const int left = Coordinate(play, spot.x, x) + shift;
    const int top = Coordinate(play, spot.y, y);
    return {left, top};
}

int DropOf(CShooting& play, int drop) {
    if (drop == kDropFromSequenceInFirstMode) {
        return play.gameMode == CShooting::ModeFirst ? play.NextDropKind() : DropLargePower;
    }
    return drop == kDropFromSequence ? play.NextDropKind() : drop;
}

int SheetOf(const CShooting& play, const Sprite& sprite) {
    return sprite.image == kSecondStageSheet ? play.stageSheet2 : play.images->Get(sprite.image);
}

// Leaves the drop alone; callers set it separately.
void ApplyStats(CEnemy& enemy, const Stats& stats, int row) {
    enemy.life = stats.life;
    enemy.speed = stats.speed;
    enemy.killScore = stats.score;
    enemy.explosionKind = stats.explosion;
    enemy.frameX = 0;
    enemy.frameY = row;
}

float DrawTimer(CShooting& play, const FireTimer& timer) {
    if (timer.which != FireTimer::TimerA && timer.which != FireTimer::TimerB) {
        return 0.0f;
    }
    const int r = timer.spread > 0 ? play.Random() % timer.spread : 0;
    return timer.base + timer.step * static_cast<float>(r);
}

void ApplyTimer(CEnemy& enemy, const FireTimer& timer, float value) {
    switch (timer.which) {
        case FireTimer::ZeroA:
            enemy.timerA = 0.0f;
            break;
        case FireTimer::TimerA:
            enemy.timerA = value;
            break;
        case FireTimer::TimerB:
            enemy.timerA = 0.0f;
            enemy.timerB = value;
            break;
        // Both timers keep the values they already had.
        case FireTimer::KeepRandom:
            break;
    }
}

}  // namespace spawn
