// The real game in its window, paced at 60 frames a second, flying a stage:
// the share of one core the process needs, every thread counted (the GL
// driver's rasteriser threads too). Under Xvfb that is llvmpipe's cost.
//
//   xvfb-run -a zentari_bench --benchmark_filter=PacedStageCpu
//
// The ship stays put and is kept from being hit; the cores are CPU time over
// wall time across the measured frames.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "app/GameProcess.h"
#include "play/CShooting.h"
#include "support/BenchGameFolder.h"
#include "tools/runner/StageProbe.h"

namespace {
// Frames that load the title and the stage, then half a minute of play.
constexpr int kLoadingFrames = 120;
constexpr int kMeasuredFrames = 1800;

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_PacedStageCpu(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int stage = int(state.range(0));
    BenchGameFolder folder;
    for (auto _ : state) {
        GameProcess process;
        if (!process.Boot() || !process.Turn()) {
            state.SkipWithError("the game did not start");
            return;
        }
        CGame& game = *process.App().game;
        game.RequestStartGame(CShooting::ModeFirst, 0);
        game.playScene->stage = stage;
        bool running = true;
        for (int frame = 0; frame < kLoadingFrames && running; ++frame) {
            StageProbe::HoldInvincible(*game.playScene);
            running = process.Turn();
        }
        const double cpuBefore = ProcessCpuSeconds();
        const auto wallBefore = Clock::now();
        for (int frame = 0; frame < kMeasuredFrames && running; ++frame) {
            StageProbe::HoldInvincible(*game.playScene);
            running = process.Turn();
        }
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        process.Shutdown();
        if (!running) {
            state.SkipWithError("the game ended during the stage");
            return;
        }
        state.counters["cores"] = cpu / wall;
        state.counters["frames_per_s"] = double(kMeasuredFrames) / wall;
    }
}
BENCHMARK(BM_PacedStageCpu)
    ->ArgName("stage")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
}  // namespace
