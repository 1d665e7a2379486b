#include "play/stage/StageLine.h"

#include <climits>
#include <cstdint>

namespace stageline {
namespace {
struct CommandWord {
    const char* word;
    Command command;
};
// The reader tests the words in this order; the first one present decides.
constexpr CommandWord kCommandWords[] = {
    {"Wait", Command::Wait},
    {"Enemy", Command::Enemy},
    {"Boss", Command::Boss},
    {"Item", Command::Item},
    {"BGChg", Command::BackgroundChange},
};
constexpr const char* kEndLine = "End";

struct DelayMark {
    const char* mark;
    float seconds;
};
// Searched in this order: the first mark found sets the delay.
constexpr DelayMark kDelayMarks[] = {
    {"-W", 1.0f}, {"-MW", 0.5f}, {"-SW", 0.1f}, {"-XW", 0.75f}, {"-YW", 0.25f},
};

// The white space of the C scan formats.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpace(const std::string& line, std::size_t& at) {
    while (at < line.size() && IsSpace(line[at])) {
        ++at;
    }
}

// One "%d": optional sign, then at least one digit.
bool ReadNumber(const std::string& line, std::size_t& at, int& value) {
    SkipSpace(line, at);
    std::size_t digit = at;
    const bool negative = digit < line.size() && line[digit] == '-';
    if (digit < line.size() && (line[digit] == '-' || line[digit] == '+')) {
        ++digit;
    }
    if (digit >= line.size() || !IsDigit(line[digit])) {
        return false;
    }
    // Accumulated as a magnitude that stops growing once past the int range.
    constexpr std::int64_t kLimit = static_cast<std::int64_t>(INT_MAX) + 1;
    std::int64_t magnitude = 0;
    for (; digit < line.size() && IsDigit(line[digit]); ++digit) {
        if (magnitude <= kLimit) {
            magnitude = magnitude * 10 + (line[digit] - '0');
        }
    }
    at = digit;
    if (negative) {
        value = magnitude >= kLimit ? INT_MIN : static_cast<int>(-magnitude);
    } else {
        value = magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
    }
    return true;
}
}  // namespace

Command FindCommand(const std::string& line) {
    for (const CommandWord& entry : kCommandWords) {
        if (line.find(entry.word) != std::string::npos) {
            return entry.command;
        }
    }
    return line == kEndLine ? Command::End : Command::None;
}

int ScanNumbers(const std::string& line, int* values, int count) {
    std::size_t at = 0;
    SkipSpace(line, at);
    // The first word is the command itself; without one nothing is read.
    if (at >= line.size()) {
        return 0;
    }
    while (at < line.size() && !IsSpace(line[at])) {
        ++at;
    }
    int read = 0;
    while (read < count && ReadNumber(line, at, values[read])) {
        ++read;
    }
    return read;
}

float DelayAfter(const std::string& line) {
    for (const DelayMark& entry : kDelayMarks) {
        if (line.find(entry.mark) != std::string::npos) {
            return entry.seconds;
        }
    }
    return 0.0f;
}

}  // namespace stageline
