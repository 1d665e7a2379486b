// The stage-4 boss: it fights with four orbiting escorts that fire on its
// command. While one lives it picks among attacks that command them; once
// all are down it fires from its hand, and after three such attacks it
// calls a fresh four. Half the damage done to an escort reaches it, but
// never its last life point. No spell cards and no life thresholds: the
// random cycle runs until it falls. Hard (row 1) fires more and faster.
//
// The escorts, the choosing and the entry are in CBoss4.cpp; the attacks in
// CBoss4Attacks.cpp.
#pragma once

#include <array>

#include "boss/CBoss.h"

class CBoss4 : public CBoss {
  public:
    enum PhaseColumn {
        Entry = 0,
        OpeningStreams = 1,
        CallEscorts = 2,
        Circling = 3,
        SwingAndRing = 4,
        OutwardSprays = 5,
        EvenPairSpray = 6,
        HandFans = 7,
        HandSpiralStars = 8,
        StarRain = 9,
        StarWheel = 10,
        SpiralStream = 11,
        SideSweep = 12,
        OddPairSpray = 13,
        Unreached = 14,
        Columns = 15,
    };
    enum CastingPose { PoseCasting = 3 };
    static constexpr int kRows = 2;
    static constexpr int kEscorts = 4;
    static constexpr int kHistory = 3;
    // Solo attacks before the escorts are called back.
    static constexpr int kSoloRounds = 3;

    // (pointX, pointY) is the stage script's boss point; it enters from (50, 0) whatever it is.
    CBoss4(CShooting* owner, int pointX, int pointY, int row);

    // Every free slot gets a new escort at the boss centre.
    void SpawnEscorts();
    // Escort `slot` is gone; a slot already free is left alone.
    void EscortLost(int slot);
    // What an escort passes on: never below 1 life point, and a fallen boss stays at 0.
    void TakeEscortDamage(int n);
    // Draws the next attack and starts it; escort attacks while one lives, else solo ones.
    void ChooseAttack();
    // The escorts still there are destroyed with the boss and drop their items.
    void DismissEscorts() override;
    // The sprite, then each escort once more.
    void Draw() override;

    // The escort of `slot` while it is in play, else null.
    CEnemy* Escort(int slot) const { return escorts[slot].Get(); }

    std::array<ObjectRef<CEnemy>, kEscorts> escorts;
    int escortsLeft = 0;
    // Newest first; -1 = none.
    std::array<int, kHistory> choiceHistory = {-1, -1, -1};
    int soloRounds = 0;
    bool escortsReversed = false;
    int sign = 1;
    int volley = 0;
    float angleA = 0.0f;
    float angleB = 0.0f;
    float angleC = 0.0f;
    int circleX = 0;
    int circleY = 0;

  private:
    // The escorts follow the boss centre once its phase has moved it.
    void FollowDecorations(float frameDelta) override;

    void EntryPhase(float frameDelta);
    void OpeningStreamsPhase(float frameDelta);
    void CallEscortsPhase(float frameDelta);
    void CirclingPhase(float frameDelta);
    void SwingAndRingPhase(float frameDelta);
    void OutwardSpraysPhase(float frameDelta);
    void PairSprayPhase(float frameDelta);
    void HandFansPhase(float frameDelta);
    void HandSpiralStarsPhase(float frameDelta);
    void StarRainPhase(float frameDelta);
    void StarWheelPhase(float frameDelta);
    void SpiralStreamPhase(float frameDelta);
    void SideSweepPhase(float frameDelta);

    // A choice 0..8 that repeats neither of the last two.
    int DrawChoice();
    // The attack over: its counters cleared, the next one chosen.
    void EndAttack();
    // The wander step an attack opens with: sub-state `first` sets the target, the next
    // moves; true on the frame of arrival.
    bool ReachPosition(float frameDelta, int first, int rows);
    // The escort attacks end within about a second once their last escort falls.
    bool CloseWithoutEscorts(float longWait, int longWaitState, int closingState);
    // The two escorts of the pair phase `pairPhase` commands (0 and 2, or 1 and 3).
    int PairStart() const;
    void ReversePair();
    // Runs `command` (slot, escort) on each escort still in play, in slot order.
    template <class Command>
    void ForEachEscort(Command&& command) const {
        for (int k = 0; k < kEscorts; ++k) {
            if (CEnemy* escort = escorts[k].Get()) {
                command(k, escort);
            }
        }
    }

    int HandX() const;
    int HandY() const;
    float AimFromHand() const;

    static const PhaseOp kPhaseCells[Columns];
};
