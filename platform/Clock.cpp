/*
 * Reads the time either from SDL's performance counter since construction or from two stored
 * values that only calls can move. Sleep and WaitUntil work through NowMs in manual mode, so
 * neither really blocks there.
 */
#include "platform/Clock.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace platform {
namespace {
constexpr double kMsPerSecond = 1000.0;
// Sleeps may overshoot by about a scheduler tick; the rest of the wait spins.
constexpr double kSpinMs = 1.5;
}  // namespace

Clock::Clock() : start_(SDL_GetPerformanceCounter()) {}

void Clock::SetManual(bool manual) {
    manual_ = manual;
    manualMs_ = 0.0;
    waitedUntilMs_ = 0.0;
}

double Clock::NowMs() const {
    if (manual_) {
        return std::max(manualMs_, waitedUntilMs_);
    }
    const std::uint64_t ticks = SDL_GetPerformanceCounter() - start_;
    return double(ticks) * kMsPerSecond / double(SDL_GetPerformanceFrequency());
}

void Clock::Sleep(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    if (manual_) {
        manualMs_ = NowMs() + milliseconds;
    } else {
        SDL_Delay(Uint32(milliseconds));
    }
}

void Clock::WaitUntil(double deadlineMs) {
    if (manual_) {
        manualMs_ = NowMs();
        // From 100 ms, a wait until 116 reads 116, yet Advance(20) then gives 120, not 136.
        waitedUntilMs_ = deadlineMs;
        return;
    }
    for (double remaining = deadlineMs - NowMs(); remaining > 0.0;
         remaining = deadlineMs - NowMs()) {
        if (remaining > kSpinMs) {
            // Cutting off the fraction and adding one asks for at least 1 ms: with 10.0 left it
            // delays 9.
            SDL_Delay(Uint32(remaining - kSpinMs) + 1);
        } else {
            std::this_thread::yield();
        }
    }
}

void Clock::Advance(double milliseconds) {
    if (manual_) {
        manualMs_ += milliseconds;
    }
}

}  // namespace platform
