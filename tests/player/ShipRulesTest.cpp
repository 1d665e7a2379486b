// The rules that set the ships apart beyond their numbers, and the blink
// that follows a lost life.
#include "effect/CItemBase.h"
#include "platform/KeyCodes.h"
#include "player/PlayerScene.h"
#include "player/PlayerState.h"

namespace {
// Counts the items in a given state to see when a ship's own rules act on them, and follows the
// ship through the frames after a lost life. The gathering test breaks one condition after another
// and expects no item to home in until all of them hold. The other tests check the bomb limit and
// measure in frames when control returns and when the blink ends.
int ItemsInState(CShooting& play, int state) {
    int found = 0;
    play.items.ForEach([&](CItemBase* item) { found += item->state == state ? 1 : 0; });
    return found;
}
}  // namespace

TEST_F(PlayerScene, TheThirdShipGathersItemsOnlyStandingStillQuietAndFast) {
    Enter(2);
    Play().CreatePowUp(100, 100);
    Play().CreateScoreUp(300, 120);
    // Still shooting: the trailing volleys hold the gathering back.
    Frame({key::Z, key::LeftShift});
    // With no key down the ship is still and fast, so only the remaining volleys can be holding
    // the items back.
    Frames(3);
    EXPECT_GT(Play().playerState->shotFrames, 0);
    EXPECT_EQ(ItemsInState(Play(), CItemBase::HomingWhileControllable), 0);
    // 60 frames, 1.2 s, let the volleys run out; slow movement is now the only obstacle.
    Frames(60, {key::LeftShift});
    EXPECT_EQ(Play().playerState->shotFrames, 0);
    EXPECT_EQ(ItemsInState(Play(), CItemBase::HomingWhileControllable), 0);
    // The ship is quiet and fast in this frame, but moving.
    Frame({key::Left});
    EXPECT_EQ(ItemsInState(Play(), CItemBase::HomingWhileControllable), 0);
    // The first frame that meets every condition, and both items turn at once.
    Frame();
    EXPECT_EQ(ItemsInState(Play(), CItemBase::HomingWhileControllable), 2);
}

TEST_F(PlayerScene, OtherShipsLeaveItemsFalling) {
    Enter(1);
    Play().CreatePowUp(100, 100);
    Frames(5);
    EXPECT_EQ(ItemsInState(Play(), CItemBase::HomingWhileControllable), 0);
}

TEST_F(PlayerScene, TheFourthShipHoldsSixBombsAndTheOthersFive) {
    Enter(3);
    EXPECT_EQ(Ship().maxBombs, 6);
    // The lost life gives two bombs back, which would make seven; the ship's limit cuts that to
    // six.
    Play().bombs = 5;
    Ship().Hit();
    Frames(6);
    EXPECT_EQ(Play().bombs, 6);
}

TEST_F(PlayerScene, AfterALostLifeTheShipBlinksBackIntoControl) {
    Enter(0);
    Play().bombs = 0;
    Ship().Hit();
    Frames(5);
    ASSERT_EQ(Ship().lives, 2);
    int regained = -1;
    int ended = -1;
    bool dimSeen = false;
    // Runs until the blink has ended, at most 5 s. The first frame of each event is kept, with -1
    // meaning not seen yet.
    for (int frame = 1; frame <= 250 && ended < 0; ++frame) {
        Frame();
        if (regained < 0 && Ship().controllable) {
            regained = frame;
        }
        // The dim alpha counts only once control is back; before that the ship has to stay fully
        // transparent.
        dimSeen = dimSeen || (regained >= 0 && Ship().alpha == 150);
        EXPECT_TRUE(Ship().Invulnerable() || Ship().blinkStep == 0);
        if (Ship().blinkStep == 0) {
            ended = frame;
        }
        if (regained < 0) {
            EXPECT_EQ(Ship().alpha, 0) << frame;
        }
    }
    // Control returns at the eighth 0.1-s step; the blink ends after the 33rd.
    EXPECT_GE(regained, 40);
    // A step of 0.1 s takes five frames of 20 ms, or six if rounding leaves a little time over.
    // Eight steps give 40 to 48 frames and 33 steps give 165 to 198, which are the limits here and
    // below.
    EXPECT_LE(regained, 48);
    EXPECT_GE(ended, 165);
    EXPECT_LE(ended, 198);
    EXPECT_TRUE(dimSeen);
    EXPECT_EQ(Ship().alpha, 255);
}
