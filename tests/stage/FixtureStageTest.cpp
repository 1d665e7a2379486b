// The fixture stage (tests/fixtures/stage/testStage.txt, scrambled by the
// build) played as stage 1 from the start of a game: every line runs on the
// frame its waits and delays give, and its items land where it says.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "effect/CItemBase.h"
#include "effect/weather/CSnowEffect.h"
#include "stage/StageScene.h"

namespace stagetest {
namespace {
std::string ScrambledFixture() {
    std::ifstream file(std::string(ZENTARI_SCRAMBLED_FIXTURES) + "/testStage.dat",
                       std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

int WeatherOf(CShooting& play, float holdSeconds) {
    int count = 0;
    play.backEffects.ForEach([&count, holdSeconds](CEffect* effect) {
        const auto* flake = dynamic_cast<const CSnowEffect*>(effect);
        count += flake != nullptr && flake->holdSeconds == holdSeconds ? 1 : 0;
    });
    return count;
}

class FixtureStage : public StageScene {
  protected:
    void SetUp() override {
        const std::string fixture = ScrambledFixture();
        ASSERT_FALSE(fixture.empty()) << "the build did not scramble the fixture";
        folder.Write("TEXTDATA/CF_Stage1.dat", fixture);
        Enter(CShooting::ModeFirst, 1);
    }
};
}  // namespace

TEST_F(FixtureStage, EveryLineRunsOnItsFrameFromTheFirstFrameOfPlay) {
    ASSERT_EQ(Script().fileName, "CF_Stage1.dat");
    ASSERT_EQ(Script().LineCount(), 15);
    // Frame (counted from the first frame of play) on which each line runs.
    const int runFrame[] = {0, 1, 42, 74, 75, 91, 95, 119, 127, 128, 129, 130, 171, 172, 173};
    int sawLeaves = 0;
    for (int frame = 0, line = 0; frame <= 173; ++frame) {
        const CItemBase* lastItem = Play().items.Tail();
        Frames(1);
        while (line < 15 && runFrame[line] == frame) {
            ++line;
        }
        ASSERT_EQ(LinesRun(), line) << "frame " << frame;
        const CItemBase* placed = Play().items.Tail() != lastItem ? Play().items.Tail() : nullptr;
        if (frame == 91) {
            ASSERT_NE(placed, nullptr);
            EXPECT_EQ(placed->kind, CItemBase::KindScoreUp);
            EXPECT_EQ(placed->x, 200.0f);
            EXPECT_EQ(placed->y, 100.0f);
        } else if (frame == 95) {
            ASSERT_NE(placed, nullptr);
            EXPECT_EQ(placed->kind, CItemBase::KindLifeRecover);
            EXPECT_GE(placed->x, 1.0f);
            EXPECT_LE(placed->x, 307.0f);
            EXPECT_EQ(placed->y, 512.0f);
        } else if (frame == 119) {
            ASSERT_NE(placed, nullptr);
            EXPECT_EQ(placed->kind, CItemBase::KindPowUp);
            EXPECT_EQ(placed->x, 300.0f);
            EXPECT_EQ(placed->y, 200.0f);
        } else {
            EXPECT_EQ(placed, nullptr) << "frame " << frame;
        }
        if (frame < 171) {
            EXPECT_EQ(Play().bgPhase, 0);
            EXPECT_EQ(WeatherOf(Play(), CSnowEffect::kSnowHoldSeconds), 0) << "frame " << frame;
            sawLeaves = std::max(sawLeaves, WeatherOf(Play(), CSnowEffect::kLeafHoldSeconds));
        }
    }
    EXPECT_GT(sawLeaves, 0);
    EXPECT_EQ(Play().bgPhase, 1);
    EXPECT_EQ(Play().stageEnd, CShooting::StageCleared);
    EXPECT_EQ(Script().state, CShotText::Stopped);
    EXPECT_EQ(Script().cursor, nullptr);
}

}  // namespace stagetest
