// The score panel read back from the draw calls of one HUD drawing (the kept
// panel from its pixels), and the pause window driven by the real keys during play.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CGame.h"
#include "enemy/CEnemy.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "play/hud/HudNumber.h"
#include "play/hud/HudState.h"
#include "player/CJiki.h"
#include "save/Records.h"
#include "stage/StageScene.h"

namespace {
// The value column. Digits, life and bomb icons and the full-power word all start at this x, to
// the right of the labels at x 390.
constexpr int kValueX = 470;
constexpr int kScoreY = 88;
constexpr int kStageY = 37;
constexpr int kLivesY = 128;
constexpr int kBombsY = 148;
constexpr int kPowerY = 175;

// One logged DrawImageRect call, its fields in the order of the log line: the place on screen,
// then the cell's corner in its sheet, then the size of both.
struct Rect {
    int x, y, sx, sy, w, h;
};

// Draws the HUD once with the call log on and keeps its cell draws in drawing order, which
// DigitsAt needs to rebuild a number from left to right.
std::vector<Rect> RectsOfHud(CShooting& play) {
    headless::SetCallLogEnabled(true);
    // Emptied first, so that nothing logged before this drawing is taken for part of it.
    headless::TakeCallLog();
    play.DrawHud();
    std::vector<Rect> rects;
    for (const std::string& line : headless::TakeCallLog()) {
        Rect r{};
        // Only lines that give all six numbers count. The space in the format also matches
        // nothing, so a DrawImageRectRotated line gets past the name but then fails at its first
        // number. The image and flags at the end of the line are ignored.
        if (std::sscanf(line.c_str(), "DrawImageRect %d %d %d %d %d %d", &r.x, &r.y, &r.sx, &r.sy,
                        &r.w, &r.h) == 6) {
            rects.push_back(r);
        }
    }
    headless::SetCallLogEnabled(false);
    return rects;
}

// The digits drawn on the value row at `y`, read back from their cells.
std::string DigitsAt(const std::vector<Rect>& rects, int y) {
    std::string digits;
    for (const Rect& r : rects) {
        // Size tells a digit from the other draws on its row: digit cells are 17 by 20, while the
        // full-power word is 70 wide and is passed over.
        if (r.y == y && r.x >= kValueX && r.w == 17 && r.h == 20) {
            // Digits stand 15 px apart with no gaps, so the third must be at 470 + 30 = 500.
            EXPECT_EQ(r.x, kValueX + 15 * static_cast<int>(digits.size()));
            // Digit cells lie 20 px apart in their sheet: a cell at sx 140 is a 7.
            digits += static_cast<char>('0' + r.sx / 20);
        }
    }
    return digits;
}

// The x of each 18 by 16 icon on the row at `y`, in drawing order; empty when the row has none.
std::vector<int> IconsAt(const std::vector<Rect>& rects, int y) {
    std::vector<int> xs;
    for (const Rect& r : rects) {
        if (r.y == y && r.w == 18 && r.h == 16) {
            xs.push_back(r.x);
        }
    }
    return xs;
}

// A boss that does nothing by itself, so its life and bar change only where a test sets them.
class TestBoss : public CEnemy {
  public:
    explicit TestBoss(CShooting* scene) : CEnemy(scene, -1, 64, 64, 150, 60, {}, 15, 0, 0) {}
    void Update(float) override {}
};
}  // namespace

