// The ship's movement through the real player step: speeds, the diagonal
// factor, slow movement, banking and the play-field clamps.
#include <cmath>

#include "platform/KeyCodes.h"
#include "player/PlayerScene.h"

namespace {
// Holds direction keys for single frames of 20 ms and compares the ship's new position with its
// speed times the frame time. The parameterised test runs one chain of moves for each ship, every
// step starting where the last one ended. The other tests use ship 0 to check the limits of the
// field and the loss of control after a hit.
constexpr float kDiagonal = 0.70682518f;

struct ShipSpeed {
    int ship;
    int speed;
};
constexpr ShipSpeed kSpeeds[] = {{0, 260}, {1, 240}, {2, 220}, {3, 220}};

class Movement : public PlayerScene, public ::testing::WithParamInterface<ShipSpeed> {};
}  // namespace

TEST_P(Movement, StraightDiagonalAndSlowSteps) {
    Enter(GetParam().ship);
    // Speeds are in pixels per second, so 260 gives 5.2 pixels a frame.
    const float step = static_cast<float>(GetParam().speed) * kFrameDelta;
    CJiki& ship = Ship();
    ASSERT_EQ(ship.speed, GetParam().speed);
    ASSERT_FLOAT_EQ(ship.x, 190.0f);
    ASSERT_FLOAT_EQ(ship.y, 340.0f);

    Frame({key::Right});
    EXPECT_NEAR(ship.x, 190.0f + step, 1e-3f);
    EXPECT_FLOAT_EQ(ship.y, 340.0f);
    EXPECT_EQ(ship.bankColumn, CJiki::BankRight);

    float x = ship.x;
    float y = ship.y;
    // On a diagonal each axis gets the step times the factor, about 3.68 pixels for ship 0, so the
    // total path stays close to 5.2 and not 7.35.
    Frame({key::Left, key::Up});
    EXPECT_NEAR(ship.x, x - step * kDiagonal, 1e-3f);
    EXPECT_NEAR(ship.y, y - step * kDiagonal, 1e-3f);
    EXPECT_EQ(ship.bankColumn, CJiki::BankLeft);

    x = ship.x;
    y = ship.y;
    // The slow divisor applies on top of the diagonal factor and halves both axes, to about 1.84
    // pixels for ship 0.
    Frame({key::Left, key::Down, key::LeftShift});
    EXPECT_NEAR(ship.x, x - step * kDiagonal / 2.0f, 1e-3f);
    EXPECT_NEAR(ship.y, y + step * kDiagonal / 2.0f, 1e-3f);
    EXPECT_EQ(ship.speedDivisor, 2);

    // Left and right cancel, and the bank shows right.
    x = ship.x;
    Frame({key::Left, key::Right});
    EXPECT_NEAR(ship.x, x, 1e-4f);
    EXPECT_EQ(ship.bankColumn, CJiki::BankRight);

    // Without a direction key the bank returns to straight in a single frame.
    Frame();
    EXPECT_EQ(ship.bankColumn, CJiki::BankStraight);
}

INSTANTIATE_TEST_SUITE_P(EveryShip, Movement, ::testing::ValuesIn(kSpeeds));

TEST_F(PlayerScene, TheShipStopsAtEachEdgeOfThePlayField) {
    Enter(0);
    // A negative coordinate means that this edge says nothing about that axis, and its check is
    // skipped.
    struct Edge {
        int key;
        float x;
        float y;
    };
    // The top-left ranges over 45..339 and 46..371 with a 64-pixel cell.
    const Edge edges[] = {{key::Left, 45.0f, -1.0f},
                          {key::Right, 339.0f, -1.0f},
                          {key::Up, -1.0f, 46.0f},
                          {key::Down, -1.0f, 371.0f}};
    for (const Edge& edge : edges) {
        // Three seconds at 260 pixels a second would cover 780 pixels, far more than the field, so
        // the ship reaches the edge from wherever the previous one left it.
        Frames(150, {edge.key});
        if (edge.x >= 0.0f) {
            EXPECT_FLOAT_EQ(Ship().x, edge.x) << edge.key;
        }
        if (edge.y >= 0.0f) {
            EXPECT_FLOAT_EQ(Ship().y, edge.y) << edge.key;
        }
    }
}

TEST_F(PlayerScene, AHitShipCannotMoveUntilItsBlinkRegainsControl) {
    Enter(0);
    Play().bombs = 0;
    Ship().Hit();
    // Three frames are still inside ship 0's death-bomb window of four, so the life is not yet
    // lost and the ship has not been put back at its start; it stands still because control is
    // gone.
    Frames(3, {key::Left});
    EXPECT_FLOAT_EQ(Ship().x, 190.0f);
    EXPECT_FALSE(Ship().controllable);
}
