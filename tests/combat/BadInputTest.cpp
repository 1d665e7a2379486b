// Floods and stalls: a burst of 100,000 bullets, and a frame of two seconds.
#include <cmath>

#include "combat/CombatScene.h"

namespace combattest {
namespace {

class BadInputTest : public CombatScene {
  protected:
    // The caller passes a function that turns one object into an {x, y} pair, so the same walk
    // serves bullets and enemies. One NaN or infinite coordinate anywhere makes the result false
    // for the whole list, and an empty list gives true.
    template <class T, class Position>
    bool AllFinite(ObjectList<T>& list, Position position) {
        bool finite = true;
        list.ForEach([&](T* object) {
            const auto [px, py] = position(*object);
            finite = finite && std::isfinite(px) && std::isfinite(py);
        });
        return finite;
    }

    // One bullet of every formula kind, near the ship so collisions run too.
    void FireEveryKind() {
        CShooting& p = Play();
        p.CreateEnemyShot(200, 200, 150, 0.5f, 0);
        p.CreateMiddleShot(200, 200, 150, 0.5f, 0);
        p.CreateSinShot(200, 200, 150, 0.5f, 0.0f, 0);
        p.CreateAccelShot(200, 200, 300, 0.5f, 400, 0);
        p.CreateSlowDownShot(200, 200, 300, 300, 0.5f, 10, 0);
        p.CreateStarShot(200, 200, 150, 0.5f, 0);
        p.CreateBigStarShot(200, 200, 150, 0.5f, 0);
        p.CreateStarCurveShot(200, 200, 150, 0.5f, 3, 1, 0);
        p.CreateBrakeShot(200, 200, 300, 0.5f, 0);
        p.CreateChipShot(200, 200, 150, 0.5f, 0);
        p.CreateChipAccelShot(200, 200, 100, 0.5f, 300, 300, 0);
        p.CreateRetargetShot(200, 200, 100, 0.5f, 300, 0.1f, 0);
        p.CreateFallShot(200, 200, 0);
        p.CreateBlueFallShot(200, 200, -200);
        p.CreateSplashFragment(200, 200, 150, 0.5f, 300);
        p.CreateSpiralRing(200, 200, 10, 40, 0.0f, 2.0f, 2, 0);
        p.CreateLaserSpear(200, 200, 0.5f);
        p.CreateHitObject(200, 200);
        p.CreateMoveHitObject(200, 200, 150, 0.5f);
    }
};

TEST_F(BadInputTest, AStalledFrameMakesMotionJumpButNeverNaN) {
    Enter();
    AddEnemy(150, 150, 1000);
    // Rounds two and three fire into a field that may still hold bullets from the earlier stall,
    // so old and new ones are stepped together.
    for (int i = 0; i < 3; ++i) {
        FireEveryKind();
        // 2000 ms is a hundred times the usual 20 ms frame. The normal frame after it updates
        // whatever state the jump left behind.
        Frames(1, 2000.0);
        Frames(1);
    }
    EXPECT_TRUE(AllFinite(Play().enemyShots, [](const CJikiShot& s) {
        return std::pair{s.x, s.y};
    }));
    EXPECT_TRUE(AllFinite(Play().enemies, [](const CEnemy& e) { return std::pair{e.x, e.y}; }));
    EXPECT_TRUE(std::isfinite(Ship().x) && std::isfinite(Ship().y));
}

TEST_F(BadInputTest, ABurstOfAHundredThousandBulletsIsMovedAndClearedWithoutLoss) {
    Enter();
    constexpr int kBurst = 100000;
    for (int i = 0; i < kBurst; ++i) {
        // The remainders spread the burst: bullet 250 gets speed 200 + 50 = 250, direction 0.25
        // and a last argument of 2. Speeds therefore stay within 200 to 399.
        Play().CreateEnemyShot(224, 200, 200 + i % 200, static_cast<float>(i) * 0.001f, i % 8);
    }
    ASSERT_EQ(Play().enemyShots.Count(), kBurst);
    Frames(1);
    // In one 20 ms frame the fastest bullet moves 399 * 0.02, just under 8 px, so most must still
    // be there. The check is a range, not an exact count, which leaves room for a few early
    // removals.
    EXPECT_LE(Play().enemyShots.Count(), kBurst);
    EXPECT_GT(Play().enemyShots.Count(), kBurst / 2);
    // At 200 px/s or more every bullet leaves its removal box within two seconds.
    Frames(100);
    // Even the slowest bullets cover 200 * 2 = 400 px in these hundred frames. Head and tail are
    // checked besides the count, because a removal that unhooked only one end would leave a stale
    // pointer.
    EXPECT_EQ(Play().enemyShots.Count(), 0);
    EXPECT_EQ(Play().enemyShots.Head(), nullptr);
    EXPECT_EQ(Play().enemyShots.Tail(), nullptr);
}

}  // namespace
}  // namespace combattest
