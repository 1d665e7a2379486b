// The motion vocabulary every enemy, sub-boss and boss shares: fire timers,
// straight moves, the aim at the player and the layered volley.
#include <vector>

#include "combat/CombatScene.h"
#include "play/Angles.h"

namespace combattest {
namespace {

using angles::kHalfPi;
using angles::kPi;
using angles::kQuarterPi;

// Checks the timer, movement, aim and volley helpers of the enemy by calling them directly, with
// no frames run. The timer test needs no scene, because Every works only on the timer, period and
// frame time passed to it. The others enter a scene and build an enemy on the stack, outside the
// scene's lists, so nothing but the call under test moves it. Angles are in radians with y growing
// downwards, so a quarter turn points down.
TEST(EnemyTimer, FiresWhenTheSumReachesThePeriodAndRestartsFromZero) {
    constexpr float kPeriod = 0.125f;
    struct Case {
        const char* what;
        float start;
        float frameDelta;
        // Call numbers count from 1. Steps of 0.046875 reach 0.140625 on call 3 and restart from
        // zero, giving 3, 6 and 9; carrying the overshoot would bring the third firing forward to
        // call 8.
        std::vector<int> firingCalls;
    };
    // Binary fractions, so every sum is exact.
    const Case cases[] = {
        {"reaching the period exactly fires", 0.0f, 0.03125f, {4, 8}},
        {"the overshoot is dropped, not carried", 0.0f, 0.046875f, {3, 6, 9}},
        {"a frame past the period fires once", 0.0f, 0.5f, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"a timer set below zero holds fire longer", -kPeriod, 0.046875f, {6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float timer = c.start;
        std::vector<int> fired;
        for (int call = 1; call <= 9; ++call) {
            if (CEnemy::Every(timer, kPeriod, c.frameDelta)) {
                fired.push_back(call);
                EXPECT_EQ(timer, 0.0f);
            }
        }
        EXPECT_EQ(fired, c.firingCalls);
    }
}

class EnemyMotionTest : public CombatScene {
  protected:
    // PlacePlayer takes the ship's corner, whereas aiming uses its centre, so the centre offsets
    // are subtracted first.
    void PlacePlayerCentre(int centreX, int centreY) {
        PlacePlayer(static_cast<float>(centreX - Ship().centreOffsetX),
                    static_cast<float>(centreY - Ship().centreOffsetY));
    }
};

TEST_F(EnemyMotionTest, MoveAlongGoesAtItsOwnSpeedUnlessGivenOne) {
    Enter();
    struct Case {
        float angle;
        int ownSpeed;
        float given;  // 0: the enemy's own speed
        float dx;
        float dy;
    };
    // The step is speed times time: 100 px/s for 0.03125 s gives 3.125 px, and 320 px/s gives 10
    // px, or 7.07 px on each axis along the diagonal.
    const Case cases[] = {
        {0.0f, 100, 0.0f, 3.125f, 0.0f},
        {kHalfPi, 64, 0.0f, 0.0f, 2.0f},
        {kPi, 100, 320.0f, -10.0f, 0.0f},
        {kQuarterPi, 1, 320.0f, 7.0710678f, 7.0710678f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " given " << c.given);
        StillEnemy enemy(&Play(), 100, 100, 1);
        enemy.speed = c.ownSpeed;
        if (c.given == 0.0f) {
            enemy.MoveAlong(c.angle, 0.03125f);
        } else {
            enemy.MoveAlong(c.angle, c.given, 0.03125f);
        }
        EXPECT_NEAR(enemy.x, 100.0f + c.dx, 1e-5f);
        EXPECT_NEAR(enemy.y, 100.0f + c.dy, 1e-5f);
        EXPECT_EQ(enemy.speed, c.ownSpeed) << "a given speed is for this step only";
    }
}

TEST_F(EnemyMotionTest, AimIsTakenFromTheCentreOfTheSpriteCell) {
    Enter();
    // A 32-px cell at (100.75, 100): its centre is (116, 116), with integer halves.
    StillEnemy enemy(&Play(), 100, 100, 1);
    // The centre is 116.75 before truncation. If the fraction were kept, a player at x 116 would
    // no longer be aimed at exactly straight down or up.
    enemy.x = 100.75f;
    const struct {
        int playerX;
        int playerY;
        float aim;
    } cases[] = {
        {116, 300, kHalfPi}, {300, 116, 0.0f},       {16, 116, kPi},
        {116, 16, -kHalfPi}, {216, 216, kQuarterPi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "player at " << c.playerX << ", " << c.playerY);
        PlacePlayerCentre(c.playerX, c.playerY);
        EXPECT_FLOAT_EQ(enemy.Aim(), c.aim);
    }
}

TEST_F(EnemyMotionTest, ALayeredVolleyAddsALayerAndSpeedPerPatternRow) {
    Enter();
    StillEnemy enemy(&Play(), 100, 100, 1);
    const struct {
        int row;
        // Row n gives n + 1 layers, the first at 150 + 20n and each later one 40 slower: row 3
        // starts at 210 and ends at 90.
        std::vector<int> speeds;
    } cases[] = {{0, {150}}, {1, {170, 130}}, {3, {210, 170, 130, 90}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row);
        enemy.patternRow = c.row;
        std::vector<int> speeds;
        enemy.Layers(20, 150, 40, [&](int layerSpeed) { speeds.push_back(layerSpeed); });
        EXPECT_EQ(speeds, c.speeds);
        EXPECT_EQ(enemy.LayerSpeed(20, 150, 40, 1), 20 * c.row + 110);
    }
}

}  // namespace
}  // namespace combattest
