// The hit and its death-bomb window, frame by frame through the player step.
#include "effect/CItemBase.h"
#include "enemy/CJikiShot.h"
#include "platform/KeyCodes.h"
#include "play/StageEndState.h"
#include "player/PlayerScene.h"
#include "player/PlayerState.h"

namespace {
// Hits the ship and taps the bomb key a chosen number of frames later, to pin down the last frame
// on which a bomb still saves the life. The table gives the window of each ship, and the
// parameterised tests tap on its last frame, one frame late, and again after earlier rescues have
// shortened it. The remaining tests use ship 0, whose window is four frames, so five frames after
// a hit settle the loss.
struct WindowCase {
    int ship;
    int window;
};
constexpr WindowCase kWindows[] = {{0, 4}, {1, 5}, {2, 4}, {3, 4}};

class DeathBombWindow : public PlayerScene, public ::testing::WithParamInterface<WindowCase> {
  protected:
    // Hits the ship, waits, and taps the bomb key on frame `tapFrame` after the hit.
    void HitAndTapOn(int tapFrame) {
        Ship().Hit();
        // The tap is itself a frame, so one fewer passes before it. For a window of 4, three empty
        // frames run and the key goes down in the fourth.
        Frames(tapFrame - 1);
        Frame({key::X});
    }
};
}  // namespace

TEST_P(DeathBombWindow, TheLastFrameOfTheWindowStillSaves) {
    Enter(GetParam().ship);
    Play().bombs = 3;
    const int lives = Ship().lives;
    HitAndTapOn(GetParam().window);
    EXPECT_EQ(Ship().lives, lives);
    EXPECT_EQ(Ship().deathState, CJiki::Alive);
    EXPECT_TRUE(Ship().controllable);
    EXPECT_EQ(Ship().alpha, 255);
    EXPECT_EQ(Ship().deathBombsUsed, 1);
    EXPECT_NE(Play().bomb, nullptr);
    EXPECT_TRUE(Ship().bombing);
    // The rescue pays one bomb from the normal stock, and the launch counts both for the stage and
    // for the game.
    EXPECT_EQ(Play().bombs, 2);
    EXPECT_EQ(Play().playerState->stageBombs, 1);
    EXPECT_EQ(Play().playerState->bombsUsed, 1);
}

TEST_P(DeathBombWindow, OneFrameLateTheLifeIsLost) {
    Enter(GetParam().ship);
    Play().bombs = 3;
    const int lives = Ship().lives;
    HitAndTapOn(GetParam().window + 1);
    EXPECT_EQ(Ship().lives, lives - 1);
    // The death is already settled in this frame: the ship counts as alive again and is back at
    // its start position, but it is still fully transparent.
    EXPECT_EQ(Ship().deathState, CJiki::Alive);
    EXPECT_EQ(Ship().alpha, 0);
    EXPECT_EQ(Play().bomb, nullptr);
    // A lost life gives two bombs back.
    EXPECT_EQ(Play().bombs, 5);
    EXPECT_EQ(Play().playerState->misses, 1);
    EXPECT_EQ(Play().playerState->stageMisses, 1);
    EXPECT_FLOAT_EQ(Ship().x, 190.0f);
    EXPECT_FLOAT_EQ(Ship().y, 340.0f);
}

TEST_P(DeathBombWindow, EachDeathBombShortensTheWindowUntilALifeIsLost) {
    Enter(GetParam().ship);
    // Enough stock for both rescues, so the third attempt fails on time and not for want of bombs.
    Play().bombs = 5;
    const int lives = Ship().lives;
    HitAndTapOn(GetParam().window);
    ASSERT_EQ(Ship().deathBombsUsed, 1);
    // Let the bomb end so that another can be launched.
    Frames(200);
    ASSERT_EQ(Play().bomb, nullptr);

    // One rescue has taken a frame off the window, so for ship 0 the tap now has to come on frame
    // 3 instead of 4.
    HitAndTapOn(GetParam().window - 1);
    EXPECT_EQ(Ship().lives, lives);
    EXPECT_EQ(Ship().deathBombsUsed, 2);
    // 200 frames are 4 s, long enough for the second bomb and its immunity to end before the next
    // hit.
    Frames(200);

    // The same delay that worked a moment ago is now too late, because the second rescue shortened
    // the window again.
    HitAndTapOn(GetParam().window - 1);
    EXPECT_EQ(Ship().lives, lives - 1);
    // Losing the life clears the count, which brings back the full window.
    EXPECT_EQ(Ship().deathBombsUsed, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryShip, DeathBombWindow, ::testing::ValuesIn(kWindows));

TEST_F(PlayerScene, WithNoBombsTheTapDoesNothingAndTheLifeIsLost) {
    Enter(0);
    Play().bombs = 0;
    const int lives = Ship().lives;
    Ship().Hit();
    Frame({key::X});
    // The refused tap neither saves the ship nor ends the window early; the hit is still waiting.
    EXPECT_EQ(Ship().deathState, CJiki::HitPending);
    EXPECT_EQ(Play().bomb, nullptr);
    Frames(4);
    EXPECT_EQ(Ship().lives, lives - 1);
    EXPECT_EQ(Play().bombs, 2);
}

TEST_F(PlayerScene, OnlyANewPressOfTheBombKeyDeathBombs) {
    Enter(0);
    // The key goes down while there is no stock, and stays held through the hit.
    Play().bombs = 0;
    Frame({key::X});
    // The stock is refilled without a frame in between, so the game never sees the key released. A
    // held key does launch ordinary bombs, but a death bomb needs a fresh press.
    Play().bombs = 3;
    const int lives = Ship().lives;
    Ship().Hit();
    Frames(5, {key::X});
    EXPECT_EQ(Ship().lives, lives - 1);
    EXPECT_EQ(Play().playerState->bombsUsed, 0);
}

TEST_F(PlayerScene, TheHudMarkerBlocksTheDeathBomb) {
    Enter(0);
    Play().bombs = 3;
    // The marker refuses the bomb although three are in stock, so the tap on the first frame is
    // wasted.
    Play().hudMarker = true;
    const int lives = Ship().lives;
    Ship().Hit();
    Frame({key::X});
    Frames(4);
    EXPECT_EQ(Ship().lives, lives - 1);
    EXPECT_EQ(Play().playerState->bombsUsed, 0);
}

TEST_F(PlayerScene, LosingALifeCostsPowerAndDropsItemsButTheLastLifeOnlyExplodes) {
    Enter(0);
    Play().bombs = 0;
    Ship().lives = 2;
    Ship().AddPower(20);
    Ship().Hit();
    Frames(5);
    EXPECT_EQ(Ship().lives, 1);
    // Twenty points less the sixteen that a lost life costs.
    EXPECT_EQ(Ship().power, 4);
    // Five small power items and one large.
    EXPECT_EQ(Play().items.Count(), 6);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Playing);

    // Emptied so that the count after the second death shows only what that death dropped.
    Play().items.Clear();
    Frames(200);
    Ship().Hit();
    Frames(5);
    EXPECT_EQ(Ship().lives, 0);
    EXPECT_EQ(Play().items.Count(), 0);
    // Still 1: the death that takes the last life is not added to the misses.
    EXPECT_EQ(Play().playerState->misses, 1);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::ContinueOffer);
}
