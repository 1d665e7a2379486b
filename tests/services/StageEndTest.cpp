// The end of a stage and of a game through the real play scene: the bonuses,
// the results timeline, the continue screen, game over and where each leads.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/CGame.h"
#include "effect/CItemBase.h"
#include "enemy/CJikiShot.h"
#include "platform/KeyCodes.h"
#include "play/StageEndState.h"
#include "play/stage/CShotText.h"
#include "player/CJiki.h"
#include "player/PlayerState.h"
#include "script/CText.h"
#include "support/PlaySceneTest.h"

namespace {
// Frames the cleared results run before the wipe, which is also the step number the last of them
// reaches.
constexpr int kLeadInSteps = 34;

// Its Move does nothing, so the bullet cannot leave the list by flying off the screen; once it is
// gone, something must have removed it.
class StillBullet : public CJikiShot {
  public:
    StillBullet(CShooting* scene, int atX, int atY)
        : CJikiShot(scene, -1, 8, 8, atX, atY, HitRect{-2, -2, 2, 2}) {}
    void Move(float) override {}
};

class StageEnd : public PlaySceneTest {
  protected:
    // Stages 2 to kLastStage all get the quiet script, so a test can begin at a late stage or run
    // on into the next one. The files have to be in the folder before EnterPlay starts the scene.
    void Enter(int mode = CShooting::ModeFirst, int stage = 1) {
        WriteOpeningStages();
        for (int n = 2; n <= CShooting::kLastStage; ++n) {
            folder.WriteScrambled("TEXTDATA/CF_Stage" + std::to_string(n) + ".dat", kQuietStage);
        }
        WriteStageDialogues();
        PlayStart start;
        start.mode = mode;
        start.stage = stage;
        start.until = PlayStart::FadeEnds;
        EnterPlay(start);
    }

    StageEndState& End() { return *Play().stageEnd; }
    CGame& Game() { return session.Game(); }

    // A key newly pressed for one frame, then let go long enough to be pressed afresh.
    void Press(int key) {
        // Three frames pass in all, which a test has to count in when it reads a step after a
        // press.
        Frame({key});
        Frames(2);
    }
    // Frames until the results or game-over screen waits for its key.
    void RunToPrompt() {
        // The limit of 600 frames keeps a screen that never prompts from hanging the run. A failed
        // ASSERT leaves only this helper, so the calling test still goes on to its next line.
        FramesUntil([this] { return End().prompt != StageEndState::NoPrompt; }, 600);
        ASSERT_NE(End().prompt, StageEndState::NoPrompt) << "the screen never asked for its key";
    }
    // Frames until a scene change has ended and `scene` shows.
    void RunToScene(int scene) {
        // The scene id alone is not enough: going from one stage to the next, it is ScenePlay
        // before and after. The switching flag makes the wait last, so the change must already
        // have begun when this is called.
        FramesUntil([this, scene] { return !Game().switching && Game().currentSceneId == scene; },
                    400);
        ASSERT_EQ(Game().currentSceneId, scene);
        ASSERT_FALSE(Game().switching);
    }
    void LoseLastLife() {
        // With one life left a single hit is enough. The count is awaited over up to 60 frames
        // instead of being read right after Hit.
        Ship().lives = 1;
        Ship().Hit();
        FramesUntil([this] { return Ship().lives == 0; }, 60);
        ASSERT_EQ(Ship().lives, 0);
    }
    // From a lost last life to the continue panel taking keys.
    void RunToContinuePanel() {
        LoseLastLife();
        // Needs a continue in hand; with none left the state is already GameOver here and the
        // helper stops.
        ASSERT_EQ(End().state, StageEndState::ContinueOffer);
        FramesUntil([this] { return End().step == 2; }, 100);
        ASSERT_EQ(End().step, 2);
    }
};

// The inputs are what the ship started with and what happened in the stage. The last two expected
// values are the sum of the six parts and that sum times stageItems, so a stage without point
// items pays 0 whatever the parts are.
struct StageBonusCase {
    const char* name;
    int mode;
    int stage;
    int startBombs;
    int startLives;
    int stageBombs;
    int stageMisses;
    int stageItems;
    // In the order mode, stage, bombs, misses, startBombs, startLives, sum, total. The last case
    // shows the steps: stage 3 gives 3 x 5000, one bomb leaves 10000 - 2000, two misses leave
    // 15000 - 2 x 5000, three start bombs give 3000 and three start lives 10000. With 10000 for
    // the mode the sum is 51000, and 3 items make it 153000.
    StageEndState::Bonus expected;
};

// clang-format off
const StageBonusCase kStageBonusCases[] = {
    {"no point items, no bonus", CShooting::ModeFirst, 1, 3, 3, 0, 0, 0,
     {10000, 5000, 10000, 15000, 3000, 10000, 53000, 0}},
    {"most start bombs and lives", CShooting::ModeFirst, 1, 3, 5, 0, 0, 2,
     {10000, 5000, 10000, 15000, 3000, 0, 43000, 86000}},
    {"fewest start bombs and lives", CShooting::ModeFirst, 1, 0, 1, 0, 0, 1,
     {10000, 5000, 10000, 15000, 12000, 20000, 72000, 72000}},
    {"bombs and misses never go below zero", CShooting::ModeSecond, 4, 2, 2, 6, 4, 10,
     {20000, 20000, 0, 0, 6000, 15000, 61000, 610000}},
    {"one death-bomb and two misses", CShooting::ModeFirst, 3, 3, 3, 1, 2, 3,
     {10000, 15000, 8000, 5000, 3000, 10000, 51000, 153000}},
};
// clang-format on

class StageBonusTable : public StageEnd, public ::testing::WithParamInterface<StageBonusCase> {};
}  // namespace

