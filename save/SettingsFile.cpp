#include "save/SettingsFile.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "save/SaveFile.h"

namespace settingsfile {

bool IsButtonSlot(long slot) {
    return std::find(kButtonSlots.begin(), kButtonSlots.end(), slot) != kButtonSlots.end();
}

namespace {
constexpr std::size_t kKeyLines = kActionCount;

struct Line {
    int Settings::*field;
    int low;
    int high;
};
// Lines 6-10, after the five key slots.
constexpr Line kValueLines[] = {
    {&Settings::startLives, kMinLives, kMaxLives},
    {&Settings::startBombs, 0, kMaxBombs},
    {&Settings::musicOff, 0, 1},
    {&Settings::volume, 0, kMaxVolume},
    {&Settings::unlocked, 0, 1},
};
static_assert(kKeyLines + std::size(kValueLines) == kLines, "one entry a line");

// The number "%d" would read at the start of `line`; false when there is none.
bool LeadingNumber(const std::string& line, long& number) {
    const char* start = line.c_str();
    char* end = nullptr;
    // Beyond what a long holds reads as its end, which is out of every range.
    number = std::strtol(start, &end, 10);
    return end != start;
}

// A line's number when it is in range, else that line's default; nothing when there is no number.
template <typename InRange>
void ReadLine(const std::string& line, int& value, int fallback, InRange inRange) {
    long number = 0;
    if (LeadingNumber(line, number)) {
        value = inRange(number) ? static_cast<int>(number) : fallback;
    }
}

bool UsableKeyConfig(const KeyConfig& keyConfig) {
    if (!std::all_of(keyConfig.begin(), keyConfig.end(), IsButtonSlot)) {
        return false;
    }
    KeyConfig sorted = keyConfig;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}
}  // namespace

void ReadSettings(const std::string& raw, Settings& settings) {
    const Settings defaults;
    const std::vector<std::string> lines = savefile::FirstLines(raw, kLines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < kKeyLines) {
            ReadLine(lines[i], settings.keyConfig[i], defaults.keyConfig[i], IsButtonSlot);
        } else {
            const Line& line = kValueLines[i - kKeyLines];
            ReadLine(lines[i], settings.*line.field, defaults.*line.field,
                     [&line](long number) { return number >= line.low && number <= line.high; });
        }
    }
    if (!UsableKeyConfig(settings.keyConfig)) {
        settings.keyConfig = defaults.keyConfig;
    }
}

std::string SettingsText(const Settings& settings) {
    std::string text;
    for (const int slot : settings.keyConfig) {
        text += std::to_string(slot) + '\n';
    }
    for (const Line& line : kValueLines) {
        text += std::to_string(settings.*line.field) + '\n';
    }
    return text;
}

}  // namespace settingsfile