namespace stagetest {

class Hud : public StageScene {
  protected:
    void SetUp() override {
        // Written before Enter, so that the script is in the folder when play begins.
        WriteScript("CF_Stage1.dat", "Wait 1\nWarp\nWait 50\nEnd\n");
        Enter();
    }
    // Runs one frame with just this key held. Holding lasts for that frame only, so a Release
    // between two presses makes the second a new one.
    void Press(int scanCode) {
        FrameInput input;
        input.deltaMs = kFrameMs;
        input.keysHeld.push_back(scanCode);
        session.Step(input);
    }
    void Release() { Frames(1); }
};

// The same, drawing pixels, for what only the picture shows.
class HudPixels : public StageScene {
  protected:
    HudPixels() : StageScene(true) {
        // The real pictures are needed here, since the test compares pixels. Linked in the
        // constructor, before SetUp enters play.
        folder.LinkFolder("BITMAP", std::string(ZENTARI_GAME_FOLDER) + "/BITMAP");
    }
    void SetUp() override {
        WriteScript("CF_Stage1.dat", "Wait 1\nWarp\nWait 50\nEnd\n");
        Enter();
    }
};

TEST(HudNumber, ScoresHaveTenDigitsAndEverythingElseNone) {
    using hud::NumberStyle;
    EXPECT_EQ(hud::FormatNumber(1234, NumberStyle::TenDigits), "0000001234");
    // The largest int has exactly ten digits, so the fixed width can hold every score that is not
    // negative.
    EXPECT_EQ(hud::FormatNumber(2147483647, NumberStyle::TenDigits), "2147483647");
    EXPECT_EQ(hud::FormatNumber(0, NumberStyle::Plain), "0");
    EXPECT_EQ(hud::FormatNumber(127, NumberStyle::Plain), "127");
}

TEST_F(Hud, ThePanelRowsShowTheirNumbersInTheirFormats) {
    // Every row gets a different number, so a value drawn on the wrong row is noticed. Power 127
    // is the highest still shown as digits.
    Play().score = 1234;
    Play().stage = 3;
    Play().records->scoreTable[CShooting::ModeFirst][0].score = 98765;
    Play().pointItems = 40;
    Play().graze = 507;
    Play().player->power = 127;
    const std::vector<Rect> rects = RectsOfHud(Play());
    EXPECT_EQ(DigitsAt(rects, kScoreY), "0000001234");
    EXPECT_EQ(DigitsAt(rects, kStageY), "3");
    EXPECT_EQ(DigitsAt(rects, 68), "0000098765");
    EXPECT_EQ(DigitsAt(rects, kPowerY), "127");
    EXPECT_EQ(DigitsAt(rects, 201), "40");
    EXPECT_EQ(DigitsAt(rects, 225), "507");
    // Every row's label, from its own cell of the label sheet.
    int labels = 0;
    for (const Rect& r : rects) {
        labels += r.x == 390 && r.w == 70 && r.h == 24 && r.sx == 0 ? 1 : 0;
    }
    // Stage, best score, score, lives, bombs, power, point items and graze.
    EXPECT_EQ(labels, 8);
}

TEST_F(Hud, FullPowerShowsItsWordInsteadOfTheDigits) {
    // 128 is the first full power; 200 checks that values above it show the word too.
    for (int power : {128, 200}) {
        Play().player->power = power;
        const std::vector<Rect> rects = RectsOfHud(Play());
        EXPECT_EQ(DigitsAt(rects, kPowerY), "") << power;
        int words = 0;
        for (const Rect& r : rects) {
            words +=
                r.x == kValueX && r.y == kPowerY && r.sx == 0 && r.sy == 240 && r.w == 70 ? 1 : 0;
        }
        EXPECT_EQ(words, 1) << power;
    }
}

TEST_F(Hud, LifeIconsLeaveOutTheLifeInPlayAndBombIconsCountTheStock) {
    const struct {
        int lives, bombs;
        std::vector<int> lifeIcons, bombIcons;
    } cases[] = {{1, 0, {}, {}}, {3, 1, {470, 488}, {470}}, {0, 3, {}, {470, 488, 506}}};
    for (const auto& c : cases) {
        Play().player->lives = c.lives;
        Play().bombs = c.bombs;
        const std::vector<Rect> rects = RectsOfHud(Play());
        EXPECT_EQ(IconsAt(rects, kLivesY), c.lifeIcons) << c.lives;
        EXPECT_EQ(IconsAt(rects, kBombsY), c.bombIcons) << c.bombs;
    }
}

TEST_F(Hud, TheBossBarFillIsClampedToTheBossLife) {
    auto* boss = new TestBoss(&Play());
    Play().PlaceBoss(boss);
    boss->maxLife = 1000;
    // Finds the fill by its place on screen and its source row, and gives its width, or -1 when no
    // fill was drawn.
    const auto fillWidth = [this]() {
        for (const Rect& r : RectsOfHud(Play())) {
            if (r.x == 100 && r.y == 440 && r.sy == 7) {
                return r.w;
            }
        }
        return -1;
    };
    EXPECT_EQ(fillWidth(), -1) << "the bar shows only once the fight starts";
    boss->lifeBarShown = 1;
    // The widths follow 1 + 270 * life / maxLife with the life held between 0 and maxLife: 500 of
    // 1000 gives 1 + 135 = 136, -40 gives 1 and 5000 gives 271.
    const struct {
        int life, width;
    } cases[] = {{1000, 271}, {500, 136}, {0, 1}, {-40, 1}, {5000, 271}};
    for (const auto& c : cases) {
        boss->life = c.life;
        EXPECT_EQ(fillWidth(), c.width) << c.life;
    }
}

TEST_F(Hud, ThePanelLogoSlidesInOnceAtTheStartOfAGame) {
    EXPECT_EQ(Play().hud->logoState, HudState::LogoSliding);
    int frames = 0;
    // The limit turns a logo that never stops into a failed count instead of an endless loop.
    while (Play().hud->logoState == HudState::LogoSliding && frames < 100) {
        Frames(1);
        ++frames;
    }
    // One step per frame of more than 0.03 s, until the step passes 9.
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(Play().hud->logoState, HudState::LogoShown);
    // A new stage of the same game must not start the slide again.
    Play().StartNextStage();
    EXPECT_EQ(Play().hud->logoState, HudState::LogoShown);
}

// The frame, the labels and the standing logo are kept as one picture between frames, so
// it must be drawn again whenever the logo comes or goes.
TEST_F(HudPixels, TheKeptPanelShowsTheLogoOnlyWhileItStands) {
    // Draws one whole frame in the given logo state and samples every fifth pixel of the logo's
    // area. The screen is cleared first so that no earlier frame shows through.
    const auto logoArea = [this](int logoState) {
        Play().hud->logoState = logoState;
        ClearScreen();
        Play().DrawHud();
        PresentFrame();
        std::vector<std::uint32_t> pixels;
        for (int y = 250; y < 420; y += 5) {
            for (int x = 400; x < 630; x += 5) {
                pixels.push_back(headless::PresentedPixel(x, y));
            }
        }
        return pixels;
    };
    const std::vector<std::uint32_t> hidden = logoArea(HudState::LogoHidden);
    const std::vector<std::uint32_t> shown = logoArea(HudState::LogoShown);
    // Without this difference the two comparisons below would prove nothing.
    EXPECT_NE(shown, hidden);
    // Going back to each state catches a kept panel that was not drawn again: an old one would
    // still show the logo here, or lack it on the next line.
    EXPECT_EQ(logoArea(HudState::LogoHidden), hidden);
    EXPECT_EQ(logoArea(HudState::LogoShown), shown);
}

TEST_F(Hud, PauseOpensAndClosesInSixteenFramesAndIgnoresTheKeyMeanwhile) {
    Press(key::Escape);
    EXPECT_TRUE(Play().paused);
    EXPECT_EQ(Play().hud->pauseState, HudState::PauseOpening);
    // Pressed again half-way through the opening fade: nothing changes.
    for (int frame = 1; frame < 8; ++frame) {
        Release();
    }
    Press(key::Escape);
    EXPECT_EQ(Play().hud->pauseState, HudState::PauseOpening);
    // The ignored press was frame 8, so these are frames 9 to 15 and the Release after the check
    // is the sixteenth. A press that restarted the fade would leave it unfinished there.
    for (int frame = 9; frame < 16; ++frame) {
        Release();
    }
    EXPECT_EQ(Play().hud->pauseState, HudState::PauseOpening);
    Release();
    EXPECT_EQ(Play().hud->pauseState, HudState::PauseOpen);
    EXPECT_EQ(Play().hud->pauseAlpha, 255);

    Press(key::Escape);
    EXPECT_EQ(Play().hud->pauseState, HudState::PauseClosing);
    Release();
    Release();
    Press(key::Escape);
    EXPECT_EQ(Play().hud->pauseState, HudState::PauseClosing);
    EXPECT_TRUE(Play().paused);
    // Two releases, the ignored press and these twelve make fifteen frames. Play stays paused
    // until the sixteenth, when the window has fully closed.
    Frames(12);
    EXPECT_TRUE(Play().paused);
    Frames(1);
    EXPECT_FALSE(Play().paused);
    EXPECT_EQ(Play().hud->pauseState, HudState::PauseClosed);
}

TEST_F(Hud, PausingHoldsTheStageScriptsWaitWhereItStands) {
    // Frames of play (not paused at the frame's end) until the line after the wait runs.
    const auto playFramesToSecondLine = [this]() {
        int playFrames = 0;
        for (int frame = 0; LinesRun() < 2 && frame < 500; ++frame) {
            Frames(1);
            playFrames += Play().paused ? 0 : 1;
        }
        return playFrames;
    };
    Run("Wait 1\nWarp\n");
    const int unpaused = playFramesToSecondLine();
    // The wait must still be running after 11 frames, or the pause below would not fall inside it.
    ASSERT_GT(unpaused, 11);

    Run("Wait 1\nWarp\n");
    Frames(11);
    // Both the whole ticks and the time gathered towards the next one are compared, so a pause may
    // neither use up nor lose part of a tick.
    const int ticks = Script().waitTicks;
    const float timer = Script().waitTimer;
    Press(key::Escape);
    Frames(200);
    EXPECT_EQ(Script().waitTicks, ticks);
    EXPECT_FLOAT_EQ(Script().waitTimer, timer);
    EXPECT_EQ(LinesRun(), 1);
    Press(key::Escape);
    // Frames of the closing fade that end paused are not counted, so the 11 frames before the
    // pause and those after it must add up to the unbroken wait.
    EXPECT_EQ(11 + playFramesToSecondLine(), unpaused);
}

TEST_F(Hud, ThePauseKeyDoesNothingOnAStageEndScreen) {
    for (int end :
         {StageEndState::Cleared, StageEndState::GameOver, StageEndState::ContinueOffer}) {
        Play().stageEnd->state = end;
        Press(key::Escape);
        Release();
        EXPECT_FALSE(Play().paused) << end;
        EXPECT_EQ(Play().hud->pauseState, HudState::PauseClosed) << end;
    }
}

TEST_F(Hud, ThePauseMenuWrapsItsCursorAndItsSecondEntryLeavesForTheTitle) {
    Press(key::Escape);
    // The menu is tried only once the opening fade of sixteen frames is over.
    Frames(16);
    ASSERT_EQ(Play().hud->pauseState, HudState::PauseOpen);
    // With two entries, Up from the first wraps to the second, and Down from there wraps back.
    Press(key::Up);
    Release();
    EXPECT_EQ(Play().hud->pauseCursor, 1);
    Press(key::Down);
    Release();
    EXPECT_EQ(Play().hud->pauseCursor, 0);
    Release();
    Press(key::Down);
    Release();
    ASSERT_EQ(Play().hud->pauseCursor, 1);
    // Checked just before the key, so the switch can only come from choosing the entry.
    EXPECT_FALSE(session.Game().switching);
    Press(key::Z);
    EXPECT_TRUE(session.Game().switching);
    EXPECT_EQ(session.Game().toScene, CGame::SceneTitle);
}

}  // namespace stagetest
