// How the stage-script reader reads one line: which command it is, its
// numbers, and the delay mark that follows an Enemy or Item line.
#pragma once

#include <string>

namespace stageline {

enum class Command { None, Wait, Enemy, Boss, Item, BackgroundChange, End };

// The first command word found anywhere in the line, in the reader's search
// order; a line that is exactly "End" is the End command.
Command FindCommand(const std::string& line);

// Reads up to `count` whole numbers after the line's first word, the way
// "%*s%d%d%d" does, into values[0..]; returns how many were read. The values
// not read are left as they were. A number beyond int is clamped to its range.
int ScanNumbers(const std::string& line, int* values, int count);

// Seconds before the next line, from the first delay mark found; 0 without one.
float DelayAfter(const std::string& line);

}  // namespace stageline
