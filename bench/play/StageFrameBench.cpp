// Every stage as the headless runner plays it on the software renderer: the
// game started straight into the stage, the ship firing and kept from being
// hit, each whole frame (update, drawing, present copy) timed on its own.
//
//   zentari_bench --benchmark_filter=StageFrames
//
// The counters are milliseconds per frame over the stage's first frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/CGame.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "tools/runner/HeadlessSession.h"
#include "tools/runner/StageProbe.h"

namespace {
// A minute and a half of play at 60 frames a second, after the frames that
// load the title and the stage, which are not drawing.
constexpr int kFrames = 5400;
constexpr int kLoadingFrames = 120;
// The shot key is let go now and then, so each press fires afresh through dialogue too.
constexpr int kTapPeriod = 30;
constexpr int kTapReleaseFrames = 2;

void BM_StageFramesSoftware(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int mode = int(state.range(0));
    const int stage = int(state.range(1));
    for (auto _ : state) {
        HeadlessSession session(ZENTARI_GAME_FOLDER, headless::Options{true});
        if (!session.Boot()) {
            state.SkipWithError("the game did not start");
            return;
        }
        session.Game().RequestStartGame(mode, 0);
        session.Play().stage = stage;
        std::vector<double> frames;
        frames.reserve(kFrames - kLoadingFrames);
        FrameInput firing;
        for (int frame = 0; frame < kFrames; ++frame) {
            StageProbe::HoldInvincible(session.Play());
            firing.keysHeld.clear();
            if (frame % kTapPeriod < kTapPeriod - kTapReleaseFrames) {
                firing.keysHeld.push_back(key::Z);
            }
            const auto start = Clock::now();
            const bool running = session.Step(firing);
            const auto end = Clock::now();
            if (frame >= kLoadingFrames) {
                frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            }
            if (!running) {
                break;
            }
        }
        session.Shutdown();
        if (frames.empty()) {
            state.SkipWithError("the game ended while loading");
            return;
        }
        std::vector<double> sorted = frames;
        std::sort(sorted.begin(), sorted.end());
        double total = 0.0;
        for (double ms : frames) {
            total += ms;
        }
        const std::size_t count = sorted.size();
        state.counters["frames"] = double(count);
        state.counters["mean_ms"] = total / double(count);
        state.counters["median_ms"] = sorted[count / 2];
        state.counters["p99_ms"] = sorted[count - 1 - count / 100];
        state.counters["worst_ms"] = sorted.back();
    }
}

// Stages 1-5 of the first mode, then the two extra stages.
BENCHMARK(BM_StageFramesSoftware)
    ->ArgNames({"mode", "stage"})
    ->Args({CShooting::ModeFirst, 1})
    ->Args({CShooting::ModeFirst, 2})
    ->Args({CShooting::ModeFirst, 3})
    ->Args({CShooting::ModeFirst, 4})
    ->Args({CShooting::ModeFirst, 5})
    ->Args({CShooting::ModeExtra1, 1})
    ->Args({CShooting::ModeExtra2, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
}  // namespace
