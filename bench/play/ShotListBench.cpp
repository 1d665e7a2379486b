// Per-object cost of moving and drawing a list of straight-moving shots.
#include <benchmark/benchmark.h>

#include <chrono>

#include "enemy/CJikiShot.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "support/BenchGameFolder.h"
#include "support/BenchPlayScene.h"

namespace {
// The small round shot's cells, as its sheet holds them.
constexpr int kCellSide = 10;

// Stands in for a straight enemy shot: the heading is fixed at construction, and the hit box
// reaches 4 to each side of the centre.
class StraightShot : public CJikiShot {
  public:
    StraightShot(CShooting* scene, int sprite, int centreX, int centreY, float heading)
        : CJikiShot(scene, sprite, kCellSide, kCellSide, centreX, centreY, HitRect{-4, -4, 4, 4}),
          angle(heading) {
        speed = 1;
    }
    void Move(float frameDelta) override { MoveStraight(angle, frameDelta); }

  private:
    float angle;
};

void MoveAndDrawShots(benchmark::State& state, bool renderPixels) {
    BenchGameFolder folder;
    // Declared after the folder, so it is destroyed first, while the folder object still exists.
    BenchPlayScene game(std::filesystem::current_path().string(), renderPixels);
    if (!game.BootWithPlayImages(state)) {
        return;
    }
    CShooting& play = game.Play();
    const int image = play.bulletImages->Get(0);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // Rows of 300, one pixel apart: shot 301 lands at (71, 62). Positions repeat only from
        // shot 105,000 on, beyond the largest count run.
        play.enemyShots.Append(new StraightShot(&play, image, 70 + i % 300, 61 + (i / 300) % 350,
                                                static_cast<float>(i) * 0.01f));
    }
    const float frameDelta = 1.0f / 60.0f;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        // All shots move before any is drawn, and the loop neither steps the session nor presents
        // a frame.
        play.enemyShots.ForEach([frameDelta](CJikiShot* shot) { shot->Move(frameDelta); });
        play.enemyShots.ForEach([](CJikiShot* shot) { shot->Draw(); });
    }
    const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    // One move plus one draw per shot: 5 ms over 100 iterations of 1,000 shots gives 50 ns.
    state.counters["ns_per_shot"] =
        spent.count() / (static_cast<double>(state.iterations()) * static_cast<double>(count));
    // The shots go before the pictures they were built with, and the session shuts down last.
    play.enemyShots.Clear();
    play.ReleasePlayImages();
    game.session.Shutdown();
}

void BM_ShotsToSoftwareRenderer(benchmark::State& state) {
    MoveAndDrawShots(state, true);
}
void BM_ShotsToDiscardingLog(benchmark::State& state) {
    MoveAndDrawShots(state, false);
}

// Each argument is the number of shots in the list.
BENCHMARK(BM_ShotsToSoftwareRenderer)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotsToDiscardingLog)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
}  // namespace
