// How one stage-script line is read: the command search order, the numbers
// as "%*s%d%d%d" reads them, and the delay marks.
#include <gtest/gtest.h>

#include <climits>

#include "play/stage/StageLine.h"

using stageline::Command;

// A command word counts wherever it stands in the line, even inside another word as in "xxEnemyxx
// 5", and its case matters. End is the exception: it is compared with the whole line, so a
// carriage return, a leading space or an argument turns it into None.
TEST(StageLine, TheFirstCommandWordInSearchOrderDecidesAndEndMustBeTheWholeLine) {
    const struct {
        const char* line;
        Command command;
    } cases[] = {
        {"Wait 3", Command::Wait},
        {"Enemy 5 100 40 -W", Command::Enemy},
        {"Boss 1", Command::Boss},
        {"Item 2 100 100", Command::Item},
        {"BGChg", Command::BackgroundChange},
        {"End", Command::End},
        // Wait is searched before Enemy, Enemy before Boss, Boss before Item, Item before BGChg.
        {"EnemyWait 3", Command::Wait},
        {"ItemBoss 1", Command::Boss},
        {"BGChgItem 5", Command::Item},
        {"xxEnemyxx 5", Command::Enemy},
        {"End\r", Command::None},
        {" End", Command::None},
        {"End 1", Command::None},
        {"wait 3", Command::None},
        {"", Command::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stageline::FindCommand(c.line), c.command) << '"' << c.line << '"';
    }
}

// Reading stops at the first field that does not start as a number, but digits in front of a bad
// character still count. In "Enemy 5 100abc 40" the 100 is stored, the third read meets "abc" and
// fails, and the count is 2.
TEST(StageLine, NumbersAfterTheFirstWordAreReadUntilOneFails) {
    const struct {
        const char* line;
        int read;
        int values[3];
    } cases[] = {
        {"Enemy 5 100 40 -MW", 3, {5, 100, 40}},
        {"Enemy 5 -W", 1, {5, -1, -1}},
        {"Enemy 5 100abc 40", 2, {5, 100, -1}},
        {"Enemy 5 1e9 40", 2, {5, 1, -1}},
        {"Enemy\t+7\r", 1, {7, -1, -1}},
        {"  Enemy  -3 -0 +0", 3, {-3, 0, 0}},
        {"Enemy - 4", 0, {-1, -1, -1}},
        {"Enemy abc 4", 0, {-1, -1, -1}},
        {"Enemy", 0, {-1, -1, -1}},
        {"   ", 0, {-1, -1, -1}},
        {"", 0, {-1, -1, -1}},
        // The first word is skipped whatever it is.
        {"5 6 7 8", 3, {6, 7, 8}},
        // Beyond int the value is clamped.
        {"Enemy 99999999999 -99999999999 2147483648", 3, {INT_MAX, INT_MIN, INT_MAX}},
        {"Enemy 2147483647 -2147483648 -2147483649", 3, {INT_MAX, INT_MIN, INT_MIN}},
    };
    for (const auto& c : cases) {
        // The -1 marks what was not written: values past the returned count must stay as the
        // caller set them.
        int values[3] = {-1, -1, -1};
        EXPECT_EQ(stageline::ScanNumbers(c.line, values, 3), c.read) << '"' << c.line << '"';
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(values[i], c.values[i]) << '"' << c.line << "\" value " << i;
        }
    }
}

TEST(StageLine, AHugeNumberAndAHugeLineAreReadWithoutOverrunningAnything) {
    const std::string digits(100000, '9');
    int value = 0;
    EXPECT_EQ(stageline::ScanNumbers("Wait " + digits, &value, 1), 1);
    EXPECT_EQ(value, INT_MAX);
    EXPECT_EQ(stageline::ScanNumbers("Wait" + std::string(100000, ' ') + "12", &value, 1), 1);
    EXPECT_EQ(value, 12);
    // The whole line is the skipped first word, so no number is left to read and the count is 0.
    EXPECT_EQ(stageline::ScanNumbers(std::string(100000, 'W'), &value, 1), 0);
}

TEST(StageLine, TheFirstDelayMarkInSearchOrderSetsTheDelay) {
    const struct {
        const char* line;
        float seconds;
    } cases[] = {
        {"Enemy 5 -W", 1.0f},     {"Enemy 5 -MW", 0.5f},    {"Enemy 5 -SW", 0.1f},
        {"Enemy 5 -XW", 0.75f},   {"Enemy 5 -YW", 0.25f},   {"Enemy 5 100 40", 0.0f},
        {"Enemy 5 -YW -W", 1.0f}, {"Enemy 5 -XW-MW", 0.5f}, {"Enemy 5 -w", 0.0f},
        {"Enemy 5 W", 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(stageline::DelayAfter(c.line), c.seconds) << '"' << c.line << '"';
    }
}
