/*
 * Walks one pointer along a command line, each read starting where the last one stopped. The
 * failed flag is never cleared, so after one bad or absent argument the later reads leave their
 * defaults alone.
 */
#include "script/CommandScanner.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {
bool IsSpace(char c) {
    // The cast matters: isspace is undefined for negative char values, which UTF-8 bytes can be.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
}  // namespace

CommandScanner::CommandScanner(const std::string& line) : position(line.c_str()) {
    ScriptWord command;
    Word(command);
}

bool CommandScanner::SkipSpace() {
    while (IsSpace(*position)) {
        ++position;
    }
    if (*position == '\0') {
        failed = true;
    }
    return !failed;
}

bool CommandScanner::Word(ScriptWord& out) {
    if (failed || !SkipSpace()) {
        return false;
    }
    const char* start = position;
    while (*position != '\0' && !IsSpace(*position)) {
        ++position;
    }
    const auto length = static_cast<std::size_t>(position - start);
    // The position is already past the whole word, so the tail of a cut word is not read as the
    // next argument.
    out.cut = length > kMaxWordLength;
    out.text.assign(start, out.cut ? kMaxWordLength : length);
    return true;
}

bool CommandScanner::Int(int& out) {
    if (failed || !SkipSpace()) {
        return false;
    }
    char* end = nullptr;
    const long value = std::strtol(position, &end, 10);
    // No digits were found. "12abc" does pass as 12 and leaves "abc" for the next read.
    if (end == position) {
        failed = true;
        return false;
    }
    position = end;
    out = static_cast<int>(std::clamp<long>(value, -kNumberLimit, kNumberLimit));
    return true;
}

bool CommandScanner::Float(float& out) {
    if (failed || !SkipSpace()) {
        return false;
    }
    char* end = nullptr;
    const float value = std::strtof(position, &end);
    if (end == position) {
        failed = true;
        return false;
    }
    position = end;
    out = value;
    return true;
}
