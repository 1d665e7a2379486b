// Sprite throughput: 10,000 blended 16x16 sprites a frame through the
// platform layer and through raw SDL, on the software renderer and, where the
// machine has one, an accelerated renderer behind an offscreen window.
//
//   zentari_bench --benchmark_filter=Sprites --benchmark_repetitions=10
//
// BM_SpritesLayerAgainstRawSdl alternates the two frame by frame, so a busy
// machine slows both alike; its "ratio" counter is layer time over SDL time.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/platform/KitSprites.h"
#include "bench/platform/RawSdlSprites.h"
#include "bench/platform/SpritePattern.h"
#include "bench/support/AlternatingFrames.h"
#include "platform/Diagnostics.h"
#include "platform/Headless.h"
#include "platform/Platform.h"

namespace {

using spritebench::KindName;

// Needs the platform started by the caller. The sprite is loaded before the loop so that loading
// is not timed, and a negative handle skips the run.
void RunKitFrames(benchmark::State& state) {
    const int kind = int(state.range(0));
    const int image = spritebench::LoadKitSprite();
    if (image < 0) {
        state.SkipWithError("sprite did not load");
        return;
    }
    for (auto _ : state) {
        spritebench::DrawKitFrame(image, kind);
    }
    state.SetLabel(std::string(KindName(kind)) + " on " + diagnostics::RendererName());
}

// Borrows the renderer for the length of the call; null means the factory could not make one, and
// the benchmark is skipped.
void RunRawFrames(benchmark::State& state, spritebench::RawSdlSprites* raw) {
    if (raw == nullptr) {
        state.SkipWithError("no accelerated renderer on this machine");
        return;
    }
    const int kind = int(state.range(0));
    for (auto _ : state) {
        raw->DrawFrame(kind);
    }
    state.SetLabel(std::string(KindName(kind)) + " on " + raw->RendererName());
}

void BM_KitSpritesSoftware(benchmark::State& state) {
    headless::Enable();
    if (PlatformInit() != 0) {
        state.SkipWithError("no headless kit");
        return;
    }
    RunKitFrames(state);
    PlatformEnd();
}

void BM_KitSpritesAccelerated(benchmark::State& state) {
    // The final 0 leaves any driver already set in the environment in force.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Headless mode is turned off and windowed mode chosen before PlatformInit. Every branch below
    // then reaches the end of the function, so headless mode is back on for benchmarks run later
    // in the same process.
    headless::Disable();
    SetWindowedMode(1);
    if (PlatformInit() != 0) {
        state.SkipWithError("no window");
    } else if (!diagnostics::RendererAccelerated()) {
        state.SkipWithError("no accelerated renderer on this machine");
    } else {
        RunKitFrames(state);
    }
    PlatformEnd();
    headless::Enable();
}

void BM_RawSdlSpritesSoftware(benchmark::State& state) {
    // The temporary unique_ptr lives until the end of this full statement, so the pointer stays
    // valid throughout RunRawFrames.
    RunRawFrames(state, spritebench::RawSdlSprites::CreateSoftware().get());
}

void BM_RawSdlSpritesAccelerated(benchmark::State& state) {
    RunRawFrames(state, spritebench::RawSdlSprites::CreateAccelerated().get());
}

// Keeps both software renderers alive at once, with all loading and creation done before the timed
// loop. If the layer takes 6 ms a frame and SDL 5 ms, the ratio is 1.2.
void BM_SpritesLayerAgainstRawSdl(benchmark::State& state) {
    const int kind = int(state.range(0));
    headless::Enable();
    if (PlatformInit() != 0) {
        state.SkipWithError("no headless kit");
        return;
    }
    const int image = spritebench::LoadKitSprite();
    const std::unique_ptr<spritebench::RawSdlSprites> raw =
        spritebench::RawSdlSprites::CreateSoftware();
    TimeAlternating(
        state, "layer", [&] { spritebench::DrawKitFrame(image, kind); }, "sdl",
        [&] { raw->DrawFrame(kind); });
    state.SetLabel(std::string(KindName(kind)) + " on software");
    PlatformEnd();
}

}  // namespace

// The range runs from kAlpha (0) to kAdditive (2), leaving out kTriangles (3), which the layer has
// no drawing for. The "min" statistic is taken over the repetitions, so it needs more than one to
// say anything.
BENCHMARK(BM_KitSpritesSoftware)
    ->ComputeStatistics("min", spritebench::Fastest)
    ->DenseRange(spritebench::kAlpha, spritebench::kAdditive)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitSpritesAccelerated)
    ->ComputeStatistics("min", spritebench::Fastest)
    ->DenseRange(spritebench::kAlpha, spritebench::kAdditive)
    ->Unit(benchmark::kMillisecond);
// Raw SDL also runs kind 3, so turned copies can be compared with the same load drawn as
// triangles.
BENCHMARK(BM_RawSdlSpritesSoftware)
    ->ComputeStatistics("min", spritebench::Fastest)
    ->DenseRange(spritebench::kAlpha, spritebench::kTriangles)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlSpritesAccelerated)
    ->ComputeStatistics("min", spritebench::Fastest)
    ->DenseRange(spritebench::kAlpha, spritebench::kTriangles)
    ->Unit(benchmark::kMillisecond);
// Manual time is required because TimeAlternating reports each iteration itself; that time covers
// both frames together, while the counters split it.
BENCHMARK(BM_SpritesLayerAgainstRawSdl)
    ->DenseRange(spritebench::kAlpha, spritebench::kAdditive)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