TEST_P(StageBonusTable, TheEndLinePaysTheStageBonusWithoutTheModeMultiplier) {
    const StageBonusCase& c = GetParam();
    Enter(c.mode, c.stage);
    Play().startBombs = c.startBombs;
    Play().startLives = c.startLives;
    Play().playerState->stageBombs = c.stageBombs;
    Play().playerState->stageMisses = c.stageMisses;
    Play().stageItems = c.stageItems;
    // Taken before EndStage, because the bonus is added within that call. The difference must be
    // exactly the total, which is how a mode multiplier would show.
    const int score = Play().score;
    // No frame runs between this call and the checks, so the bonus, the score, the state and the
    // freeze must all be settled when it returns.
    Play().stageScript->EndStage();
    const StageEndState::Bonus& bonus = End().bonus;
    const StageEndState::Bonus& e = c.expected;
    EXPECT_EQ(bonus.mode, e.mode);
    EXPECT_EQ(bonus.stage, e.stage);
    EXPECT_EQ(bonus.bombs, e.bombs);
    EXPECT_EQ(bonus.misses, e.misses);
    EXPECT_EQ(bonus.startBombs, e.startBombs);
    EXPECT_EQ(bonus.startLives, e.startLives);
    EXPECT_EQ(bonus.sum, e.sum);
    EXPECT_EQ(bonus.total, e.total);
    EXPECT_EQ(Play().score, score + e.total);
    EXPECT_EQ(End().state, StageEndState::Cleared);
    EXPECT_TRUE(Play().frozen);
}

