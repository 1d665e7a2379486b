// The small pieces the script readers share: legacy text lengths, the file
// names scripts may use and the scanning of command arguments.
#include <gtest/gtest.h>

#include <cmath>

#include "script/CommandScanner.h"
#include "script/LegacyText.h"
#include "script/ResourceName.h"

// The strings are UTF-8, where 残機 takes six bytes, so their size() would give the wrong width; the
// count here goes by characters, two for each one outside ASCII.
TEST(LegacyText, CountsEachNonAsciiCharacterAsTwoBytes) {
    EXPECT_EQ(legacytext::ByteLength(""), 0);
    EXPECT_EQ(legacytext::ByteLength("Life Extended"), 13);
    EXPECT_EQ(legacytext::ByteLength("残機"), 4);
    EXPECT_EQ(legacytext::ByteLength("1UP！"), 5);
    // A four-byte character is one character too.
    EXPECT_EQ(legacytext::ByteLength("a😀b"), 4);
}

TEST(ResourceName, AcceptsOnlyRelativeNamesInsideTheFolder) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Two dots are refused only as a whole part of the path, so a..b.bmp passes. A backslash
    // separates parts just as a slash does, a colon is refused anywhere, and 255 characters is the
    // longest name accepted.
    const Case cases[] = {
        {"face/left.bmp", true},
        {"ending/EndBG3.bmp", true},
        {"a..b.bmp", true},
        {"..hidden/x.bmp", true},
        {std::string(255, 'n'), true},
        {std::string(256, 'n'), false},
        {"", false},
        {"../x.bmp", false},
        {"face/../../x.bmp", false},
        {"face\\..\\x.bmp", false},
        {"face/..", false},
        {"/etc/passwd", false},
        {"\\\\host\\share\\x.bmp", false},
        {"C:\\boot.bmp", false},
        {"face/c:x.bmp", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resourcename::IsSafe(c.name), c.safe) << c.name;
    }
}

TEST(CommandScanner, ScansLikeTheFormatsAndKeepsDefaultsAfterTheFirstFailure) {
    const std::string line = "LoadTex  left.bmp\tright.bmp -12 x 40";
    // The command word itself is skipped, and any run of spaces or tabs separates the arguments.
    CommandScanner scanner(line);
    ScriptWord left;
    ScriptWord right;
    int leftX = 0;
    int rightX = 99;
    int more = 7;
    EXPECT_TRUE(scanner.Word(left));
    EXPECT_TRUE(scanner.Word(right));
    EXPECT_TRUE(scanner.Int(leftX));
    // The x is no number, so rightX keeps its 99. The 40 behind it is not tried either, which
    // leaves more at 7.
    EXPECT_FALSE(scanner.Int(rightX));
    EXPECT_FALSE(scanner.Int(more)) << "a failed conversion ends the scan";
    EXPECT_EQ(left.text, "left.bmp");
    EXPECT_EQ(right.text, "right.bmp");
    EXPECT_EQ(leftX, -12);
    EXPECT_EQ(rightX, 99);
    EXPECT_EQ(more, 7);
}

TEST(CommandScanner, CutsLongWordsAndSaturatesNumbers) {
    const std::string line = "ChangeBG " + std::string(300, 'w') + " -99999999999 2.5e1 inf";
    CommandScanner scanner(line);
    ScriptWord word;
    int number = 0;
    float seconds = 0.0f;
    float forever = 0.0f;
    ASSERT_TRUE(scanner.Word(word));
    // The word keeps 255 of its 300 letters. The other 45 are passed over, as the next scan finds
    // the number and not the rest of the word.
    EXPECT_TRUE(word.cut);
    EXPECT_EQ(word.text, std::string(255, 'w'));
    ASSERT_TRUE(scanner.Int(number));
    EXPECT_EQ(number, -CommandScanner::kNumberLimit);
    ASSERT_TRUE(scanner.Float(seconds));
    EXPECT_FLOAT_EQ(seconds, 25.0f);
    ASSERT_TRUE(scanner.Float(forever));
    // Infinity is accepted as a number, so whoever reads a time or a size has to expect it.
    EXPECT_TRUE(std::isinf(forever));
    EXPECT_FALSE(scanner.Word(word)) << "the line is used up";
}
