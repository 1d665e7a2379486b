// The stage-1 boss: a life-bar fight without spell cards. It sweeps left,
// right and back to the centre, firing aimed volleys on its first lap and
// turning fans after it; below 15000 life it takes the centre, drops two
// lasers, fires needle fans and then sprays at the player until it falls.
// Three lights orbit it. Hard (row 1) runs the same phases with thicker volleys.
#pragma once

#include "boss/CBoss.h"

class CBoss1 : public CBoss {
  public:
    enum PhaseColumn {
        Entry = 0,
        OpeningRing = 1,
        LegLeft = 2,
        LegRight = 3,
        LegCentre = 4,
        ToCentre = 5,
        LaserWait = 6,
        Needles = 7,
        Spray = 8,
        Unreached = 9,
        Columns = 10,
    };
    enum CastingPose { PoseCasting = 3, PoseAfterNeedles = 4 };
    static constexpr int kRows = 2;
    static constexpr int kLaserLife = 15000;
    // The three lights; the stage-2 boss wears the same.
    static constexpr CBossOption::Orbit kLightOrbits[] = {
        {4.2f, 0.8f, 0.2f, 1.0f, 70, 10},
        {3.0f, 1.0f, 2.5f, -1.4f, 20, 50},
        {2.6f, 0.9f, 1.2f, 1.8f, 60, 30},
    };

    // (pointX, pointY) is the stage script's boss point; `row` the game mode.
    CBoss1(CShooting* owner, int pointX, int pointY, int row);

    // 0 while the first lap fires aimed volleys, 1 after; counts the needle volleys later.
    int fanMode = 0;
    // Turn of the fans: 0, 1, 2, 3, -2, -1, 0, ...
    int fanStep = 0;

  private:
    void EntryPhase(float frameDelta);
    void OpeningRingPhase(float frameDelta);
    void MovingVolleyPhase(float frameDelta);
    void ToCentrePhase(float frameDelta);
    void LaserWaitPhase(float frameDelta);
    void NeedlePhase(float frameDelta);
    void SprayPhase(float frameDelta);
    void FireAimedVolley();
    void FireFans();
    void FireNeedles();

    // Both rows run these; they differ only in their numbers.
    static const PhaseOp kPhaseCells[Columns];
};
