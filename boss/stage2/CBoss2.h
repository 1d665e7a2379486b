// The stage-2 boss: a dashing fight without spell cards. While its life is
// high it alternates a dive with a three-leg dash and a cross dash with a
// downward fan; below 105000 it picks among a diamond dash, an aimed fan and
// aimed bursts, never the same twice running; below 50000 it bounces
// reflecting bullets until it falls. Its dashes leave after-images and seeds
// that burst into bullets later. Three lights orbit it. Hard (row 1) runs the
// same phases with faster dives and thicker volleys.
//
// The phases are written in two files beside this one: the dashes
// (Boss2Dashes.cpp) and the volleys (Boss2Volleys.cpp).
#pragma once

#include <array>

#include "boss/CBoss.h"

class CBoss2 : public CBoss {
  public:
    enum PhaseColumn {
        Entry = 0,
        DiveDash = 1,
        CrossDash = 2,
        DownwardFan = 3,
        DiamondDash = 4,
        Reflecting = 5,
        AimedFan = 6,
        AimedBursts = 7,
        ToTheTop = 8,
        Unreached = 9,
        Columns = 10,
    };
    enum Selector { Alternating = 0, Shuffled = 1, NoSelector = 2 };
    enum CastingPose { PoseCasting = 3, PoseDiving = 4 };
    static constexpr int kRows = 2;
    static constexpr int kShuffleLife = 105000;
    static constexpr int kTopLife = 90000;
    static constexpr int kLastAttackLife = 50000;
    static constexpr int kNoChoice = -1;

    // (pointX, pointY) is the stage script's boss point; `row` the game mode.
    CBoss2(CShooting* owner, int pointX, int pointY, int row);

    // One step of a dash toward (targetX, targetY): true when it began within 10 px.
    // Meanwhile an after-image every 0.1 s.
    bool Dash(float frameDelta);
    // The selector of `selectorIndex` picks the next attack.
    void RunSelector();

    // Heading of the current dash; kept while the boss already stands on its target.
    float dashAngle = 0.0f;
    float afterImageTimer = 0.0f;
    // Which mirror of a route: 0 or 1 in the dives and cross dashes, 0 or 4 in the diamond.
    int side = 0;
    // Bursts of the aimed volleys; the toggle of the reflecting colours.
    int volleyCount = 0;
    // Time spent dashing in the cross dash, so that all its seeds burst at once.
    float seedClock = 0.0f;
    int selectorIndex = Alternating;
    // The shuffled selector's last three picks, newest first.
    std::array<int, 3> choiceHistory = {kNoChoice, kNoChoice, kNoChoice};
    int lastAlternation = 0;

  private:
    void EntryPhase(float frameDelta);
    void DiveDashPhase(float frameDelta);
    void CrossDashPhase(float frameDelta);
    void DownwardFanPhase(float frameDelta);
    void DiamondDashPhase(float frameDelta);
    void ReflectingPhase(float frameDelta);
    void AimedFanPhase(float frameDelta);
    void AimedBurstsPhase(float frameDelta);
    void ToTheTopPhase(float frameDelta);

    void AlternatingSelector();
    void ShuffledSelector();
    // The target and the pose a route gives.
    void HeadFor(int tx, int ty, int pose);
    // A seed at the centre along the dash: it waits `delay` s, then bursts as `mode` says.
    void DropSeed(int shotSpeed, float delay, int mode, int colour);
    // Fifty bullets in five directions about `centre`, `spacing` apart.
    void FireFan(float centre, float spacing);
    // Both fan phases: a wait, the fan, a wait, the next attack.
    void FanPhase(float frameDelta, bool aimed);

    // Both rows run these; they differ only in their numbers.
    static const PhaseOp kPhaseCells[Columns];
};
