// A boss met on the way: a "Boss" line with more lines after it. It fights at
// once without taking the stage's dialogue, and its fall runs the rest of the
// script instead of clearing the stage.
#include <gtest/gtest.h>

#include "boss/BossScene.h"
#include "platform/FileBuilders.h"
#include "play/StageEndState.h"
#include "play/stage/CShotText.h"
#include "script/CText.h"
#include "services/AudioState.h"

namespace bosstest {
namespace {
constexpr const char* kDialogue =
    "TextDisp\nSo you came.\n.\nReadDiscon\nTextDisp\nAfter.\n.\nEnd\n";

using MidStageBoss = BossScene;

TEST_F(MidStageBoss, FightsWithoutTheStageDialogueAndItsFallRunsTheRestOfTheScript) {
    Enter(CShooting::ModeFirst, "Boss 1\nItem 5 10 10\nBoss 1\n", kDialogue);
    FramesUntil([this] { return Boss() != nullptr && !Boss()->invincible; }, 200);
    CBoss* first = Boss();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Play().midStageBoss);
    EXPECT_EQ(Play().talking, 0) << "the dialogue is kept for the boss at the end";
    EXPECT_EQ(first->lifeBarShown, 1);
    EXPECT_FALSE(Play().audio->bossMusicStarted) << "the stage's own music plays on";
    MakePlayerImmune();
    ShootBoss(1000000);
    FramesUntil([this] { return Play().boss == nullptr && !Play().bossExploding; }, 400);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Playing) << "the stage goes on";
    FramesUntil([this] { return !Play().items.Empty(); }, 100);
    EXPECT_FALSE(Play().items.Empty()) << "the line after the boss ran";

    // The last boss of the script is the stage's: it talks and its fall clears the stage.
    FramesUntil([this] { return Play().talking != 0; }, 400);
    EXPECT_EQ(Play().talking, 1);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_FALSE(Play().midStageBoss);
    ASSERT_TRUE(TalkThrough());
    MakePlayerImmune();
    ShootBoss(1000000);
    FramesUntil([this] { return Play().stageEnd->state == StageEndState::Cleared; }, 400);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Cleared);
}

TEST_F(MidStageBoss, ABossLeftByTheStageEndIsNoLongerMidStage) {
    Enter(CShooting::ModeFirst, "Boss 1\nWait 1000000\n");
    FramesUntil([this] { return Boss() != nullptr; }, 10);
    ASSERT_TRUE(Play().midStageBoss);
    Play().DeleteBoss();
    EXPECT_FALSE(Play().midStageBoss);
}

// The life bar and the cut-in name the boss that is there, not the stage's own.
TEST_F(MidStageBoss, ShowsItsOwnNameAndPortraitAndTheStageBossKeepsTheStages) {
    WriteBulletImages();
    const std::string picture = BmpFile(1, 1, {0xFFFFFF});
    folder.Write("BITMAP/system/name8.dds", picture);
    folder.Write("BITMAP/face/cutin6.dds", picture);
    Enter(CShooting::ModeExtra1, "Boss 7\nWait 10\nBoss 8\n");
    FramesUntil([this] { return Boss() != nullptr; }, 10);
    ASSERT_TRUE(Play().midStageBoss);
    ASSERT_GE(Play().bossName, 0);
    ASSERT_GE(Play().stagePortrait, 0);
    const int ownName = Play().BossNameImage();
    const int ownPortrait = Play().BossPortraitImage();
    EXPECT_GE(ownName, 0);
    EXPECT_GE(ownPortrait, 0);
    EXPECT_NE(ownName, Play().bossName);
    EXPECT_NE(ownPortrait, Play().stagePortrait);
    EXPECT_NE(ownName, ownPortrait);

    FramesUntil([this] { return !Boss()->invincible; }, 200);
    MakePlayerImmune();
    ShootBoss(1000000);
    FramesUntil([this] { return Play().boss == nullptr && !Play().bossExploding; }, 400);
    FramesUntil([this] { return Play().boss != nullptr; }, 3000);
    ASSERT_NE(Play().boss, nullptr);
    EXPECT_FALSE(Play().midStageBoss);
    EXPECT_EQ(Play().BossNameImage(), Play().bossName);
    EXPECT_EQ(Play().BossPortraitImage(), Play().stagePortrait);
}

}  // namespace
}  // namespace bosstest
