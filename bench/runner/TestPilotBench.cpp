// The runner's test pilot: its decision for one frame (following every bullet,
// then trying each move against those that come near) with 1,000 and 5,000
// enemy bullets spread over the field and drifting, the ship low in the middle
// as in play. Only the decision is timed; the bullets' move between frames is not.
#include <benchmark/benchmark.h>

#include "app/CDxApp.h"
#include "enemy/CJikiShot.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "support/BenchPlayScene.h"
#include "support/QuietGameFolder.h"
#include "tools/runner/TestPilot.h"

namespace {
constexpr double kFrameMs = 50.0 / 3.0;
constexpr int kDriftSpeed = 40;

void FillDriftingBullets(CShooting& play, int count) {
    for (int i = play.enemyShots.Count(); play.enemyShots.Count() < count; ++i) {
        const int x = 72 + (i * 7) % 304;
        const int y = 64 + (i * 13) % 356;
        play.CreateEnemyShot(x, y, kDriftSpeed, static_cast<float>(i % 628) * 0.01f, i % 8);
    }
}

void BM_TestPilotDecision(benchmark::State& state) {
    QuietGameFolder folder("zentari-pilot-bench", {"BITMAP", "WAVDATA", "MSCDATA"});
    BenchPlayScene game(folder.Path(), false);
    if (!game.Enter(state, CShooting::ModeFirst, 0)) {
        return;
    }
    CShooting& play = game.Play();
    play.player->x = 190.0f;
    play.player->y = 330.0f;
    // No frame is stepped, so the frame time is set as a 60 Hz frame would leave it.
    play.app->frameDelta = static_cast<float>(kFrameMs / 1000.0);
    const int count = static_cast<int>(state.range(0));
    FillDriftingBullets(play, count);
    TestPilot pilot;
    pilot.Step(play, kFrameMs);
    for (auto _ : state) {
        state.PauseTiming();
        play.MoveShotList(play.enemyShots);
        FillDriftingBullets(play, count);
        state.ResumeTiming();
        benchmark::DoNotOptimize(pilot.Step(play, kFrameMs));
    }
    state.counters["bullets"] = static_cast<double>(play.enemyShots.Count());
    game.session.Shutdown();
}
}  // namespace

BENCHMARK(BM_TestPilotDecision)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
