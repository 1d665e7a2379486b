// Stage 3's sub-bosses, a mirrored pair (kind 52): each runs a rectangle,
// across the top, down the far side, back across the bottom and up its own
// side, spraying turning fans on the legs across and aiming on the way up.
#pragma once

#include "enemy/subbosses/CEnemySubBoss.h"

class CEnemySubBoss3 : public CEnemySubBoss {
  public:
    enum Phase {
        Entering = 0,
        // Turning out the first fan before it sets off across the top.
        GatheringTop = 1,
        CrossingTop = 2,
        DescendingFar = 3,
        GatheringBottom = 4,
        CrossingBottom = 5,
        ClimbingOwn = 6,
    };

    using CEnemySubBoss::CEnemySubBoss;

    // The pair's two sides of the field.
    static constexpr int kLeftEdge = 80;
    static constexpr int kRightEdge = 338;

    int shotCount = 0;
    int phase = Entering;
    // +1 for the one that starts left, -1 for the one that starts right.
    int side = 1;

  protected:
    void Step(float frameDelta) override;
    Look Appearance() const override { return {0, 0, true, false, true}; }
    // Four columns on two rows.
    void Animate(float frameDelta) override { AnimateEightCells(frameDelta); }

  private:
    int FarX() const { return side == 1 ? kRightEdge : kLeftEdge; }
    int OwnX() const { return side == 1 ? kLeftEdge : kRightEdge; }
    // Shot n of the fan turning out from the side's horizontal.
    float Sweep(int n) const;
    // Shot n of the fan turning back.
    float ReturnSweep(int n) const;
    // The next leg: at `legSpeed` toward (tx, ty) in `nextPhase`.
    void SetOff(int nextPhase, int legSpeed, int tx, int ty);
    // A gathering phase: after a short stand it sets off for (tx, ty) in `nextPhase`.
    void Gather(int limit, int tx, int ty, int nextPhase, float frameDelta);
    // While shotCount is at most `limit`, a sweep shot every tick along `angleOf`.
    void SweepShots(int limit, float (CEnemySubBoss3::*angleOf)(int) const, float frameDelta);
    void AimedShots(float frameDelta);
    // One bullet along `angle` for each layer.
    void Layered(float angle);
};
