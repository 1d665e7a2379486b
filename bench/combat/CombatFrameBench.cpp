// One play frame with the ship in the field, a few enemies, the ship firing
// and 1,000 / 10,000 / 50,000 enemy bullets of mixed straight kinds:
// the whole frame (move, collide, draw) to the discarding draw log and to
// the software renderer, the drawing alone, and the collision steps alone.
#include <benchmark/benchmark.h>

#include <string>

#include "enemy/CEnemy.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "support/BenchPlayScene.h"
#include "support/QuietGameFolder.h"

namespace {
constexpr int kEnemies = 8;
constexpr int kStraightKinds = 5;
constexpr int kEnemySprite = 24;
constexpr int kEnemyLife = 1000000000;

// A target for the ship's shots that never fires, so the bullet count stays as set.
class TargetEnemy : public CEnemy {
  public:
    TargetEnemy(CShooting* scene, int left, int top)
        : CEnemy(scene, scene->images->Get(kEnemySprite), 32, 32, left, top,
                 HitRect{11, 11, 21, 21}, kEnemyShotMargin, 0, 0) {
        life = kEnemyLife;
    }
    void Update(float frameDelta) override { Animate(frameDelta); }
};

void FillBullets(CShooting& play, int count) {
    for (int i = 0; i < count; ++i) {
        // Spread over the upper field, clear of the ship; still, so the count holds while timing.
        const int x = 72 + (i * 7) % 304;
        const int y = 64 + (i * 13) % 230;
        const float angle = static_cast<float>(i % 628) * 0.01f;
        switch (i % kStraightKinds) {
            case 0:
                play.CreateEnemyShot(x, y, 0, angle, i % 8);
                break;
            case 1:
                play.CreateMiddleShot(x, y, 0, angle, i % 8);
                break;
            case 2:
                play.CreateChipShot(x, y, 0, angle, i % 8);
                break;
            case 3:
                play.CreateStarShot(x, y, 0, angle, i % 8);
                break;
            default:
                play.CreateAccelShot(x, y, 0, angle, 0, i % 8);
                break;
        }
    }
}

enum class Measure { Frame, DrawOnly, CollisionsOnly };

void CombatFrame(benchmark::State& state, bool renderPixels, Measure measure) {
    QuietGameFolder folder("zentari-combat-bench", {"BITMAP", "WAVDATA", "MSCDATA"});
    BenchPlayScene game(folder.Path(), renderPixels);
    if (!game.Enter(state, CShooting::ModeFirst, 1)) {
        return;
    }
    CShooting& play = game.Play();
    for (int i = 0; i < kEnemies; ++i) {
        play.enemies.Append(new TargetEnemy(&play, 80 + 36 * i, 100));
    }
    const int count = static_cast<int>(state.range(0));
    FillBullets(play, count);
    FrameInput firing;
    firing.keysHeld.push_back(key::Z);
    for (auto _ : state) {
        switch (measure) {
            case Measure::Frame:
                game.session.Step(firing);
                break;
            case Measure::DrawOnly:
                play.Draw();
                break;
            case Measure::CollisionsOnly:
                play.RunCollisions();
                break;
        }
    }
    state.counters["bullets"] = static_cast<double>(play.enemyShots.Count());
    // Inverted rate of bullets per nanosecond: nanoseconds per bullet.
    state.counters["ns_per_bullet"] = benchmark::Counter(
        static_cast<double>(count) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    game.session.Shutdown();
}

void BM_CombatFrameDiscardingLog(benchmark::State& state) {
    CombatFrame(state, false, Measure::Frame);
}
void BM_CombatDrawDiscardingLog(benchmark::State& state) {
    CombatFrame(state, false, Measure::DrawOnly);
}
void BM_CombatFrameSoftwareRenderer(benchmark::State& state) {
    CombatFrame(state, true, Measure::Frame);
}
void BM_CombatDrawSoftwareRenderer(benchmark::State& state) {
    CombatFrame(state, true, Measure::DrawOnly);
}
void BM_CombatCollisionSteps(benchmark::State& state) {
    CombatFrame(state, false, Measure::CollisionsOnly);
}

BENCHMARK(BM_CombatFrameDiscardingLog)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatDrawDiscardingLog)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatFrameSoftwareRenderer)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatDrawSoftwareRenderer)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatCollisionSteps)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);
}  // namespace
