/*
 * Formats lines while enabled, cutting each to 511 characters plus the terminator, and hands them
 * over by a swap that leaves the log empty.
 */
#include "platform/CallLog.h"

#include <cstdarg>
#include <cstdio>

namespace platform {

void CallLog::Add(const char* format, ...) {
    if (!enabled_) {
        return;
    }
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    lines_.emplace_back(line);
}

std::vector<std::string> CallLog::Take() {
    std::vector<std::string> taken;
    taken.swap(lines_);
    return taken;
}

}  // namespace platform
