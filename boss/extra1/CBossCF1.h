// The frost rabbit met half-way through the first extra stage: the plainest
// spell-card boss. One plain attack, cards 12 and 13, a second plain attack,
// and card 14 until she falls. During card 13 four wisps circle the field.
#pragma once

#include "boss/CBoss.h"

class CBossCF1 : public CBoss {
  public:
    enum PhaseColumn {
        Entry = 0,
        DoubleRing = 1,
        RisingBullets = 2,
        CirclingWisps = 3,
        CounterRings = 4,
        OrbitingEmitter = 5,
        Columns = 6,
    };
    static constexpr int kLife = 240000;
    static constexpr int kDoubleRingEnd = 199999;
    static constexpr int kRisingBulletsEnd = 149999;
    static constexpr int kCirclingWispsEnd = 99999;
    static constexpr int kCounterRingsEnd = 49999;

    // (pointX, pointY) is the stage script's boss point; one row whatever the mode.
    CBossCF1(CShooting* owner, int pointX, int pointY, int row);

    // Always the sheet's first row.
    void Draw() override;

    float spinAngle = 0.0f;

  private:
    void EntryPhase(float frameDelta);
    void DoubleRingPhase(float frameDelta);
    void RisingBulletsPhase(float frameDelta);
    void CirclingWispsPhase(float frameDelta);
    void CounterRingsPhase(float frameDelta);
    void OrbitingEmitterPhase(float frameDelta);
    // The flight to (200, 60); true on arrival.
    bool Arrived(float frameDelta);

    static const PhaseOp kPhaseCells[Columns];
};
