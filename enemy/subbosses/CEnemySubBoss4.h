// Stage 4's sub-boss (kinds 53 and 54, from either side): it shuttles along
// a line near the top between the two sides of the field, resting at each
// end, and on every traverse performs one attack that its row of the attack
// table picks, rain, fans, homing bullets or lasers.
#pragma once

#include <array>

#include "enemy/subbosses/CEnemySubBoss.h"

class CEnemySubBoss4 : public CEnemySubBoss {
  public:
    // Its operations, by number in `actions`.
    enum Action {
        SetUp = 0,
        Shuttle = 1,
        // The attacks: attack v of the table is action Rain + v.
        Rain = 2,
        FanAndAimed = 3,
        Guided = 4,
        Lasers = 5,
        FanAndAimedAgain = 6,
        ActionCount = 7,
    };
    // The shuttle's legs and rests, in `subState`.
    enum Leg { ToRight = 0, RestingRight = 1, ToLeft = 2, RestingLeft = 3 };
    static constexpr int kAttackRows = 5;
    static constexpr int kAttackColumns = 8;
    static constexpr int kAttackTable[kAttackRows][kAttackColumns] = {
        {0, 1, 2, 3, 0, 3, 2, 1}, {0, 2, 3, 1, 3, 2, 0, 2}, {0, 3, 0, 2, 1, 2, 3, 0},
        {0, 0, 2, 1, 3, 1, 2, 3}, {0, 1, 2, 3, 1, 2, 0, 3},
    };

    using CEnemySubBoss::CEnemySubBoss;

    using Operation = void (CEnemySubBoss4::*)(float frameDelta);

    int shotCount = 0;
    int actionRow = 0;
    int actionCol = 0;
    int step = SetUp;
    // +1 comes in toward the right end, -1 toward the left.
    int side = 1;
    std::array<Operation, ActionCount> actions = {
        &CEnemySubBoss4::StartShuttle, &CEnemySubBoss4::RunShuttle, &CEnemySubBoss4::RainDown,
        &CEnemySubBoss4::FanThenAim,   &CEnemySubBoss4::HomeIn,     &CEnemySubBoss4::LaserRow,
        &CEnemySubBoss4::FanThenAim,
    };

  protected:
    void Step(float frameDelta) override;
    Look Appearance() const override { return {-12, -14, false, true, false}; }

  private:
    void StartShuttle(float frameDelta);
    void RunShuttle(float frameDelta);
    void RainDown(float frameDelta);
    void FanThenAim(float frameDelta);
    void HomeIn(float frameDelta);
    void LaserRow(float frameDelta);

    // At an end: after the rest, off toward the other end.
    void Rest(int nextLeg, int endX, int row, float frameDelta);
    // While fewer than `count` volleys, true every `period` seconds.
    bool NextVolley(int count, float period, float frameDelta);
};
