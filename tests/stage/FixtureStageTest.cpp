// The fixture stage (tests/fixtures/stage/testStage.txt, scrambled by the
// build) played as stage 1 from the start of a game: every line runs on the
// frame its waits and delays give, and its items land where it says.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "effect/CItemBase.h"
#include "effect/weather/CSnowEffect.h"
#include "play/StageEndState.h"
#include "play/background/BackgroundState.h"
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

struct Placement {
    int frame;
    int kind;
    // x < 0: the default x, somewhere in 1..307.
    float x;
    float y;
};
constexpr Placement kPlacements[] = {
    {91, CItemBase::KindScoreUp, 200.0f, 100.0f},
    {95, CItemBase::KindLifeRecover, -1.0f, 512.0f},
    {119, CItemBase::KindPowUp, 300.0f, 200.0f},
};
// "Item 7 100 100": a kind with no item.
constexpr int kUnknownItemFrame = 172;

class FixtureStage : public StageScene {
  protected:
    void SetUp() override {
        const std::string fixture = ScrambledFixture();
        ASSERT_FALSE(fixture.empty()) << "the build did not scramble the fixture";
        folder.Write("TEXTDATA/CF_Stage1.dat", fixture);
        Enter(CShooting::ModeFirst, 1);
    }

    bool HasItemAt(const Placement& p) {
        bool found = false;
        Play().items.ForEach([&found, &p](CItemBase* item) {
            const bool atX = p.x < 0.0f ? item->x >= 1.0f && item->x <= 307.0f : item->x == p.x;
            found = found || (item->kind == p.kind && atX && item->y == p.y);
        });
        return found;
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
        Frames(1);
        while (line < 15 && runFrame[line] == frame) {
            ++line;
        }
        ASSERT_EQ(LinesRun(), line) << "frame " << frame;
        // An item placed this frame sits exactly where its line put it, and was not there before.
        for (const Placement& p : kPlacements) {
            if (frame == p.frame - 1 || frame == p.frame) {
                EXPECT_EQ(HasItemAt(p), frame == p.frame) << "frame " << frame;
            }
        }
        if (frame == kUnknownItemFrame) {
            Play().items.ForEach([](CItemBase* item) {
                EXPECT_FALSE(item->x == 100.0f && item->y == 100.0f) << "kind " << item->kind;
            });
        }
        if (frame < 171) {
            EXPECT_EQ(Play().background->phase, 0);
            EXPECT_EQ(WeatherOf(Play(), CSnowEffect::kSnowHoldSeconds), 0) << "frame " << frame;
            sawLeaves = std::max(sawLeaves, WeatherOf(Play(), CSnowEffect::kLeafHoldSeconds));
        }
    }
    EXPECT_GT(sawLeaves, 0);
    EXPECT_EQ(Play().background->phase, 1);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Cleared);
    EXPECT_EQ(Script().state, CShotText::Stopped);
    EXPECT_EQ(Script().cursor, nullptr);
}

}  // namespace stagetest
