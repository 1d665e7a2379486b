// The headless runner's developer commands for the combat and boss scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/KeyCodes.h"
#include "tools/runner/RunnerScript.h"

namespace {

// Each command gets its own fresh RunnerScript, so a value found in one can't have been left by an
// earlier parse. The size and presence checks are ASSERTs because the lines after them index or
// dereference, which is undefined on an empty vector or optional.
TEST(RunnerCombatCommands, StartEnemyAndSpellLinesAreReadWithTheirDefaults) {
    RunnerScript script;
    std::string error;
    ASSERT_TRUE(
        ParseRunnerScript("start 1 3\nenemy 120 150 70 40\nenemy 0 -20 5 1\n", script, error))
        << error;
    ASSERT_TRUE(script.start.has_value());
    EXPECT_EQ(script.start->mode, 1);
    EXPECT_EQ(script.start->ship, 3);
    // The line gives only mode and ship, so the stage falls back to 1; the three-number form below
    // sets it.
    EXPECT_EQ(script.start->stage, 1);
    ASSERT_EQ(script.enemies.size(), 2u);
    EXPECT_EQ(script.enemies[0].frame, 120);
    EXPECT_EQ(script.enemies[0].x, 150);
    EXPECT_EQ(script.enemies[0].y, 70);
    EXPECT_EQ(script.enemies[0].life, 40);
    // A position may be negative, unlike a frame number, which the last test refuses below zero.
    EXPECT_EQ(script.enemies[1].x, -20);

    RunnerScript declared;
    ASSERT_TRUE(ParseRunnerScript("spell 300 2 20000\n", declared, error)) << error;
    ASSERT_EQ(declared.spells.size(), 1u);
    EXPECT_EQ(declared.spells[0].frame, 300);
    EXPECT_EQ(declared.spells[0].card, 2);
    EXPECT_EQ(declared.spells[0].bonus, 20000);

    RunnerScript staged;
    ASSERT_TRUE(ParseRunnerScript("start 0 0 4\n", staged, error)) << error;
    EXPECT_EQ(staged.start->stage, 4);

    RunnerScript cleared;
    ASSERT_TRUE(ParseRunnerScript("clear 900\nclear 0\n", cleared, error)) << error;
    // The frames stay in the order written, not sorted, and frame 0 is accepted.
    EXPECT_EQ(cleared.clearFrames, (std::vector<int>{900, 0}));

    RunnerScript grazed;
    ASSERT_TRUE(ParseRunnerScript("graze 10 1300\n", grazed, error)) << error;
    ASSERT_EQ(grazed.grazes.size(), 1u);
    EXPECT_EQ(grazed.grazes[0].frame, 10);
    EXPECT_EQ(grazed.grazes[0].count, 1300);
}

// The word after x and y decides the form: in "enemy 10 1 2 3" the 3 is a life, while in "enemy 0
// 5 6 kind 0" the word kind stands there and the number after it picks the spawn kind.
TEST(RunnerCombatCommands, AnEnemyLineNamesTheTestEnemyOrASpawnKind) {
    RunnerScript script;
    std::string error;
    ASSERT_TRUE(
        ParseRunnerScript("enemy 150 180 0 kind 50\nenemy 10 1 2 3\nenemy 0 5 6 kind 0\n"
                          "enemy 0 5 6 kind 199\nquiet\n",
                          script, error))
        << error;
    ASSERT_EQ(script.enemies.size(), 4u);
    EXPECT_EQ(script.enemies[0].frame, 150);
    EXPECT_EQ(script.enemies[0].x, 180);
    EXPECT_EQ(script.enemies[0].y, 0);
    EXPECT_EQ(script.enemies[0].kind, 50);
    EXPECT_EQ(script.enemies[1].kind, RunnerScript::EnemyPlacement::kTestEnemy);
    EXPECT_EQ(script.enemies[1].life, 3);
    // 0 and 199 are the two ends of the accepted range; -1 and 200 are refused below.
    EXPECT_EQ(script.enemies[2].kind, 0);
    EXPECT_EQ(script.enemies[3].kind, 199);
    EXPECT_TRUE(script.quiet);
    RunnerScript plain;
    ASSERT_TRUE(ParseRunnerScript("frames 5\n", plain, error)) << error;
    EXPECT_FALSE(plain.quiet);
    // Only the kinds of the spawn table, and nothing after the kind.
    for (const char* line : {"enemy 10 100 100 kind", "enemy 10 100 100 kind -1",
                             "enemy 10 100 100 kind 200", "enemy 10 100 100 kind x",
                             "enemy 10 100 100 kind 50 7", "enemy 10 100 kind 50", "quiet 1"}) {
        RunnerScript refused;
        EXPECT_FALSE(ParseRunnerScript(line, refused, error)) << line;
    }
}

// The cycle counts from the first frame of the range, not from frame 0. From 100, Z is held
// through 127, let go on 128 and 129, held again from 130 through 157, let go on 158 and 159, and
// back at 160.
TEST(RunnerCombatCommands, ATappedKeyIsLetGoForTwoFramesInEveryThirty) {
    RunnerScript script;
    std::string error;
    ASSERT_TRUE(ParseRunnerScript("at 100-200 tap Z\nat 100-200 key Shift\n", script, error))
        << error;
    const auto zHeld = [&script](int frame) {
        // Kept in a local so that begin and end belong to the same vector.
        const std::vector<int> keys = script.InputFor(frame).keysHeld;
        return std::find(keys.begin(), keys.end(), key::Z) != keys.end();
    };
    std::string pattern;
    // Starting at 99 shows the key still up just before the range.
    for (int frame = 99; frame <= 161; ++frame) {
        pattern += zHeld(frame) ? 'Z' : '.';
    }
    EXPECT_EQ(pattern, "." + std::string(28, 'Z') + ".." + std::string(28, 'Z') + ".." + "ZZ");
    // Keys held the plain way are not let go.
    EXPECT_EQ(script.InputFor(128).keysHeld, std::vector<int>{key::LeftShift});
}

TEST(RunnerCombatCommands, OutOfRangeOrMissingValuesAreRefusedWithTheLine) {
    for (const char* line : {"start 5 0",
                             "start 0 4",
                             "start 0 0 6",
                             "start 0 0 0",
                             "start 0",
                             "start x 1",
                             "enemy 10 100 100",
                             "enemy 10 100 100 0",
                             "enemy -1 100 100 5",
                             "enemy a 1 1 1",
                             "spell 300 2",
                             "spell -1 0 100",
                             "spell 10 x 100",
                             "at 10 tap",
                             "at 10 tap Q",
                             "clear",
                             "clear -5",
                             "clear x",
                             "graze 10",
                             "graze -1 5",
                             "graze 10 -1",
                             "graze x 5",
                             "invincible 1",
                             "untilboss now",
                             "quiet please",
                             "fullpower 3"}) {
        RunnerScript script;
        std::string error;
        // A valid first line comes before the bad one, so the error has to count lines from 1 and
        // name the second.
        EXPECT_FALSE(ParseRunnerScript(std::string("frames 10\n") + line + "\n", script, error))
            << line;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

}  // namespace