INSTANTIATE_TEST_SUITE_P(Cases, StageBonusTable, ::testing::ValuesIn(kStageBonusCases),
                         [](const ::testing::TestParamInfo<StageBonusCase>& param) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character becomes an underscore: "no point items, no bonus"
                             // turns into no_point_items__no_bonus. Names must also stay distinct
                             // after this.
                             std::string name = param.param.name;
                             for (char& c : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can have, hence the cast.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

namespace {
// Holds what is left at the end of the game: bombs, lives and graze. Each mode weighs them
// differently, as the sums beside the cases show.
struct FinalBonusCase {
    int mode;
    int stage;
    int bombs;
    int lives;
    int graze;
    int expected;
};
const FinalBonusCase kFinalBonusCases[] = {
    // 3000000 + (2 - 3 + 3) x 100000 + (3 - 3 + 3) x 500000 + 100 x 1000
    {CShooting::ModeFirst, 5, 2, 3, 100, 4800000},
    // 5000000 + (0 - 3 + 3) x 400000 + (1 - 3 + 3) x 2000000 + 10 x 5000
    {CShooting::ModeSecond, 5, 0, 1, 10, 7050000},
    {CShooting::ModeExtra1, 1, 3, 3, 0, 5000000 + 3 * 400000 + 3 * 2000000},
};
class FinalBonusTable : public StageEnd, public ::testing::WithParamInterface<FinalBonusCase> {};
}  // namespace

TEST_P(FinalBonusTable, TheLastStageAndTheExtraModesPayTheFinalBonus) {
    const FinalBonusCase& c = GetParam();
    Enter(c.mode, c.stage);
    // With both starts at 3, the terms (left - start + 3) come down to the bombs and lives left,
    // so the factors in the table are simply those counts.
    Play().startBombs = 3;
    Play().startLives = 3;
    Play().bombs = c.bombs;
    Ship().lives = c.lives;
    Play().graze = c.graze;
    // In an ordinary stage seven items would multiply the bonus by 7; here they must change
    // nothing.
    Play().stageItems = 7;
    const int score = Play().score;
    Play().StageCleared();
    EXPECT_EQ(End().bonus.total, c.expected);
    EXPECT_EQ(Play().score, score + c.expected) << "the stage's point items do not count";
}

INSTANTIATE_TEST_SUITE_P(Cases, FinalBonusTable, ::testing::ValuesIn(kFinalBonusCases));

TEST_F(StageEnd, AStaffRollClearPaysNothingAndAGameOverIsNotUndoneByAClear) {
    Enter();
    Play().gameMode = CShooting::ModeStaffRoll;
    // Fifty items would make any stage bonus plain to see in the score.
    Play().stageItems = 50;
    const int score = Play().score;
    Play().StageCleared();
    EXPECT_EQ(End().state, StageEndState::Cleared);
    EXPECT_FALSE(Play().frozen);
    EXPECT_EQ(Play().score, score);

    Play().gameMode = CShooting::ModeFirst;
    // The state and step are set by hand to stand for a game over already under way. Step 7 serves
    // as a marker: a clear that restarted the timeline would change it.
    End().state = StageEndState::GameOver;
    End().step = 7;
    Play().StageCleared();
    EXPECT_EQ(End().state, StageEndState::GameOver);
    EXPECT_EQ(End().step, 7);
    EXPECT_EQ(Play().score, score);
}

namespace {
struct LeadInCase {
    double frameMs;
    int frames;
};
// The frames last from about 16.7 to 250 ms, yet the count is the same for all of them: the
// lead-in goes by frames and not by elapsed time.
const LeadInCase kLeadInCases[] = {
    {50.0, kLeadInSteps}, {250.0, kLeadInSteps}, {1000.0 / 60.0, kLeadInSteps}};
class LeadIn : public StageEnd, public ::testing::WithParamInterface<LeadInCase> {};
}  // namespace

TEST_P(LeadIn, TheResultsLeadInTakesThirtyFourFramesHoweverLongTheyAre) {
    const LeadInCase& c = GetParam();
    Enter();
    Play().stageScript->EndStage();
    // Stops one frame short, so the step is seen at 33, then at 34, then at WipingStep. An error
    // of a single frame either way fails one of the three checks.
    Frames(c.frames - 1, c.frameMs, {});
    EXPECT_EQ(End().step, kLeadInSteps - 1);
    Frames(1, c.frameMs, {});
    EXPECT_EQ(End().step, kLeadInSteps);
    Frames(1, c.frameMs, {});
    EXPECT_EQ(End().step, StageEndState::WipingStep) << "the wipe starts on the next frame";
    EXPECT_EQ(End().wipe, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeadIn, ::testing::ValuesIn(kLeadInCases));

TEST_F(StageEnd, TheResultsWaitForTheShotKeyThenTheNextStageStartsWithTheShipPutBack) {
    Enter();
    // The item count and the ship's place are set away from their starting values, so that the
    // reset to 0 and the return to (200, 340) can be told from never having changed.
    Play().stageItems = 4;
    PlacePlayer(120.0f, 200.0f);
    Play().stageScript->EndStage();
    // Read after EndStage, so it already holds the bonus; finding the same score in stage 2 shows
    // that the bonus is paid once and carried over.
    const int score = Play().score;
    RunToPrompt();
    EXPECT_EQ(End().wipe, 255);
    EXPECT_EQ(End().step, StageEndState::ShownStep);
    EXPECT_EQ(End().prompt, StageEndState::ClearedPrompt);
    // Few enough frames that the results do not yet leave by themselves, so only the key can
    // explain the switch below.
    Frames(30);
    EXPECT_FALSE(Game().switching) << "nothing leaves without the key";
    Press(key::Z);
    EXPECT_TRUE(Game().switching);
    RunToScene(CGame::ScenePlay);
    EXPECT_EQ(Play().stage, 2);
    EXPECT_EQ(End().state, StageEndState::Playing);
    EXPECT_EQ(End().prompt, StageEndState::NoPrompt);
    EXPECT_FALSE(Play().frozen);
    EXPECT_EQ(Play().score, score);
    EXPECT_EQ(Play().stageItems, 0);
    EXPECT_FLOAT_EQ(Ship().x, 200.0f);
    EXPECT_FLOAT_EQ(Ship().y, 340.0f);
    EXPECT_FALSE(Ship().bombing);
}

TEST_F(StageEnd, UnansweredResultsLeaveByThemselvesAfterSixAndAHalfSeconds) {
    Enter();
    Play().stageScript->EndStage();
    RunToPrompt();
    // Steps 36 to 101 at 0.1 s a step.
    const int frames = FramesUntil([this] { return Game().switching; }, 1000, 20.0);
    // At 20 ms a frame, a step of 0.1 s takes 5 frames, so the 65 steps from 36 to 101 take 325
    // frames, or 6.5 s.
    EXPECT_EQ(frames, 65 * 5);
    EXPECT_EQ(End().prompt, StageEndState::NoPrompt);
    RunToScene(CGame::ScenePlay);
    EXPECT_EQ(Play().stage, 2);
}

namespace {
// Here continues is the number left when the last stage is cleared, and unlocked the flag expected
// afterwards. In ModeFirst 3 left unlocks, while in ModeSecond 2 left does not. The extra modes
// unlock with 0 left, and stage 4 unlocks nothing because the game goes on.
struct ExitCase {
    int mode;
    int stage;
    int continues;
    int unlocked;
    // Where the request goes, and where play ends up: with no ending scripts in the
    // folder, the ending goes on to the title.
    int requested;
    int scene;
};
const ExitCase kExitCases[] = {
    {CShooting::ModeFirst, 5, 3, 1, CGame::SceneEvent, CGame::SceneTitle},
    {CShooting::ModeSecond, 5, 2, 0, CGame::SceneEvent, CGame::SceneTitle},
    {CShooting::ModeExtra1, 1, 0, 1, CGame::SceneTitle, CGame::SceneTitle},
    {CShooting::ModeExtra2, 1, 0, 1, CGame::SceneTitle, CGame::SceneTitle},
    {CShooting::ModeFirst, 4, 1, 0, CGame::ScenePlay, CGame::ScenePlay},
};
class Exit : public StageEnd, public ::testing::WithParamInterface<ExitCase> {};
}  // namespace

TEST_P(Exit, ClearingTheLastStageUnlocksOnlyWithoutAContinue) {
    const ExitCase& c = GetParam();
    Enter(c.mode, c.stage);
    // Cleared after Enter, so a 1 found later can only have been set by this ending.
    Play().unlocked = 0;
    Play().continues = c.continues;
    Play().stageScript->EndStage();
    RunToPrompt();
    Press(key::Z);
    // Checked before RunToScene, since an ending moves on to the title and the first request could
    // no longer be told from the final scene.
    EXPECT_EQ(Game().toScene, c.requested);
    EXPECT_EQ(Play().unlocked, c.unlocked);
    // A game that ends here stores its settings, the unlocked flag on the last line.
    const std::string stored = folder.Read("configData.dat");
    if (c.requested == CGame::ScenePlay) {
        EXPECT_EQ(stored, "");
    } else {
        EXPECT_EQ(stored, "34\n32\n9\n27\n12\n3\n3\n0\n100\n" + std::to_string(c.unlocked) + "\n");
    }
    RunToScene(c.scene);
}

INSTANTIATE_TEST_SUITE_P(Cases, Exit, ::testing::ValuesIn(kExitCases));

TEST_F(StageEnd, EachContinueResetsTheScoreToTheContinuesUsed) {
    Enter();
    // The score and the three counters start above zero, so that the first continue has something
    // to reset.
    Play().AddScoreRaw(123450);
    Play().graze = 40;
    Play().pointItems = 12;
    Play().extendIndex = 1;
    // One game uses up every continue, so the score after each must be the number used so far: 1,
    // then 2, and so on.
    for (int used = 1; used <= CShooting::kFullContinues; ++used) {
        SCOPED_TRACE(used);
        RunToContinuePanel();
        EXPECT_TRUE(Play().frozen);
        Play().enemyShots.Append(new StillBullet(&Play(), 100, 100));
        // Emptied just before the key, so that the full-power items counted below come from the
        // continue and not from earlier play.
        Play().items.Clear();
        Press(key::Z);
        EXPECT_EQ(End().state, StageEndState::Playing);
        EXPECT_FALSE(Play().frozen);
        EXPECT_EQ(Play().score, used);
        EXPECT_EQ(Play().stageScore, used);
        EXPECT_EQ(Play().continues, CShooting::kFullContinues - used);
        EXPECT_EQ(Ship().lives, Play().startLives);
        EXPECT_EQ(Play().graze, 0);
        EXPECT_EQ(Play().pointItems, 0);
        EXPECT_EQ(Play().extendIndex, 0);
        EXPECT_TRUE(Play().enemyShots.Empty());
        int fullPowers = 0;
        Play().items.ForEach([&fullPowers](CItemBase* item) {
            fullPowers += item->kind == CItemBase::KindFullPow ? 1 : 0;
        });
        EXPECT_EQ(fullPowers, 5);
        // The score grows by tens from there.
        Play().AddScore(100);
        // Since points come in tens, the last digit goes on showing the continues used: after the
        // second, 2 becomes 102.
        EXPECT_EQ(Play().score, used + 100);
        Frames(200);
    }
    // RunToContinuePanel would fail here, because it expects an offer and the loop has spent the
    // last continue.
    LoseLastLife();
    EXPECT_EQ(End().state, StageEndState::GameOver) << "no continue left";
}

TEST_F(StageEnd, TheContinueCursorWrapsAndNoLeadsThroughTheGameOverResultsToTheTitle) {
    Enter();
    RunToContinuePanel();
    // The cursor begins on Yes and there are only two choices, so Up wraps to No, a second Up
    // returns to Yes, and Down leads to No again.
    Press(key::Up);
    EXPECT_EQ(End().continueChoice, StageEndState::ChooseNo);
    Press(key::Up);
    EXPECT_EQ(End().continueChoice, StageEndState::ChooseYes);
    Press(key::Down);
    EXPECT_EQ(End().continueChoice, StageEndState::ChooseNo);
    Press(key::Z);
    EXPECT_EQ(End().state, StageEndState::GameOver);
    EXPECT_FALSE(Play().frozen);
    // The key's frame drew the first step, and two frames went by after it.
    EXPECT_EQ(End().step, 3) << "the game-over timeline starts from its beginning";
    RunToPrompt();
    EXPECT_EQ(End().prompt, StageEndState::GameOverPrompt);
    // Answering No does not spend a continue.
    EXPECT_EQ(Play().continues, CShooting::kFullContinues);
    Press(key::Z);
    RunToScene(CGame::SceneTitle);
    // Checked only once the title shows, after the game has been left.
    EXPECT_EQ(Play().totalKills, 0) << "the game's counters end with it";
    EXPECT_EQ(Play().playerState->misses, 0);
}

TEST_F(StageEnd, WithNoContinueTheLastLifeGoesStraightToGameOver) {
    Enter(CShooting::ModeExtra2);
    // This mode starts without continues, so the loss of the last life skips the offer; the same
    // steps in ModeFirst lead to ContinueOffer.
    ASSERT_EQ(Play().continues, 0);
    LoseLastLife();
    EXPECT_EQ(End().state, StageEndState::GameOver);
    RunToPrompt();
    EXPECT_EQ(End().prompt, StageEndState::GameOverPrompt);
}
