// The paced loop and start-up on the real SDL backend (offscreen video driver,
// real clock), so the figures include the real wait and present.
#include <benchmark/benchmark.h>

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

// Mean, deviation and worst of 600 real frame periods, in milliseconds.
void BM_PacedLoopFramePeriod(benchmark::State& state) {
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
        for (int frame = 0; frame < 600; ++frame) {
            process.Turn();
            periods.push_back(process.App().frameDelta * 1000.0);
        }
        process.Shutdown();
        double sum = 0.0;
        double worst = 0.0;
        for (double period : periods) {
            sum += period;
            worst = std::max(worst, period);
        }
        const double mean = sum / static_cast<double>(periods.size());
        double squares = 0.0;
        for (double period : periods) {
            squares += (period - mean) * (period - mean);
        }
        state.counters["mean_ms"] = mean;
        state.counters["stddev_ms"] = std::sqrt(squares / static_cast<double>(periods.size()));
        state.counters["worst_ms"] = worst;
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
