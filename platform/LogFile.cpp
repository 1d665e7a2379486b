/*
 * Keeps one optional log file whose open handle doubles as the on/off state, so repeated enabling
 * does not truncate it again and writing while off does nothing.
 */
#include "platform/LogFile.h"

#include <cstdarg>

namespace platform {
namespace {
constexpr const char* kLogFileName = "Log.txt";
}

LogFile::~LogFile() {
    Enable(false);
}

void LogFile::Enable(bool enabled) {
    if (enabled && file_ == nullptr) {
        file_ = std::fopen(kLogFileName, "w");
    } else if (!enabled && file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

void LogFile::Write(const char* format, ...) {
    if (file_ == nullptr) {
        return;
    }
    va_list args;
    va_start(args, format);
    std::vfprintf(file_, format, args);
    va_end(args);
    std::fputc('\n', file_);
    // Flushed per line so that earlier lines survive a crash.
    std::fflush(file_);
}

}  // namespace platform
