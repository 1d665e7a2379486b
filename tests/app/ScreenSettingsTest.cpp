/*
 * Checks how a line of three numbers becomes colour depth, window mode and log flag, with bad
 * input falling back to values instead of failing.
 */
#include "app/ScreenSettings.h"

#include <gtest/gtest.h>

TEST(ScreenSettings, ParsesTheThreeSelectors) {
    using Mode = ScreenSettings::Mode;
    struct Case {
        const char* line;
        int colourBits;
        Mode mode;
        bool log;
    };
    // An unreadable value also ends the reading: in "1 x 1" the last 1 is lost and the log stays
    // off. Mode numbers other than 0 and 1 give Window.
    const Case cases[] = {
        {"1 1 0", 16, Mode::FullScreen, false},
        {"0 2 1", 32, Mode::Window, true},
        {"0 0 0", 32, Mode::Ask, false},
        {"0 7 5\n", 32, Mode::Window, true},
        // Missing or unreadable values count as 0.
        {"0 2", 32, Mode::Window, false},
        {"", 32, Mode::Ask, false},
        {"abc", 32, Mode::Ask, false},
        {"1 x 1", 16, Mode::Ask, false},
        {"-3 -1 -1", 16, Mode::Window, true},
    };
    for (const Case& c : cases) {
        const ScreenSettings settings = ParseScreenSettings(c.line);
        EXPECT_EQ(settings.colourBits, c.colourBits) << c.line;
        EXPECT_EQ(settings.mode, c.mode) << c.line;
        EXPECT_EQ(settings.logOutput, c.log) << c.line;
    }
}

TEST(ScreenSettings, OnlyTheFirst49CharactersOfTheLineCount) {
    // The 47 spaces and "1 " fill the 49 characters, so only the first value is read. The mode
    // then counts as 0 and gives Ask, where the whole line would give FullScreen.
    const std::string padded = std::string(47, ' ') + "1 1 1";
    EXPECT_EQ(ParseScreenSettings(padded).colourBits, 16);
    EXPECT_EQ(ParseScreenSettings(padded).mode, ScreenSettings::Mode::Ask);
}

TEST(ScreenSettings, AMissingFileIsNotAnError) {
    EXPECT_FALSE(ReadScreenSettings("/nonexistent/wndData.dat").has_value());
}
