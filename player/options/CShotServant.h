// An option unit: one of the two small turrets beside the ship. It follows
// the ship, closes in while the slow key is held and fires its own volleys.
// The ship owns and draws its two units; they are in no effect list.
#pragma once

#include "effect/CEffect.h"

class CShotServant : public CEffect {
  public:
    static constexpr int kCellSize = 64;
    static constexpr int kMaxCloseIn = 5;

    // `side` is +1 for the right unit and -1 for the left; the offsets are from the ship's
    // top-left.
    CShotServant(CShooting* owner, int image, int offsetX, int offsetY, int side);

    void Draw() override;
    // Jumps beside the ship at (ax, ay), opened out.
    virtual void SetPosition(int ax, int ay);
    // Keeps beside the ship; a divisor of 2 (slow) draws the unit in.
    virtual void Follow(float frameDelta, int ax, int ay, int divisor);
    // Follow, also told whether the ship has been moving.
    virtual void Track(float frameDelta, int ax, int ay, int divisor, int moving) {}
    // The volley of option level 1-5, on the unit's own timer.
    virtual void FireLevel(int level, float frameDelta) = 0;

    float wobble = 0.0f;
    int side;
    int offsetX;
    int offsetY;
    int shotCounter = 0;
    float spin = 0.0f;
    BlendMode blendMode = BlendMode::Alpha;
    int closeIn = 0;
    float closeTimer = 0.0f;

  protected:
    // Adds the frame to the fire timer; true (and the timer restarts) once `interval` is reached.
    bool FireTimerDue(float interval, float frameDelta);
    // Flips the two-volley alternation.
    void ToggleCounter() { shotCounter = (shotCounter + 1) % 2; }
    // Straight up, turned by `offset` toward this unit's side.
    float Heading(float offset) const;

    float wobbleRate = 4.0f;
    // While slow the unit also slides up, not only inward.
    bool slidesUp = true;
};
