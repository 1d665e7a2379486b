// The second extra stage's boss, the king of the mochi (boss number 10).
// Seven little mochi gather into him while his life bar fills; then he runs
// through pairs of attacks, moving between fixed points, and goes on to the
// next pair each time his life falls below a threshold. Each pair is one of
// his spell cards (15-19). His life never reaches 0 from a hit: the first
// lethal one leaves him at 1 and `defeated`, and his route attacks end in a
// great laser down the field, after which he falls by himself. Bombs never
// hurt him. His attacks are in CBossCF4Attacks.cpp.
#pragma once

#include "boss/CBoss.h"

class CBossCF4 : public CBoss {
  public:
    enum PhaseColumn {
        Assembly = 0,
        RainAndFan = 1,
        MinesAndFans = 2,
        RingTrip = 3,
        ClosingMines = 4,
        SmallRingTrip = 5,
        Emitters = 6,
        LaserTrip = 7,
        MineV = 8,
        MineTrip = 9,
        RouteShots = 10,
        RouteStars = 11,
        RouteRings = 12,
        Finale = 13,
        Columns = 20,
    };
    // The sub-state in which the first phase of a pair flies to its card's declaration.
    static constexpr int kDeclaring = 20;
    static constexpr int kLife = 300000;

    CBossCF4(CShooting* owner, int pointX, int pointY, int row);

    // Once `defeated`, hits do nothing; the first lethal one leaves 1 life point.
    void Damage(int n) override;
    // The body 10 px left of its cell, then the lights once shown.
    void Draw() override;

    bool defeated = false;
    bool optionsShown = false;
    int side = 0;
    int turn = 1;
    int volley = 0;
    float baseAngle = 0.0f;
    // Assembly: mochi sent and the time since the first.
    int gathered = 0;
    float gatherTime = 0.0f;
    // A route leg's target has been set.
    bool legSet = false;

  protected:
    // The lights follow the point 10 px below the centre.
    void FollowDecorations(float frameDelta) override;

  private:
    void AssemblyPhase(float frameDelta);
    void RainAndFanPhase(float frameDelta);
    void MinesAndFansPhase(float frameDelta);
    void RingTripPhase(float frameDelta);
    void ClosingMinesPhase(float frameDelta);
    void SmallRingTripPhase(float frameDelta);
    void EmittersPhase(float frameDelta);
    void LaserTripPhase(float frameDelta);
    void MineVPhase(float frameDelta);
    void MineTripPhase(float frameDelta);
    void RoutePhase(float frameDelta);
    void FinalePhase(float frameDelta);

    // The next pair: its card ends, and its first phase flies to declare the next one.
    void NextPair(int firstPhase);
    // The flight to the declaration point of the card `phase` opens; true while it runs.
    bool Declaring(float frameDelta);
    // A side trip by `first` and `second` back to (180, 111); sub-states 1-3 move. True at its end.
    bool SideTrip(float frameDelta, int firstX, int firstY, int secondX, int secondY);
    // The three route points of `side` from sub-state `firstLeg` on; true on the third arrival.
    bool Route(float frameDelta, int firstLeg);
    // The volleys of the moving route and trip phases.
    void FireRain();
    void FireRing(int directions, int shotSpeed, int colour);
    void FireLaserFan(int spacing, const float (&delays)[3]);
    void FireMineAtPlayer();
    void Release(int mode);

    static const PhaseOp kPhaseCells[Columns];
};
