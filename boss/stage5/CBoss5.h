// The stage-5 boss: it gathers out of light in the middle of the field and
// fights through five stages of its life. In each, a selector draws the next
// attack out of three (seven in the fourth) while avoiding recent repeats;
// below a stage's threshold it stands, drops three items and moves on to the
// next selector. Below the last threshold its dialogue goes on, it takes its
// wings (bombs no longer touch it) and alternates three final attacks until
// it falls. A magic circle turns under it. Hard (row 1) fires more and faster.
//
// The entrance, the selectors and the shared phases are in CBoss5.cpp, the
// attacks in CBoss5Attacks.cpp and the final form in CBoss5FinalForm.cpp.
#pragma once

#include <array>
#include <memory>

#include "boss/CBoss.h"
#include "boss/decoration/CBossMgCir.h"

class CBoss5 : public CBoss {
  public:
    enum PhaseColumn {
        Dialogue = 0,
        RingOne = 1,
        RingTwo = 2,
        RingThree = 3,
        TraverseFan = 4,
        TraverseDoubleRing = 5,
        DiveRingOf16 = 6,
        DiveRingOf30 = 7,
        SweepTriples = 8,
        SweepScatter = 9,
        TurningCross = 10,
        ClosingFans = 11,
        BouncingStars = 12,
        FinalScatter = 13,
        FinalFans = 14,
        FinalSpiral = 15,
        RingFour = 16,
        FinalFormDeclaration = 17,
        ThresholdItems = 18,
        Entrance = 19,
        Columns = 20,
    };
    // The sheet rows it draws (`frameY`).
    enum Look { LookIdle = 0, LookMoving = 1, LookCasting = 2, LookWinged = 3 };
    // What the third item of a threshold is.
    enum ItemKind { ThirdPower = 0, ThirdLife = 1, ThirdBomb = 2 };
    static constexpr int kRows = 2;
    static constexpr int kHistory = 3;
    static constexpr int kFinalSelector = 4;
    static constexpr int kFinalFormLife = 100000;

    // (pointX, pointY) is the stage script's boss point; `row` the game mode.
    CBoss5(CShooting* owner, int pointX, int pointY, int row);

    // Runs the selector of the current life stage.
    void RunSelector();
    // The circle when shown, the wings in the final form, then the sprite.
    void Draw() override;

    std::unique_ptr<CBossMgCir> magicCircle;
    bool circleShown = false;
    int wingImage;
    int selectorIndex = 0;
    // Newest first; -1 = none.
    std::array<int, kHistory> choiceHistory = {-1, -1, -1};
    int itemKind = ThirdPower;
    float sweepAngle = 0.0f;
    int volley = 0;
    int rampBase = 0;

  private:
    // The circle follows the boss centre.
    void FollowDecorations(float frameDelta) override;

    // ---- selectors and the shared phases (CBoss5.cpp) ----
    // S0..S2: below `threshold` the items of `itemKind`, else one of `phases`.
    struct LifeStage {
        int threshold;
        int phases[3];
        int itemKind;
    };
    void SelectInLifeStage(const LifeStage& stage);
    void SelectBeforeFinalForm();
    void SelectFinal();
    // One of three that repeats neither of the last two while the history is short, and
    // only not the last once three choices have been made.
    int DrawOfThree();
    void Remember(int choice);
    void ForgetChoices();

    void EntrancePhase(float frameDelta);
    void DialoguePhase(float frameDelta);
    void ThresholdItemsPhase(float frameDelta);

    // ---- the attacks (CBoss5Attacks.cpp) ----
    // Sub-state 0 of every attack: follows the player sideways for 1.5 s; true once done.
    bool Tracked(float frameDelta);
    void TrackPlayerX(float frameDelta);
    // The attack over: its counters cleared, the next one chosen.
    void EndAttack();

    void RingPhase(float frameDelta);
    void TraversePhase(float frameDelta);
    void DivePhase(float frameDelta);
    void SweepPhase(float frameDelta);
    void TurningCrossPhase(float frameDelta);
    void ClosingFansPhase(float frameDelta);
    void BouncingStarsPhase(float frameDelta);

    // ---- the final form (CBoss5FinalForm.cpp) ----
    void FinalFormPhase(float frameDelta);
    void FinalScatterPhase(float frameDelta);
    void FinalFansPhase(float frameDelta);
    void FinalSpiralPhase(float frameDelta);

    void FireTraverseVolley();
    void FireDiveRing();
    void FireSweepPair();
    // The second volley of the sweeps; true once it has fired its last.
    bool SweepSecondVolley(float frameDelta);
    void FireCross(int speed);

    int SideX() const;
    int SideY() const;
    int LowX() const;
    int LowY() const;

    static const PhaseOp kPhaseCells[Columns];
};
