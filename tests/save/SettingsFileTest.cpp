// configData.dat: what the reader makes of real, short, hand-edited and
// damaged files, and the bytes the writer puts down.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "save/SettingsFile.h"

namespace {
using settingsfile::Settings;

// The file a player has after choosing 5 lives, 0 bombs, music off, volume 35, with
// shot and bomb swapped and slow on pad button 7.
constexpr const char* kChosen = "32\n34\n25\n27\n12\n5\n0\n1\n35\n1\n";

Settings Chosen() {
    Settings settings;
    settings.keyConfig = {32, 34, 25, 27, 12};
    settings.startLives = 5;
    settings.startBombs = 0;
    settings.musicOff = 1;
    settings.volume = 35;
    settings.unlocked = 1;
    return settings;
}

// What `raw` makes of the settings `before` (the defaults, as at start-up, unless given).
Settings Read(const std::string& raw, Settings before = {}) {
    settingsfile::ReadSettings(raw, before);
    return before;
}

// kChosen with line `line` (1-10) replaced by `text`.
std::string ChosenWithLine(int line, const std::string& text) {
    std::string raw = kChosen;
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = raw.find('\n', start) + 1;
    }
    return raw.replace(start, raw.find('\n', start) - start, text);
}

// The first `count` lines of `raw`, line ends included.
std::string FirstLinesOf(const std::string& raw, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        end = raw.find('\n', end) + 1;
    }
    return raw.substr(0, end);
}

// Line `line` (1-10) of the file the defaults make.
std::string DefaultLine(int line) {
    const std::string defaults = settingsfile::SettingsText(Settings{});
    const std::size_t start = FirstLinesOf(defaults, line - 1).size();
    return defaults.substr(start, defaults.find('\n', start) - start);
}

std::string Describe(const Settings& s) {
    std::string text = "keys";
    for (int slot : s.keyConfig) {
        text += ' ' + std::to_string(slot);
    }
    return text + " lives " + std::to_string(s.startLives) + " bombs " +
           std::to_string(s.startBombs) + " musicOff " + std::to_string(s.musicOff) + " volume " +
           std::to_string(s.volume) + " unlocked " + std::to_string(s.unlocked);
}
}  // namespace

TEST(SettingsFile, WritesTenLinesWithLineFeedsOnlyAndReadsThemBack) {
    EXPECT_EQ(settingsfile::SettingsText(Settings{}), "34\n32\n9\n27\n12\n3\n3\n0\n100\n0\n");
    EXPECT_EQ(settingsfile::SettingsText(Chosen()), kChosen);
    EXPECT_EQ(Describe(Read(kChosen)), Describe(Chosen()));
    for (const char* end : {"\r\n", "\r"}) {
        std::string raw = kChosen;
        for (std::size_t at = raw.find('\n'); at != std::string::npos; at = raw.find('\n', at)) {
            raw.replace(at, 1, end);
            at += std::string(end).size();
        }
        EXPECT_EQ(Describe(Read(raw)), Describe(Chosen())) << "line end " << int(end[1]);
    }
}

// Each case reads as the file with that line's default in it would.
TEST(SettingsFile, AValueOutOfItsLineRangeTakesThatLinesDefault) {
    // The edges just outside each range, and values far beyond them.
    const std::vector<std::pair<int, std::vector<const char*>>> cases = {
        {1, {"99", "-34", "0"}},
        {2, {"33", "2147483647"}},
        {4, {"-99999999999999999999"}},
        {5, {"35", "0"}},
        {6, {"0", "6", "-1", "2000000000"}},
        {7, {"-1", "4", "2000000000"}},
        {8, {"2", "-1"}},
        {9, {"101", "-5", "99999999999999999999999"}},
        {10, {"2", "-2147483648"}},
    };
    for (const auto& [line, texts] : cases) {
        const Settings expected = Read(ChosenWithLine(line, DefaultLine(line)));
        for (const char* text : texts) {
            EXPECT_EQ(Describe(Read(ChosenWithLine(line, text))), Describe(expected))
                << "line " << line << " \"" << text << "\"";
        }
    }
    // A bad slot whose default another action holds breaks the set: all the default keys.
    EXPECT_EQ(Read(ChosenWithLine(1, "99")).keyConfig, kDefaultKeyConfig);
    EXPECT_EQ(Read(ChosenWithLine(3, "99")).keyConfig, (KeyConfig{32, 34, 9, 27, 12}));
}

