// Sprite throughput of the platform layer: 10,000 blended 16x16 sprites a
// frame, on the headless software renderer and, where the machine has one,
// an accelerated renderer behind an offscreen window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/platform/SpritePattern.h"
#include "platform/Diagnostics.h"
#include "platform/Headless.h"
#include "platform/Platform.h"

namespace {

// Appends the low `bytes` bytes of the value, lowest first, the order BMP headers and pixels need.
// A colour such as 0xC04020 goes out in three bytes as 20, 40, C0: blue, green, red.
void Put(std::string& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += char((value >> (8 * i)) & 0xFF);
    }
}

// A 16x16 24-bit BMP with a lighter frame, written to the temporary folder.
std::string WriteSpriteFile() {
    // A BMP row must fill a multiple of four bytes. Sixteen pixels take 48, so no padding is
    // written; a side not divisible by four would need it.
    const int size = spritebench::kSpriteSize;
    std::string file = "BM";
    const int rowBytes = size * 3;
    // For 16 pixels a side: 54 header bytes and 768 of pixels give a file size of 822, then a
    // reserved zero, the pixel offset 54, the info header's size 40, width and height.
    for (unsigned v :
         {unsigned(54 + rowBytes * size), 0u, 54u, 40u, unsigned(size), unsigned(size)}) {
        Put(file, v, 4);
    }
    Put(file, 1, 2);
    Put(file, 24, 2);
    for (unsigned v : {0u, unsigned(rowBytes * size), 0u, 0u, 0u, 0u}) {
        Put(file, v, 4);
    }
    // A positive height means the first row written is the bottom one. The frame is the same on
    // all four sides, so the picture comes out alike either way.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            Put(file, edge ? 0xFFE0A0u : 0xC04020u, 3);
        }
    }
    const std::string path =
        (std::filesystem::temp_directory_path() / "zentari-sprite.bmp").string();
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // path is handed to the loader.
    std::ofstream(path, std::ios::binary) << file;
    return path;
}

void DrawFrame(int image, int kind) {
    ClearScreen();
    SetBlendMode(kind == spritebench::kAdditive ? 2 : 1, spritebench::kBlendParameter);
    for (int i = 0; i < spritebench::kSpritesPerFrame; ++i) {
        if (kind == spritebench::kRotated) {
            // The rotated call is given the sprite's middle: 8 is half the 16-pixel side, which
            // keeps the sprite over the square that the plain call fills from its corner.
            DrawImageRotated(spritebench::X(i) + 8, spritebench::Y(i) + 8, 1.0,
                             spritebench::Angle(i), image, 1, 0);
        } else {
            DrawImage(spritebench::X(i), spritebench::Y(i), image, 1);
        }
    }
    SetBlendMode(0, 0);
    PresentFrame();
}

// Needs the platform already started. The sprite is written and loaded once before the loop, so
// the timing covers drawing and presenting alone. The label asks for the renderer's name, so this
// must finish before the caller's PlatformEnd.
void RunFrames(benchmark::State& state, int kind) {
    const int image = LoadImage(WriteSpriteFile().c_str(), 0);
    if (image < 0) {
        state.SkipWithError("sprite did not load");
        return;
    }
    for (auto _ : state) {
        DrawFrame(image, kind);
    }
    state.SetLabel(std::string(spritebench::KindName(kind)) + " on " + diagnostics::RendererName());
}

void BM_KitSpritesSoftware(benchmark::State& state) {
    headless::Enable();
    if (PlatformInit() != 0) {
        state.SkipWithError("no headless kit");
        return;
    }
    RunFrames(state, int(state.range(0)));
    PlatformEnd();
}

void BM_KitSpritesAccelerated(benchmark::State& state) {
    // The last argument 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Both benchmarks share one process, so headless mode left on by the software runs is turned
    // off before the platform starts.
    headless::Disable();
    SetWindowedMode(1);
    if (PlatformInit() != 0) {
        state.SkipWithError("no window");
        return;
    }
    // Which renderer was obtained is known only after the platform has started, so this skip still
    // passes through PlatformEnd below.
    if (!diagnostics::RendererAccelerated()) {
        state.SkipWithError("no accelerated renderer on this machine");
    } else {
        RunFrames(state, int(state.range(0)));
    }
    PlatformEnd();
    headless::Enable();
}

}  // namespace

// The range is the pattern's sprite kind. The extra statistic is computed over repetitions, so it
// shows only when the benchmark is repeated.
BENCHMARK(BM_KitSpritesSoftware)
    ->ComputeStatistics("min", spritebench::Fastest)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitSpritesAccelerated)
    ->ComputeStatistics("min", spritebench::Fastest)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
