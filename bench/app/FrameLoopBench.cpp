// The paced loop and start-up on the real SDL backend (offscreen video driver,
// real clock), so the figures include the real wait and present.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/CDxApp.h"
#include "app/GameProcess.h"
#include "support/BenchGameFolder.h"

namespace {
void UseOffscreenDevices() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A minute of real frame periods, present to present on the wall clock, beside
// what the game's own clock made of the same minute.
void BM_PacedLoopFramePeriod(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = 3600;
    UseOffscreenDevices();
    BenchGameFolder folder;
    for (auto _ : state) {
        GameProcess process;
        if (!process.Boot()) {
            state.SkipWithError("the game did not start");
            return;
        }
        // The first frame carries the title's loading time; the loop proper starts after it.
        process.Turn();
        std::vector<double> periods;
        periods.reserve(kFrames);
        double gameClockMs = 0.0;
        auto previous = Clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            process.Turn();
            const auto presented = Clock::now();
            periods.push_back(
                std::chrono::duration<double, std::milli>(presented - previous).count());
            gameClockMs += process.App().frameDelta * 1000.0;
            previous = presented;
        }
        process.Shutdown();
        double wallMs = 0.0;
        for (double period : periods) {
            wallMs += period;
        }
        const double mean = wallMs / kFrames;
        double squares = 0.0;
        for (double period : periods) {
            squares += (period - mean) * (period - mean);
        }
        std::vector<double> sorted = periods;
        std::sort(sorted.begin(), sorted.end());
        state.counters["mean_ms"] = mean;
        state.counters["stddev_ms"] = std::sqrt(squares / kFrames);
        state.counters["p1_ms"] = sorted[kFrames / 100];
        state.counters["p99_ms"] = sorted[kFrames - kFrames / 100];
        state.counters["worst_ms"] = sorted.back();
        // Per cent by which the game's clock differs from the wall clock over the run.
        state.counters["clock_drift_pct"] = (gameClockMs - wallMs) / wallMs * 100.0;
    }
}
BENCHMARK(BM_PacedLoopFramePeriod)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
    UseOffscreenDevices();
    BenchGameFolder folder;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GameProcess process;
        if (!process.Boot()) {
            state.SkipWithError("the game did not start");
            return;
        }
        process.Turn();
        const auto presented = std::chrono::steady_clock::now();
        state.counters["startup_ms"] =
            std::chrono::duration<double, std::milli>(presented - start).count();
        process.Shutdown();
    }
}
BENCHMARK(BM_StartUpToFirstTitleFrame)->Iterations(3)->Unit(benchmark::kMillisecond);
}  // namespace
