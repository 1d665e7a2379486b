// The runner's stage probe: its test player takes no hit, and it tells when
// the boss of a stage arrived.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CGame.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "support/TempGameFolder.h"
#include "tools/runner/HeadlessSession.h"
#include "tools/runner/StageProbe.h"

namespace {
namespace fs = std::filesystem;

constexpr int kFramesToPlay = 80;
constexpr int kFramesAfter = 240;
constexpr double kFrameSeconds = 1.0 / 60.0;
// An indestructible enemy sitting on the ship's start point.
constexpr const char* kRammingStage = "Enemy 18 207 357\nWait 2\nBoss 1\n";

class StageProbeTest : public ::testing::TestWithParam<bool> {
  protected:
    StageProbeTest() : session(folder.Path()) {}

    void SetUp() override {
        const fs::path built = fs::path(ZENTARI_GAME_FOLDER) / "TEXTDATA";
        for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream contents;
            contents << file.rdbuf();
            folder.Write("TEXTDATA/" + entry.path().filename().string(), contents.str());
        }
        folder.WriteScrambled("TEXTDATA/CF_Stage1.dat", kRammingStage);
        ASSERT_TRUE(session.Boot());
        session.Game().RequestStartGame(CShooting::ModeFirst, 0);
    }

    // Plays with or without the test player; the lives left at the end.
    int Play(bool invincible) {
        for (int frame = 0; frame < kFramesToPlay + kFramesAfter; ++frame) {
            if (invincible) {
                StageProbe::HoldInvincible(session.Play());
            }
            EXPECT_TRUE(session.Step());
            probe.AfterFrame(session.Play(), frame);
            if (frame == kFramesToPlay) {
                startLives = session.Play().player->lives;
            }
        }
        return session.Play().player->lives;
    }

    TempGameFolder folder;
    HeadlessSession session;
    StageProbe probe;
    int startLives = 0;
};

TEST_P(StageProbeTest, OnlyTheTestPlayerSurvivesTheRamAndTheBossIsTimed) {
    const bool invincible = GetParam();
    const int lives = Play(invincible);
    if (invincible) {
        EXPECT_EQ(lives, startLives);
    } else {
        EXPECT_LT(lives, startLives);
    }
    ASSERT_TRUE(probe.BossArrived());
    const std::string report = probe.Describe(kFrameSeconds);
    // Two seconds of waiting and a line per frame before the boss.
    EXPECT_NE(report.find("stage: boss after 2.0 s of play"), std::string::npos) << report;
    EXPECT_NE(report.find("stage: peak enemy bullets"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, StageProbeTest, ::testing::Bool());

}  // namespace
