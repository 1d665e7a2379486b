// Every stage as the headless runner plays it on the software renderer, whole:
// the game started straight into the stage, the test pilot flying the ship
// (under the bosses, which a ship standing still may never hit), the ship kept
// from being hit and firing at full power, each whole frame (update, drawing,
// present copy) timed on its own from the first frame of play to the stage's
// end (the next stage started, or play left for the ending).
//
//   zentari_bench --benchmark_filter=StageFrames
//
// In the first extra stage the ship stays put and taps the shot instead (see
// below). The counters are milliseconds per frame, with the densest frame (most enemy
// bullets), the worst frame and the worst of the boss fights; the slowest
// frames are also written to stderr with what was on screen, to tell a dense
// field from work done once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <vector>

#include "app/CGame.h"
#include "boss/extra1/CBossCF3.h"
#include "boss/spell/SpellBarState.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "play/stage/CShotText.h"
#include "tools/runner/HeadlessSession.h"
#include "tools/runner/RunnerScript.h"
#include "tools/runner/StageProbe.h"
#include "tools/runner/TestPilot.h"

namespace {
// The longest stage, the first extra one with its boss's revival, takes some twelve minutes of
// play; a stage not over by then has stalled.
constexpr int kMaxFrames = 50000;
constexpr int kFramesReported = 5;

struct TimedFrame {
    int frame = 0;
    double ms = 0.0;
    int bullets = 0;
    bool boss = false;
    bool card = false;
    bool talking = false;
    int endState = StageEndState::Playing;
};

TimedFrame Observe(const CShooting& play, int frame, double ms) {
    return {frame,
            ms,
            play.enemyShots.Count() + play.signalShots.Count(),
            play.boss != nullptr,
            play.spellBar->active != 0,
            play.talking != 0,
            play.stageEnd->state};
}

// The frame with the most bullets, the slower of equals.
const TimedFrame& Densest(const std::vector<TimedFrame>& frames) {
    return *std::max_element(frames.begin(), frames.end(), [](const auto& a, const auto& b) {
        return a.bullets != b.bullets ? a.bullets < b.bullets : a.ms < b.ms;
    });
}

void Report(int mode, int stage, const std::vector<TimedFrame>& frames) {
    std::vector<TimedFrame> slowest = frames;
    const auto shown = slowest.begin() + std::min<std::ptrdiff_t>(kFramesReported, slowest.size());
    std::partial_sort(slowest.begin(), shown, slowest.end(),
                      [](const auto& a, const auto& b) { return a.ms > b.ms; });
    for (auto it = slowest.begin(); it != shown; ++it) {
        std::fprintf(stderr, "mode %d stage %d: frame %d %.2f ms, %d bullets%s%s%s%s\n", mode,
                     stage, it->frame, it->ms, it->bullets, it->boss ? ", boss" : "",
                     it->card ? ", spell card" : "", it->talking ? ", dialogue" : "",
                     it->endState != StageEndState::Playing ? ", stage over" : "");
    }
}

void BM_StageFramesSoftware(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int mode = int(state.range(0));
    const int stage = int(state.range(1));
    const bool piloted = state.range(2) != 0;
    for (auto _ : state) {
        HeadlessSession session(ZENTARI_GAME_FOLDER, headless::Options{true});
        if (!session.Boot()) {
            state.SkipWithError("the game did not start");
            return;
        }
        session.Game().RequestStartGame(mode, 0);
        session.Play().stage = stage;
        std::vector<TimedFrame> frames;
        TestPilot pilot;
        FrameInput input;
        bool playing = false;
        bool over = false;
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            CShooting& play = session.Play();
            StageProbe::HoldInvincible(play);
            StageProbe::HoldFullPower(play);
            if (mode == CShooting::ModeExtra1) {
                // The first extra boss's last card comes only to a player who grazed enough.
                play.graze = std::max(play.graze, CBossCF3::kGrazeForLastCard);
            }
            const auto start = Clock::now();
            const bool running = session.Step(input);
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            // The stage is over once the next one has started or play was left.
            over = !running ||
                   (playing && (play.stage != stage || play.gameMode != mode || !play.active));
            if (over) {
                break;
            }
            // Frames count from the script's start: those before load the title and the stage.
            playing = playing || (play.active && play.stageScript->state != CShotText::Stopped);
            if (playing) {
                frames.push_back(Observe(play, int(frames.size()), ms));
            }
            if (piloted) {
                input = pilot.Step(play, input.deltaMs);
            } else {
                input.keysHeld.clear();
                if (TappedKeyHeld(frame)) {
                    input.keysHeld.push_back(key::Z);
                }
            }
        }
        session.Shutdown();
        if (frames.empty()) {
            state.SkipWithError("play never started");
            return;
        }
        std::vector<TimedFrame> fight;
        std::copy_if(frames.begin(), frames.end(), std::back_inserter(fight),
                     [](const TimedFrame& f) { return f.boss; });
        std::vector<double> sorted(frames.size());
        std::transform(frames.begin(), frames.end(), sorted.begin(),
                       [](const TimedFrame& f) { return f.ms; });
        std::sort(sorted.begin(), sorted.end());
        const std::size_t count = sorted.size();
        const TimedFrame& densest = Densest(frames);
        const auto worst = std::max_element(
            frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.ms < b.ms; });
        state.counters["frames"] = double(count);
        // 0 when the stage had not ended by the last frame: the figures miss its end.
        state.counters["ended"] = over ? 1.0 : 0.0;
        state.counters["median_ms"] = sorted[count / 2];
        state.counters["p99_ms"] = sorted[count - 1 - count / 100];
        state.counters["worst_ms"] = worst->ms;
        state.counters["worst_frame"] = worst->frame;
        state.counters["densest_bullets"] = densest.bullets;
        state.counters["densest_ms"] = densest.ms;
        if (!fight.empty()) {
            state.counters["boss_densest_bullets"] = Densest(fight).bullets;
            state.counters["boss_densest_ms"] = Densest(fight).ms;
            state.counters["boss_worst_ms"] =
                std::max_element(fight.begin(), fight.end(), [](const auto& a, const auto& b) {
                    return a.ms < b.ms;
                })->ms;
        }
        Report(mode, stage, frames);
    }
}

// Stages 1-5 of the first mode, then the two extra stages. The first extra boss outlasts the
// pilot, which keeps out from under her, so there the ship stays put and taps the shot.
BENCHMARK(BM_StageFramesSoftware)
    ->ArgNames({"mode", "stage", "pilot"})
    ->Args({CShooting::ModeFirst, 1, 1})
    ->Args({CShooting::ModeFirst, 2, 1})
    ->Args({CShooting::ModeFirst, 3, 1})
    ->Args({CShooting::ModeFirst, 4, 1})
    ->Args({CShooting::ModeFirst, 5, 1})
    ->Args({CShooting::ModeExtra1, 1, 0})
    ->Args({CShooting::ModeExtra2, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
}  // namespace
