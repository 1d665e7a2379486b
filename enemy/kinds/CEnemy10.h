// Flies straight for a while, loops round (one turn and 67.5 degrees more)
// and flies off, firing at the player on its timer (kinds 24-27, 71, 72).
// CEnemyYukkuri5 (kinds 96, 97) is its sprite variant; CEnemyEX2 and
// CEnemyEX7 fly the same path with their own turn and fire.
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy10 : public CEnemyKind {
  public:
    enum Phase { Straight = 0, Looping = 1, Away = 2 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;
    // The spinning whole image, or the base cell when it fires the four-way fan.
    void Draw() override;

    float shotInterval = 0.0f;
    int phase = Straight;
    float moveAngle = 0.0f;
    float turnAngle = 0.0f;
    float spin = 0.0f;
    int turnRate = 0;
    int side = 1;
    float straightTime = 0.0f;
    int fan = 0;

  protected:
    // How far the loop turns before the enemy flies off.
    virtual float TurnLimit() const;
    // The volley of one fire tick, around `aim`.
    virtual void Volley(float aim);

    // The straight start: `timerB` measures it.
    void StepStraight(float frameDelta);
    // One step of the loop at `pixelsPerSecond`; true (heading kept) once it has turned far enough.
    bool StepLoop(float frameDelta, float pixelsPerSecond);
    void Spin(float frameDelta);
};

class CEnemyYukkuri5 : public CEnemy10 {
  public:
    using CEnemy10::CEnemy10;

    // Always its sheet cell, column 0 since it never animates.
    void Draw() override { CEnemy::Draw(); }
};
