// A frame of 10,000 enemy bullets drawn turned beside the same bullets drawn
// unturned, the two in turn frame by frame; "ratio" is turned time over
// unturned time. Once on the software renderer, once in the real window (under
// Xvfb, OpenGL through llvmpipe), each frame carried out before its time is read.
//
//   xvfb-run -a zentari_bench --benchmark_filter=TurnedBullets
#include <benchmark/benchmark.h>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "app/GameProcess.h"
#include "enemy/CJikiShot.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "support/AlternatingFrames.h"
#include "support/BenchGameFolder.h"
#include "support/BenchPlayScene.h"

namespace {
constexpr int kBullets = 10000;
constexpr int kFullBrightness = 255;

void DrawBullets(int image, bool turned) {
    ClearScreen();
    SetBlendMode(BlendMode::Alpha, CJikiShot::kDefaultAlpha);
    for (int i = 0; i < kBullets; ++i) {
        // At the bullets' own strength, turned to every angle a volley spreads over, as
        // the game's bullets are.
        const double angle = turned ? i * 0.01 : 0.0;
        DrawImageRotated(40 + (i * 37) % 400, 40 + (i * 91) % 400, 1.0, angle, image, 1, 0);
    }
    SetBlendMode(BlendMode::None, 100);
    FlushDrawing();
    PresentFrame();
}

void BM_TurnedBulletsAgainstUnturned(benchmark::State& state) {
    BenchGameFolder folder;
    BenchPlayScene game(std::filesystem::current_path().string(), true);
    if (!game.BootWithPlayImages(state)) {
        return;
    }
    CShooting& play = game.Play();
    const int image = play.bulletImages->Get(int(state.range(0)));
    TimeAlternating(
        state, "turned", [&] { DrawBullets(image, true); }, "unturned",
        [&] { DrawBullets(image, false); });
    play.ReleasePlayImages();
    game.session.Shutdown();
}

void BM_TurnedBulletsInWindow(benchmark::State& state) {
    // The benchmarks before this one leave the kit headless.
    headless::Disable();
    BenchGameFolder folder;
    GameProcess process;
    if (!process.Boot()) {
        state.SkipWithError("the game did not start");
        headless::Enable();
        return;
    }
    CShooting& play = *process.App().game->playScene;
    play.LoadPlayImages();
    SetDrawBrightness(kFullBrightness, kFullBrightness, kFullBrightness);
    const int image = play.bulletImages->Get(int(state.range(0)));
    TimeAlternating(
        state, "turned", [&] { DrawBullets(image, true); }, "unturned",
        [&] { DrawBullets(image, false); });
    play.ReleasePlayImages();
    process.Shutdown();
    headless::Enable();
}

// Bullet pictures of the play table: a needle, a star and a small sphere.
void BulletPictures(benchmark::internal::Benchmark* family) {
    family->ArgName("picture")->Arg(5)->Arg(14)->Arg(24)->UseManualTime()->Unit(
        benchmark::kMillisecond);
}
BENCHMARK(BM_TurnedBulletsAgainstUnturned)->Apply(BulletPictures);
BENCHMARK(BM_TurnedBulletsInWindow)->Apply(BulletPictures);
}  // namespace
