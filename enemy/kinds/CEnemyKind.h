// Base of the ordinary stage enemies: each kind is a short movement and fire
// script, written with the small vocabulary below so that no kind carries its
// own copy of a move, an aim, a timer or a volley.
#pragma once

#include "enemy/CEnemy.h"
#include "play/Angles.h"

class CEnemyKind : public CEnemy {
  public:
    using CEnemy::CEnemy;

  protected:
    // Along `angle` at the enemy's own speed, or at `pixelsPerSecond`.
    void MoveAlong(float angle, float frameDelta);
    void MoveAlong(float angle, float pixelsPerSecond, float frameDelta);
    // Heading from the centre to the player, taken when a volley fires.
    float Aim() const;
    // Adds the frame to `timer`; once it reaches `period` restarts it and reports true.
    static bool Every(float& timer, float period, float frameDelta);
    // Speed of layer `i` of a layered volley: the game mode adds layers and speed.
    int LayerSpeed(int k, int b, int s, int i) const { return k * patternRow + b - s * i; }
    // One bullet per layer 0..patternRow; `fire` takes the layer's speed.
    template <class Fire>
    void Layers(int k, int b, int s, Fire&& fire) const {
        for (int i = 0; i <= patternRow; ++i) {
            fire(LayerSpeed(k, b, s, i));
        }
    }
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
