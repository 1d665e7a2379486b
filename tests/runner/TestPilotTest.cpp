// The runner's test pilot on small hand-made fields: a bullet on the ship's
// line, a wall with one gap, warnings of what is about to hurt, a ring with no
// way out. Each case also plays the
// same field with the ship left alone, so a pass shows the pilot's doing.
#include <cmath>
#include <functional>

#include "combat/CombatScene.h"
#include "play/Angles.h"
#include "tools/runner/TestPilot.h"

namespace combattest {
namespace {

constexpr float kShipCentreX = 224.0f;
// The lowest the ship's centre goes: nothing can be outrun downwards.
constexpr float kBottomCentreY =
    CJiki::kShipAreaBottom - static_cast<float>(CJiki::kCellSize - CJiki::kCentreOffset);
constexpr int kBulletSpeed = 150;
constexpr int kFrames = 90;

class TestPilotTest : public CombatScene {
  protected:
    // A ship in the open at the bottom of the field that any hit would count against.
    void EnterAtBottom() {
        ASSERT_NO_FATAL_FAILURE(Enter());
        CentreShipOn(kShipCentreX, kBottomCentreY);
        Ship().blinkStep = 0;
        Ship().deathState = CJiki::Alive;
        Play().bombs = 0;
    }

    void AddBullet(float x, float y, float angle) {
        Play().CreateEnemyShot(static_cast<int>(x), static_cast<int>(y), kBulletSpeed, angle, 0);
    }

    // Frames with the pilot flying (or the ship left alone), until a hit or `kFrames`;
    // whether the ship was hit. `watch` sees each decision.
    bool Fly(bool piloted, const std::function<void(const TestPilot::Decision&)>& watch = {}) {
        TestPilot pilot;
        for (int i = 0; i < kFrames; ++i) {
            FrameInput input;
            input.deltaMs = kFrameMs;
            if (piloted) {
                input = pilot.Step(Play(), kFrameMs);
                if (watch) {
                    watch(pilot.Last());
                }
            }
            session.Step(input);
            if (Ship().deathState != CJiki::Alive) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(TestPilotTest, ABulletOnTheShipsLineMakesItMoveOutOfTheLine) {
    struct Case {
        const char* name;
        float fromX;
        float fromY;
    };
    // Straight down the ship's column, and aimed across the field at it.
    const Case cases[] = {{"from above", kShipCentreX, 200.0f}, {"from the side", 90.0f, 260.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float angle = std::atan2(kBottomCentreY - c.fromY, kShipCentreX - c.fromX);
        for (bool piloted : {false, true}) {
            ASSERT_NO_FATAL_FAILURE(EnterAtBottom());
            AddBullet(c.fromX, c.fromY, angle);
            bool moved = false;
            const bool hit = Fly(piloted, [&moved](const TestPilot::Decision& decision) {
                moved = moved || decision.dx != 0 || decision.dy != 0;
            });
            EXPECT_EQ(hit, !piloted) << (piloted ? "flown" : "left alone");
            EXPECT_EQ(moved, piloted);
        }
    }
}

TEST_F(TestPilotTest, AWallWithOneGapIsPassedThroughTheGap) {
    // Bullets 8 px apart leave 2 px between them; the gap, 60 px to the right, leaves 34 px.
    constexpr float kGapX = kShipCentreX + 60.0f;
    for (bool piloted : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(EnterAtBottom());
        for (float x = 40.0f; x <= 410.0f; x += 8.0f) {
            if (std::fabs(x - kGapX) > 20.0f) {
                AddBullet(x, kBottomCentreY - 110.0f, angles::kDown);
            }
        }
        float crossingX = 0.0f;
        const bool hit = Fly(piloted, [&](const TestPilot::Decision&) {
            const CJikiShot* bullet = Play().enemyShots.Head();
            if (bullet != nullptr && std::fabs(bullet->y - kBottomCentreY) < 4.0f) {
                crossingX = static_cast<float>(Ship().CentreX());
            }
        });
        EXPECT_EQ(hit, !piloted) << (piloted ? "flown" : "left alone");
        if (piloted) {
            EXPECT_NEAR(crossingX, kGapX, 16.0f) << "the ship met the wall outside its gap";
        }
    }
}

TEST_F(TestPilotTest, AWarningOverTheShipIsLeftBeforeItHurtsAndNotBombed) {
    struct Case {
        const char* name;
        std::function<void(CShooting&)> place;
    };
    const int x = static_cast<int>(kShipCentreX);
    const int y = static_cast<int>(kBottomCentreY);
    const Case cases[] = {
        // The beam hangs from above the ship straight down its column and opens in 0.3 s.
        {"a charging laser",
         [x](CShooting& play) { play.CreateLaserTimed(x, 200, 0.3f, 1.0f, 300); }},
        // The ring shrinks on the ship for about 0.7 s; the blast then covers 35 px around.
        {"an exploding bullet's ring",
         [x, y](CShooting& play) { play.CreateExplosionShot(x, y, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool piloted : {false, true}) {
            ASSERT_NO_FATAL_FAILURE(EnterAtBottom());
            Play().bombs = 2;
            c.place(Play());
            bool bombed = false;
            const bool hit = Fly(piloted, [&bombed](const TestPilot::Decision& decision) {
                bombed = bombed || decision.bomb;
            });
            EXPECT_EQ(hit, !piloted) << (piloted ? "flown" : "left alone");
            EXPECT_FALSE(bombed);
        }
    }
}

TEST_F(TestPilotTest, WithNoSafeMoveLeftItBombsWhenItHasABomb) {
    for (int bombs : {0, 2}) {
        SCOPED_TRACE(testing::Message() << bombs << " bombs");
        ASSERT_NO_FATAL_FAILURE(EnterAtBottom());
        CentreShipOn(kShipCentreX, 250.0f);
        Play().bombs = bombs;
        // A closing ring, 10 px between bullets: no move gets out.
        constexpr int kRing = 40;
        constexpr float kRadius = 70.0f;
        for (int i = 0; i < kRing; ++i) {
            const float angle = angles::kFullTurn * static_cast<float>(i) / kRing;
            AddBullet(kShipCentreX + kRadius * std::cos(angle), 250.0f + kRadius * std::sin(angle),
                      angle + angles::kPi);
        }
        int bombFrame = -1;
        int frame = 0;
        const bool hit = Fly(true, [&](const TestPilot::Decision& decision) {
            if (decision.bomb && bombFrame < 0) {
                bombFrame = frame;
            }
            ++frame;
        });
        if (bombs == 0) {
            EXPECT_TRUE(hit);
            EXPECT_EQ(bombFrame, -1);
        } else {
            EXPECT_FALSE(hit);
            EXPECT_EQ(Play().bombs, bombs - 1);
            // Not at once: only once the ring is too close to slip.
            EXPECT_GT(bombFrame, 10);
        }
    }
}

}  // namespace
}  // namespace combattest
