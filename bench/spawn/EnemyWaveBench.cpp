// One stage frame with 200 enemies of mixed firing kinds in the field, kept
// at 200 as they leave, with the bullets they fire: the whole frame (update,
// collide, draw to the discarding draw log), in microseconds per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "play/CShooting.h"
#include "player/CJiki.h"
#include "support/BenchPlayScene.h"
#include "support/QuietGameFolder.h"

namespace {
constexpr int kWarmUpFrames = 600;

// Kinds that fire on their own timers, from every family that fires.
constexpr int kFiringKinds[] = {7,  10, 12, 14, 22, 24, 28,  35,  69,
                                75, 77, 79, 81, 84, 86, 106, 108, 3};
constexpr int kKindCount = sizeof(kFiringKinds) / sizeof(kFiringKinds[0]);

// Spawns firing kinds along the top until `count` enemies are in play.
void TopUp(CShooting& play, int count, int& next) {
    while (play.enemies.Count() < count) {
        const int kind = kFiringKinds[next % kKindCount];
        play.SpawnEnemy(kind, 80 + (next * 37) % 260, (next * 11) % 60);
        ++next;
    }
}

void BM_StageFrameWithEnemies(benchmark::State& state) {
    QuietGameFolder folder("zentari-wave-bench", {"BITMAP"});
    BenchPlayScene game(folder.Path(), false);
    if (!game.Enter(state, CShooting::ModeSecond, 0)) {
        return;
    }
    CShooting& play = game.Play();
    const int count = static_cast<int>(state.range(0));
    int next = 0;
    // Until the bullets have filled the field.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        play.player->lives = 9;
        TopUp(play, count, next);
        game.session.Step();
    }
    long bullets = 0;
    for (auto _ : state) {
        play.player->lives = 9;
        TopUp(play, count, next);
        game.session.Step();
        bullets += play.enemyShots.Count();
    }
    state.counters["enemies"] = static_cast<double>(play.enemies.Count());
    state.counters["bullets"] =
        static_cast<double>(bullets) / static_cast<double>(std::max<long>(1, state.iterations()));
    game.session.Shutdown();
}

BENCHMARK(BM_StageFrameWithEnemies)->Arg(200)->Unit(benchmark::kMicrosecond);
}  // namespace
