// The stage backgrounds as drawn: the perspective floor and its seam moving
// toward the player, mirrored tiles, stage 5's scrolling strips, the dimming
// around a bomb and the spell-card background.
#include <gtest/gtest.h>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "effect/CEffect.h"
#include "platform/FileBuilders.h"
#include "platform/Headless.h"
#include "play/background/BackgroundState.h"
#include "player/CJiki.h"
#include "stage/StageScene.h"

namespace stagetest {
namespace {
constexpr std::uint32_t kNearColour = 0xC03020;
constexpr std::uint32_t kFarColour = 0x2040C0;
constexpr std::uint32_t kOtherColour = 0xE0E040;
constexpr std::uint32_t kBaseColour = 0x606060;
constexpr int kColumn = 200;

class BackgroundDrawing : public StageScene {
  protected:
    BackgroundDrawing() : StageScene(true) {}

    // Top half `top`, bottom half `bottom`.
    void WriteHalves(const std::string& name, int width, int height, std::uint32_t top,
                     std::uint32_t bottom) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), bottom);
        std::fill(pixels.begin(), pixels.begin() + width * height / 2, top);
        folder.Write("BITMAP/" + name, BmpFile(width, height, pixels));
    }

    // Enters with every update but the drawing held still.
    void EnterStill(int mode, int stage) {
        Enter(mode, stage);
        Play().frozen = true;
        Play().backEffects.Clear();
    }

    std::uint32_t Pixel(int x, int y) { return headless::PresentedPixel(x, y); }

    // First row from the top of `column` showing `colour`; -1 when none.
    int FirstRowOf(std::uint32_t colour, int column = kColumn) {
        for (int y = 0; y < 480; ++y) {
            if (Pixel(column, y) == colour) {
                return y;
            }
        }
        return -1;
    }
};
}  // namespace

TEST_F(BackgroundDrawing, TheFarTileLiesAboveTheNearOneAndTheSeamComesDownAsTheFloorScrolls) {
    WritePicture("stage/stage2_1b.bmp", 16, 16, kNearColour);
    WritePicture("stage/stage2_2b.bmp", 16, 16, kFarColour);
    EnterStill(CShooting::ModeFirst, 2);
    int previousSeam = -1;
    for (float scroll : {0.0f, 128.0f, 256.0f, 384.0f, 500.0f}) {
        Play().background->scrollA = scroll;
        Frames(1);
        const int seam = FirstRowOf(kNearColour);
        ASSERT_GT(seam, 0) << "scroll " << scroll;
        EXPECT_EQ(Pixel(kColumn, seam - 1), kFarColour) << "scroll " << scroll;
        EXPECT_EQ(Pixel(kColumn, seam + 20), kNearColour) << "scroll " << scroll;
        EXPECT_GT(seam, previousSeam) << "scroll " << scroll;
        previousSeam = seam;
    }
    // The floor leans back: its far end is narrower than its near end.
    Play().background->scrollA = 256.0f;
    Frames(1);
    auto leftEdge = [this](int row) {
        for (int x = 0; x < 640; ++x) {
            if (Pixel(x, row) != 0) {
                return x;
            }
        }
        return 640;
    };
    EXPECT_GT(leftEdge(5), leftEdge(400));
}

TEST_F(BackgroundDrawing, AMirroredTileShowsItsPictureUpsideDown) {
    WriteHalves("stage/stage3-1b.bmp", 16, 16, kFarColour, kOtherColour);
    EnterStill(CShooting::ModeFirst, 3);
    Play().background->scrollA = 256.0f;
    Play().background->nearFlip = 0;
    Play().background->farFlip = 0;
    Frames(1);
    // Upright from the top: the far tile's two halves, then the near tile's top half at the seam.
    const int farLowerHalf = FirstRowOf(kOtherColour);
    ASSERT_GT(farLowerHalf, 0);
    int seam = farLowerHalf;
    while (seam < 479 && Pixel(kColumn, seam) != kFarColour) {
        ++seam;
    }
    ASSERT_LT(seam, 470);
    EXPECT_EQ(Pixel(kColumn, seam + 2), kFarColour);
    // Mirrored, the near tile starts with its picture's lower half.
    Play().background->nearFlip = 1;
    Frames(1);
    EXPECT_EQ(Pixel(kColumn, seam + 2), kOtherColour);
    EXPECT_EQ(Pixel(kColumn, farLowerHalf), kOtherColour);
}

