// Base of the ordinary stage enemies: each kind is a short movement and fire
// script, written with CEnemy's moves, aim, timers and volleys and the small
// vocabulary below, so that no kind carries its own copy of one.
#pragma once

#include "enemy/CEnemy.h"
#include "play/Angles.h"

class CEnemyKind : public CEnemy {
  public:
    using CEnemy::CEnemy;

  protected:
    // `angle` turned by `rate` per second, one turn taken off past a full turn.
    static float Turned(float angle, float rate, float frameDelta);
    // The three-cell animation with a step every `period` seconds.
    void AnimateCells(float frameDelta, float period);
    // Four columns on each of two rows, a cell every 0.1 s: frameX and frameY both change.
    void AnimateEightCells(float frameDelta);

    // The whole image turned by `angle` about its (15, 15) pivot at the centre.
    void DrawSpinning(float angle) const;
    // Cell (frameX, frameY) at the top-left.
    void DrawColumnCell() const;
    // Cell (animFrame, frameY) of `width` x `height` drawn 9 px up and left, in the blending set.
    void DrawOffsetCell(int width, int height) const;
};