TEST(SettingsFile, TheRangesEndsAreKept) {
    const Settings low = Read("4\n5\n11\n9\n27\n1\n0\n0\n0\n0\n");
    EXPECT_EQ(Describe(low), "keys 4 5 11 9 27 lives 1 bombs 0 musicOff 0 volume 0 unlocked 0");
    const Settings high = Read("31\n25\n12\n27\n9\n5\n3\n1\n100\n1\n");
    EXPECT_EQ(Describe(high),
              "keys 31 25 12 27 9 lives 5 bombs 3 musicOff 1 volume 100 unlocked 1");
}

TEST(SettingsFile, KeySlotsThatAreNotFiveDifferentButtonsGiveTheDefaultConfiguration) {
    // Shot and bomb both on pad button 2; then a bad slot whose default another entry holds.
    for (const char* keys : {"32\n32\n9\n27\n12\n", "32\n99\n9\n27\n12\n"}) {
        const Settings got = Read(std::string(keys) + "5\n0\n1\n35\n1\n");
        EXPECT_EQ(got.keyConfig, kDefaultKeyConfig) << keys;
        EXPECT_EQ(got.startLives, 5) << keys;
    }
}

TEST(SettingsFile, AShortFileKeepsTheDefaultsOfTheLinesItLacks) {
    const std::string defaults = settingsfile::SettingsText(Settings{});
    for (std::size_t lines = 0; lines <= settingsfile::kLines; ++lines) {
        const std::string head = FirstLinesOf(kChosen, lines);
        const std::string whole = head + defaults.substr(FirstLinesOf(defaults, lines).size());
        EXPECT_EQ(Describe(Read(head)), Describe(Read(whole))) << lines << " lines";
    }
    EXPECT_EQ(Describe(Read("32\n34\n25\n27\n12\n5\n")),
              "keys 32 34 25 27 12 lives 5 bombs 3 musicOff 0 volume 100 unlocked 0");
}

// Read over the chosen settings, so that a line left alone shows.
TEST(SettingsFile, AMalformedLineChangesNothing) {
    for (const char* text :
         {"", "   ", "NaN", "nan", "inf", "-", "+", "x5", "\t", "\xff\xfe", "lives=4"}) {
        for (int line = 1; line <= 10; ++line) {
            EXPECT_EQ(Describe(Read(ChosenWithLine(line, text), Chosen())), Describe(Chosen()))
                << "line " << line << " \"" << text << "\"";
        }
    }
    // What "%d" reads from the start of a line counts; the rest of it does not.
    EXPECT_EQ(Read(ChosenWithLine(9, "  +40 percent")).volume, 40);
    EXPECT_EQ(Read(ChosenWithLine(9, "7.9")).volume, 7);
    EXPECT_EQ(Read(ChosenWithLine(9, "0x40")).volume, 0);
}

TEST(SettingsFile, DamagedFilesGiveDefinedSettings) {
    const Settings defaults;
    EXPECT_EQ(Describe(Read("")), Describe(defaults));
    EXPECT_EQ(Describe(Read(std::string(100 * 1024, '7'))), Describe(defaults));
    // A 100 KB first line: only its first 254 bytes are read, and the next line is line 2.
    const Settings longLine = Read("32" + std::string(100 * 1024, ' ') + "\n34\n");
    EXPECT_EQ(longLine.keyConfig[0], 32);
    EXPECT_EQ(longLine.keyConfig[1], 34);
    // A NUL ends the line's text; noise with line ends in it reads line by line.
    EXPECT_EQ(Read(std::string("4\0"
                               "9\n",
                               4))
                  .keyConfig[0],
              4);
    std::string noise;
    for (int i = 0; i < 4096; ++i) {
        noise += static_cast<char>((i * 7919 + 13) % 256);
    }
    const Settings noisy = Read(noise);
    EXPECT_TRUE(noisy.startLives >= 1 && noisy.startLives <= 5);
    EXPECT_TRUE(noisy.startBombs >= 0 && noisy.startBombs <= 3);
    EXPECT_TRUE(noisy.volume >= 0 && noisy.volume <= 100);
    for (int slot : noisy.keyConfig) {
        EXPECT_TRUE(settingsfile::IsButtonSlot(slot)) << slot;
    }
}
