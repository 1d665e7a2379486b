/*
 * Scrambles sample texts and checks that they come back unchanged and that line feeds keep their
 * byte positions, with none added, so scrambled text still splits into the same lines.
 */
#include "script/TextScramble.h"

#include <gtest/gtest.h>

TEST(TextScramble, RoundTripsTextAndKeepsLineFeeds) {
    const std::string plain = "Enemy 12 200 0 -MW\r\n敵が来る\tWait 2\n\nEnd";
    const std::string scrambled = textscramble::Scramble(plain);
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(textscramble::Unscramble(scrambled), plain);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(scrambled[i] == '\n', plain[i] == '\n') << "byte " << i;
    }
}

TEST(TextScramble, OnlyTheByteUtf8NeverUsesBecomesALineFeed) {
    std::string every;
    for (int b = 0; b < 256; ++b) {
        // Valid UTF-8 never contains 0xC0, so it is left out along with the line feed itself.
        if (b != '\n' && b != 0xC0)
            every.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(textscramble::Scramble(every).find('\n'), std::string::npos);
}
