#include "platform/Clock.h"

#include <SDL.h>

namespace platform {
namespace {
constexpr double kMsPerSecond = 1000.0;
}

Clock::Clock() : start_(SDL_GetPerformanceCounter()) {}

void Clock::SetManual(bool manual) {
    manual_ = manual;
    manualMs_ = 0.0;
}

double Clock::NowMs() const {
    if (manual_) {
        return manualMs_;
    }
    const std::uint64_t ticks = SDL_GetPerformanceCounter() - start_;
    return double(ticks) * kMsPerSecond / double(SDL_GetPerformanceFrequency());
}

void Clock::Sleep(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    if (manual_) {
        manualMs_ += milliseconds;
    } else {
        SDL_Delay(Uint32(milliseconds));
    }
}

void Clock::Advance(double milliseconds) {
    if (manual_) {
        manualMs_ += milliseconds;
    }
}

}  // namespace platform
