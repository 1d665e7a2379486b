// A large enemy that comes down, stands turning out a four-armed pinwheel of
// chip bullets for a quarter turn's sweep, rests and leaves upward (kinds 81,
// 82). It fires from (x + 16, y + 16). CEnemyEX5 flies the same path with
// its own standing volleys.
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemyEX4 : public CEnemyKind {
  public:
    enum Phase { Entering = 0, Standing = 1, Resting = 2, Leaving = 3 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;
    // Its own cell drawn 9 px up and left.
    void Draw() override;

    int phase = Entering;
    float moveAngle = 0.0f;
    float sweep = 0.0f;
    int side = 1;

  protected:
    // Once on arriving at the stop line.
    virtual void Arrive();
    // One frame of standing; it may end the standing by setting `phase`.
    virtual void Stand(float frameDelta);

    // It fires from here, not from the centre of its cell.
    static constexpr float kMuzzle = 16.0f;
    int MuzzleX() const { return static_cast<int>(x + kMuzzle); }
    int MuzzleY() const { return static_cast<int>(y + kMuzzle); }
};