TEST_F(BackgroundDrawing, Stage5DrawsItsBaseAndAStripThatScrollsDownInTwoPieces) {
    WritePicture("stage/stage5.bmp", 640, 480, kBaseColour);
    WriteHalves("stage/roadW.dds", 408, 480, kNearColour, kFarColour);
    EnterStill(CShooting::ModeFirst, 5);
    Play().background->scrollA = 100.0f;
    Frames(1);
    EXPECT_EQ(Pixel(10, 200), kBaseColour);
    EXPECT_EQ(Pixel(430, 200), kBaseColour);
    // Picture rows 380-480 on screen rows 0-100, then rows 0-380 from screen row 100 on.
    EXPECT_EQ(Pixel(30, 50), kFarColour);
    EXPECT_EQ(Pixel(30, 99), kFarColour);
    EXPECT_EQ(Pixel(30, 100), kNearColour);
    EXPECT_EQ(Pixel(30, 339), kNearColour);
    EXPECT_EQ(Pixel(30, 340), kFarColour);
    EXPECT_EQ(Pixel(30, 479), kFarColour);
}

TEST_F(BackgroundDrawing, ABombDimsTheBackgroundAndTheShipStaysBombingUntilItIsBrightAgain) {
    WritePicture("stage/stage5.bmp", 640, 480, 0xF0F0F0);
    EnterStill(CShooting::ModeFirst, 5);
    Frames(1);
    EXPECT_EQ(Pixel(kColumn, 300), 0xF0F0F0u);

    Play().background->dimState = BackgroundState::Darkening;
    int frames = 0;
    while (Play().background->dimState == BackgroundState::Darkening && frames < 100) {
        Frames(1);
        ++frames;
    }
    // 255 down by trunc(6.25) rounding down each frame: 7 a frame, held at 100.
    EXPECT_EQ(frames, 23);
    EXPECT_EQ(Play().background->dimState, BackgroundState::Dimmed);
    EXPECT_EQ(Play().background->alpha, 100);
    Frames(1);
    EXPECT_EQ(Play().background->alpha, 100);
    EXPECT_LT(Pixel(kColumn, 300) & 0xFF, 0x70u);

    CJiki& ship = *Play().player;
    ship.bombing = true;
    ship.poseRow = CJiki::PoseBombing;
    ship.speedDivisorOverride = 2;
    Play().background->dimState = BackgroundState::Brightening;
    frames = 0;
    while (Play().background->dimState == BackgroundState::Brightening && frames < 100) {
        EXPECT_TRUE(ship.bombing) << "frame " << frames;
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 26);
    EXPECT_EQ(Play().background->alpha, 255);
    EXPECT_FALSE(ship.bombing);
    EXPECT_EQ(ship.poseRow, CJiki::PoseIdle);
    EXPECT_EQ(ship.speedDivisorOverride, 0);
    EXPECT_EQ(Pixel(kColumn, 300), 0xF0F0F0u);
}

TEST_F(BackgroundDrawing, ASlowFrameDimsAndBrightensAtOnceWithoutLeavingTheAlphaRange) {
    EnterStill(CShooting::ModeFirst, 1);
    FrameInput slow;
    slow.deltaMs = 2000.0;
    Play().background->dimState = BackgroundState::Darkening;
    session.Step(slow);
    EXPECT_EQ(Play().background->dimState, BackgroundState::Dimmed);
    EXPECT_EQ(Play().background->alpha, 100);
    Play().background->dimState = BackgroundState::Brightening;
    session.Step(slow);
    EXPECT_EQ(Play().background->dimState, BackgroundState::Normal);
    EXPECT_EQ(Play().background->alpha, 255);
}

TEST_F(BackgroundDrawing, TheSpellCardBackgroundCrossFadesOverTheStageAndThenReplacesIt) {
    WritePicture("stage/ex1-2b.bmp", 16, 16, kNearColour);
    WritePicture("stage/stage9-2.bmp", 640, 240, kOtherColour);
    EnterStill(CShooting::ModeExtra1, 1);
    Play().background->scrollA = 256.0f;
    Frames(1);
    EXPECT_EQ(Pixel(kColumn, 100), kNearColour);
    EXPECT_EQ(Pixel(kColumn, 400), kNearColour);

    Play().StartSpellBackground();
    Play().background->spellAlpha = 128;
    Frames(1);
    // Half way: the spell picture over a stage background at the remaining alpha.
    const std::uint32_t mixed = Pixel(kColumn, 100);
    EXPECT_NE(mixed, kNearColour);
    EXPECT_NE(mixed, kOtherColour);
    EXPECT_GT(Pixel(kColumn, 400), 0u);

    Play().background->spellAlpha = 255;
    Frames(1);
    EXPECT_EQ(Pixel(kColumn, 100), kOtherColour);
    // Below the spell picture nothing: the stage background is no longer drawn.
    EXPECT_EQ(Pixel(kColumn, 400), 0u);
}

}  // namespace stagetest
