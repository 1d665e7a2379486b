// The yardstick for the platform layer's sprite throughput: a minimal SDL
// program issuing the same calls directly. The only bench file that sees SDL.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "bench/platform/SpritePattern.h"

namespace {

// The pattern's angles are in radians, as std::cos takes them, while SDL's rotated copy wants
// degrees.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// Rotated sprites drawn as two textured triangles instead of SDL_RenderCopyEx.
constexpr int kRotatedTriangles = 3;

// The pixels are fully opaque; the blending strength comes from the texture's alpha modulation,
// which then applies to every plain and rotated copy. The caller owns the texture.
SDL_Texture* MakeSprite(SDL_Renderer* renderer) {
    const int size = spritebench::kSpriteSize;
    std::vector<Uint32> pixels(std::size_t(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            pixels[std::size_t(y) * size + x] = edge ? 0xFFFFE0A0u : 0xFFC04020u;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size * 4);
    SDL_SetTextureAlphaMod(texture, spritebench::kBlendParameter);
    return texture;
}

// Turns the four corners about the sprite's middle by hand. With a half side of 8 and angle 0, c
// is 8 and s is 0, so the first corner lands 8 left and 8 above the middle. At a quarter turn c is
// 0 and s is 8, and it lands 8 right and 8 above: clockwise, since y grows downward, as SDL's own
// rotation does.
void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, int i) {
    const float half = spritebench::kSpriteSize / 2.0f;
    const float c = float(std::cos(spritebench::Angle(i))) * half;
    const float s = float(std::sin(spritebench::Angle(i))) * half;
    const float cx = float(spritebench::X(i)) + half;
    const float cy = float(spritebench::Y(i)) + half;
    // SDL_RenderGeometry ignores the texture's alpha modulation, so the same strength is given
    // through the vertex colour.
    const SDL_Color colour{255, 255, 255, spritebench::kBlendParameter};
    // Each row holds a corner's x and y direction from the middle, then its texture coordinates.
    const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
    SDL_Vertex v[4];
    for (int k = 0; k < 4; ++k) {
        v[k] = {{cx + corners[k][0] * c - corners[k][1] * s,
                 cy + corners[k][0] * s + corners[k][1] * c},
                colour,
                {corners[k][2], corners[k][3]}};
    }
    // Both triangles share the diagonal from corner 0 to corner 2, so four vertices cover the
    // square.
    static const int kIndices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(renderer, texture, v, 4, kIndices, 6);
}

void DrawFrame(SDL_Renderer* renderer, SDL_Texture* texture, int kind) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The mode is kept on the texture and holds for the copies and the triangles alike.
    SDL_SetTextureBlendMode(
        texture, kind == spritebench::kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const int size = spritebench::kSpriteSize;
    for (int i = 0; i < spritebench::kSpritesPerFrame; ++i) {
        if (kind == spritebench::kRotated) {
            const SDL_FRect target{float(spritebench::X(i)), float(spritebench::Y(i)), float(size),
                                   float(size)};
            // The null centre makes SDL rotate about the middle of the target, matching the
            // hand-turned triangles.
            SDL_RenderCopyExF(renderer, texture, nullptr, &target,
                              spritebench::Angle(i) * kDegreesPerRadian, nullptr, SDL_FLIP_NONE);
        } else if (kind == kRotatedTriangles) {
            DrawTriangles(renderer, texture, i);
        } else {
            const SDL_Rect target{spritebench::X(i), spritebench::Y(i), size, size};
            SDL_RenderCopy(renderer, texture, nullptr, &target);
        }
    }
    SDL_RenderPresent(renderer);
}

// Creating the texture stays outside the timed loop. It is destroyed here because the callers
// destroy the renderer next, and that would free its textures too.
void RunFrames(benchmark::State& state, SDL_Renderer* renderer) {
    SDL_Texture* texture = MakeSprite(renderer);
    const int kind = int(state.range(0));
    for (auto _ : state) {
        DrawFrame(renderer, texture, kind);
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(std::string(kind == kRotatedTriangles ? "rotated as triangles"
                                                         : spritebench::KindName(kind)) +
                   " on " + info.name);
    SDL_DestroyTexture(texture);
}

// The software renderer draws into a plain memory surface, so neither a window nor SDL_Init is
// used. The surface must outlive the renderer, hence the order of release.
void BM_RawSdlSpritesSoftware(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    RunFrames(state, renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_RawSdlSpritesAccelerated(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // SDL reads this hint when a renderer is created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 640, 480, 0);
    // A failed window leaves the renderer null as well, so both failures end in the one skip
    // below.
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError("no accelerated renderer on this machine");
    } else {
        // Keeps the pattern's coordinates on a 640 by 480 field whatever the real output size.
        SDL_RenderSetLogicalSize(renderer, 640, 480);
        RunFrames(state, renderer);
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
}

}  // namespace

// Runs to 3 to take in the triangle variant, which this bench adds to the pattern's kinds 0 to 2.
BENCHMARK(BM_RawSdlSpritesSoftware)
    ->ComputeStatistics("min", spritebench::Fastest)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlSpritesAccelerated)
    ->ComputeStatistics("min", spritebench::Fastest)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);
