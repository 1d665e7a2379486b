// The first extra stage's boss, the longest fight: she gathers out of a ring
// of light, fights a first form of three plain attacks and five spell cards,
// falls in a staged death and rises in her winged second form with a longer
// life bar and five more cards. A player who has grazed 1300 bullets by the
// end of the last of them sees her rise once more for card 10, during which a
// hit on the ship ends the fight instead of costing a life.
//
// Hits never take her below 1 life point until a phase allows it (`lifeRule`);
// every card makes her bomb-proof. Phases live in three files: this class's
// frame, form changes and drawing (CBossCF3.cpp), the first form's attacks
// (CBossCF3FirstForm.cpp) and the second form's (CBossCF3SecondForm.cpp).
#pragma once

#include "boss/CBoss.h"

class CBossCF3 : public CBoss {
  public:
    enum PhaseColumn {
        Entry = 0,
        ChipRings = 1,
        FanSweeps = 2,
        TurningChips = 3,
        SplashBalls = 4,
        SpiralBurst = 5,
        DimmedField = 6,
        LaserWebs = 7,
        Teleport = 8,
        Revival = 9,
        SwayingIce = 10,
        TimeStop = 11,
        CloudsAndChains = 12,
        OpenFan = 13,
        IceEmitters = 14,
        HiddenRevival = 15,
        LastCard = 16,
        Intro = 20,
        Columns = 21,
    };
    // The sub-state in which a new phase flies to its declaration point.
    static constexpr int kDeclaring = 20;
    enum LifeRule { NeverBelowOne = 0, GrazeDecides = 1, Mortal = 2 };
    enum FanState { FanHidden = 0, FanWhole = 1, FanOpeningWide = 2, FanOpeningTall = 3 };
    enum CastingPose { PoseCasting = 3, PoseFan = 4 };
    static constexpr int kLife = 370000;
    static constexpr int kSecondFormLife = 540000;
    static constexpr int kLastCardLife = 220000;
    static constexpr int kGrazeForLastCard = 1300;
    static constexpr int kFirstFormFloor = 9;
    static constexpr int kCardBonus = 4000000;

    CBossCF3(CShooting* owner, int pointX, int pointY, int row);

    // The hit, floored by `lifeRule`; a lethal one may start the hidden revival.
    void Damage(int n) override;
    // The fan, the wings in the second form, then the body.
    void Draw() override;

    int lifeRule = NeverBelowOne;
    int fanState = FanHidden;
    int fanHalfWidth = 0;
    int fanHalfHeight = 0;
    bool secondForm = false;
    HitRect savedRect{};
    float baseAngle = 0.0f;
    float baseAngle2 = 0.0f;
    int turn = 1;
    int volley = 0;
    int volley2 = 0;
    int waypoint = 1;
    int snapshotX = 0;
    int snapshotY = 0;
    // The revivals' staged death: ticks of 0.1 s and the resurrection flashes.
    int revivalTicks = 0;
    int revivalFlashes = 0;
    // Card 7's clouds and card 10's level.
    int cloudCounter = 0;
    int cloudImage = 1;
    int level = 0;
    int iceTick = 0;

  private:
    // What one threshold end of a phase does besides the shared resets.
    struct PhaseEnd {
        bool killEnemies;
        bool dropItems;
        bool endsCard;
        int keepBackground;
    };

    void IntroPhase(float frameDelta);
    void EntryPhase(float frameDelta);
    void ChipRingsPhase(float frameDelta);
    void FanSweepsPhase(float frameDelta);
    void TurningChipsPhase(float frameDelta);
    void SplashBallsPhase(float frameDelta);
    void SpiralBurstPhase(float frameDelta);
    void DimmedFieldPhase(float frameDelta);
    void LaserWebsPhase(float frameDelta);
    void TeleportPhase(float frameDelta);
    void RevivalPhase(float frameDelta);
    void SwayingIcePhase(float frameDelta);
    void TimeStopPhase(float frameDelta);
    void CloudsAndChainsPhase(float frameDelta);
    void OpenFanPhase(float frameDelta);
    void IceEmittersPhase(float frameDelta);
    void LastCardPhase(float frameDelta);

    // A threshold end: the field cleared, the card ended, the next column and a second's pause
    // before the flight to its declaration point.
    void EndPhase(const PhaseEnd& end, int nextSubState);
    // The flight to (159, 80) and, on arrival, card `card` declared bomb-proof, with `baseAngle`
    // drawn as (r mod `randomDegrees`) degrees when that is not 0; true then.
    bool FlyAndDeclare(float frameDelta, int card, int randomDegrees = 0);
    // The flight to (159, 80) and its pause, without a card; true on arrival.
    bool FlyAndPose(float frameDelta);
    // The staged death and refill shared by both revivals; true once the life is full.
    bool StepRevival(float frameDelta, bool hidden);
    // (r mod n) degrees, from the pattern generator.
    float RandomDegrees(int n);

    void FireFanSweep(int toward);
    void FireSpiralStep();
    void FireSlideRain();
    void FireTimeStopArms();
    void FireFrozenChips();
    void FireTeleportFan();
    void FireTeleportArms();
    void FireTeleportTrail();
    void FireSwayingIce();
    void FireLastCardVolleys(float frameDelta);
    void OpenFanStep();

    // Card 10's star and brake volleys keep timers of their own.
    float starTimer = 0.0f;
    float brakeTimer = 0.0f;

    static const PhaseOp kPhaseCells[Columns];
};
