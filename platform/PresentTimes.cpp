#include "platform/PresentTimes.h"

#include <cstdlib>

namespace platform {
namespace {
// Large enough that a minute of frames is written in a few calls, not one a frame.
constexpr std::size_t kBufferBytes = 1 << 16;
}  // namespace

PresentTimes::~PresentTimes() {
    Close();
}

void PresentTimes::Open() {
    Close();
    const char* path = std::getenv("ZENTARI_PRESENT_TIMES");
    if (path == nullptr || *path == '\0') {
        return;
    }
    file_ = std::fopen(path, "w");
    if (file_ != nullptr) {
        std::setvbuf(file_, nullptr, _IOFBF, kBufferBytes);
    }
}

void PresentTimes::Close() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

void PresentTimes::Record(double clockMs) {
    if (file_ != nullptr) {
        std::fprintf(file_, "%.3f\n", clockMs);
    }
}

}  // namespace platform
