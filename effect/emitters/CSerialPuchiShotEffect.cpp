/*
 * Steps through a fixed table of rows while the point sinks, with `state` as the index of the next
 * one. Each row goes to the scene's SpawnPuchiRow, and laying the last one ends the effect.
 */
#include "effect/emitters/CSerialPuchiShotEffect.h"

#include "play/CShooting.h"

namespace {
constexpr int kSinkSpeed = 50;
constexpr int kCell = 10;

struct Row {
    // Seconds after the previous row; the first row comes at once.
    float delay;
    int type;
    int offsetX;
    int offsetY;
};
constexpr Row kRows[] = {
    {0.0f, 2, 0, 0},
    {1.0f, 1, 20, -80},
    {0.5f, 3, 0, -140},
    {0.6f, 3, 20, -60},
};
constexpr int kRowCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));
}  // namespace

CSerialPuchiShotEffect::CSerialPuchiShotEffect(CShooting* sceneOwner, float cx, float cy)
    : CEffect(sceneOwner, -1, kCell, kCell, cx, cy) {
    speed = kSinkSpeed;
}

void CSerialPuchiShotEffect::Update(float frameDelta) {
    y += static_cast<float>(speed) * frameDelta;
    if (state >= kRowCount) {
        return;
    }
    const Row& row = kRows[state];
    // Row 0 skips the timer entirely; later rows wait for their own delay.
    if (state > 0 && !TimerPassed(frameDelta, row.delay)) {
        return;
    }
    // Offsets apply to the sunken point: row 1 comes about 50 px down with offset -80, so about 30
    // px above the start.
    owner->SpawnPuchiRow(static_cast<int>(x + static_cast<float>(row.offsetX)),
                         static_cast<int>(y + static_cast<float>(row.offsetY)), row.type);
    ++state;
    if (state == kRowCount) {
        alive = 0;
    }
}
