/*
 * Plays a sheet once by advancing frameX along a row and frameY down the rows, ending after the
 * last cell. Everything that differs between kinds is read through LookOf, by the constructor as
 * well as by Update and Draw.
 */
#include "effect/sparks/CFlipbookEffect.h"

#include <cassert>

namespace {
struct FlipbookLook {
    int cell;
    int columns;
    int rows;
    // Seconds a cell shows; 0 steps once a frame whatever the frame time.
    float cellSeconds;
    BlendMode blendMode;
    int alpha;
    // Pixels per second to the left.
    int drift;
};
// Rows are indexed by Kind, so they must stay in the order of that enum.
constexpr FlipbookLook kLooks[CFlipbookEffect::KindCount] = {
    {24, 8, 1, 0.02f, BlendMode::Alpha, 50, 0},
    {64, 8, 2, 0.0f, BlendMode::Alpha, 80, 0},
    {64, 4, 4, 0.05f, BlendMode::Add, 20, 100},
};

const FlipbookLook& LookOf(int kind) {
    assert(kind >= 0 && kind < CFlipbookEffect::KindCount);
    return kLooks[kind];
}
}  // namespace

// The base class is built before `kind` is set, so its cell size has to be looked up from the
// argument.
CFlipbookEffect::CFlipbookEffect(CShooting* sceneOwner, int flipbookKind, int imageHandle,
                                 float left, float top)
    : CEffect(sceneOwner, imageHandle, LookOf(flipbookKind).cell, LookOf(flipbookKind).cell, left,
              top),
      kind(flipbookKind) {
    alpha = LookOf(kind).alpha;
    speed = LookOf(kind).drift;
}

void CFlipbookEffect::Update(float frameDelta) {
    const FlipbookLook& look = LookOf(kind);
    // Drift comes before the timer's early return, so movement stays smooth between cell changes.
    x -= static_cast<float>(speed) * frameDelta;
    // Eight hit spark cells at 0.02 s take about 0.16 s; an explosion's sixteen take sixteen
    // frames.
    if (look.cellSeconds > 0.0f && !TimerPassed(frameDelta, look.cellSeconds, true)) {
        return;
    }
    ++counter;
    ++frameX;
    if (frameX >= look.columns) {
        frameX = 0;
        ++frameY;
        if (frameY >= look.rows) {
            alive = 0;
        }
    }
}

void CFlipbookEffect::Draw() {
    DrawCell(LookOf(kind).blendMode, alpha);
}
