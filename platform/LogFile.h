// The platform log "Log.txt": load failures and device trouble, one line each.
#pragma once

#include <cstdio>

namespace platform {

class LogFile {
  public:
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // Opens (truncating) the log in the working directory; closes it when off.
    void Enable(bool enabled);
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace platform
