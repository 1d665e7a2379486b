/*
 * Draws the shared sprite pattern with direct SDL calls, as a baseline to time other drawing
 * against. A factory builds a renderer over a surface or behind a window, and the constructor then
 * uploads the one sprite texture that every frame reuses. A frame clears the target, sets the
 * blend mode on that texture, draws the sprites by the path its kind selects and presents. Which
 * of surface and window is set tells the destructor what to release.
 */
#include "bench/platform/RawSdlSprites.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "bench/platform/SpritePattern.h"

namespace spritebench {
namespace {

// Angle() is in radians but SDL_RenderCopyExF takes degrees: sprite 100 is turned 1.0 radian,
// about 57.3 degrees.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

SDL_Texture* MakeSprite(SDL_Renderer* renderer) {
    std::vector<Uint32> pixels(std::size_t(kSpriteSize) * kSpriteSize);
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            // Pixel() supplies colour without alpha, so the top byte is filled in as opaque:
            // 0xC04020 becomes 0xFFC04020. The sprite's transparency then comes from modulation
            // alone.
            pixels[std::size_t(y) * kSpriteSize + x] = 0xFF000000u | Pixel(x, y);
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kSpriteSize, kSpriteSize);
    // The pitch is in bytes, 16 * 4 = 64 a row.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kSpriteSize * 4);
    SDL_SetTextureAlphaMod(texture, kBlendParameter);
    return texture;
}

// Turns the quad by hand instead of through SDL_RenderCopyExF. c and s already include the half
// size, so the unit corners need no further scaling. Sprite 0 has c = 8, s = 0 and centre (8, 8),
// which puts its corners at (0, 0) and (16, 16). With y growing downwards, a positive angle turns
// clockwise.
void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, int i) {
    const float half = kSpriteSize / 2.0f;
    const float c = float(std::cos(Angle(i))) * half;
    const float s = float(std::sin(Angle(i))) * half;
    const float cx = float(X(i)) + half;
    const float cy = float(Y(i)) + half;
    // SDL_RenderGeometry ignores the texture's alpha modulation, so the vertex colour has to carry
    // the same blend value.
    const SDL_Color colour{255, 255, 255, kBlendParameter};
    const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
    SDL_Vertex v[4];
    for (int k = 0; k < 4; ++k) {
        const float dx = corners[k][0];
        const float dy = corners[k][1];
        v[k] = {
            {cx + dx * c - dy * s, cy + dx * s + dy * c}, colour, {corners[k][2], corners[k][3]}};
    }
    // The two triangles share the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(renderer, texture, v, 4, kIndices, 6);
}

}  // namespace

// Plain SDL handles without a destructor, so whoever holds them must release them. The software
// path sets surface, the accelerated path sets window, and the other stays null.
struct RawSdlSprites::Parts {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

RawSdlSprites::RawSdlSprites(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    parts_->texture = MakeSprite(parts_->renderer);
}

std::unique_ptr<RawSdlSprites> RawSdlSprites::CreateSoftware() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    auto parts = std::make_unique<Parts>();
    parts->surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
    parts->renderer = SDL_CreateSoftwareRenderer(parts->surface);
    return std::unique_ptr<RawSdlSprites>(new RawSdlSprites(std::move(parts)));
}

std::unique_ptr<RawSdlSprites> RawSdlSprites::CreateAccelerated() {
    // The 0 keeps a driver already chosen in the environment. This must come before SDL_Init,
    // which picks the video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return nullptr;
    }
    auto parts = std::make_unique<Parts>();
    parts->window = SDL_CreateWindow("bench", 0, 0, 640, 480, 0);
    parts->renderer = parts->window != nullptr
                          ? SDL_CreateRenderer(parts->window, -1, SDL_RENDERER_ACCELERATED)
                          : nullptr;
    // No RawSdlSprites exists yet to clean up, so the window and SDL are released here before
    // returning null.
    if (parts->renderer == nullptr) {
        if (parts->window != nullptr) {
            SDL_DestroyWindow(parts->window);
        }
        SDL_Quit();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(parts->renderer, 640, 480);
    return std::unique_ptr<RawSdlSprites>(new RawSdlSprites(std::move(parts)));
}

RawSdlSprites::~RawSdlSprites() {
    // The texture goes before its renderer, and the renderer before the surface or window it draws
    // to.
    SDL_DestroyTexture(parts_->texture);
    SDL_DestroyRenderer(parts_->renderer);
    if (parts_->surface != nullptr) {
        SDL_FreeSurface(parts_->surface);
    }
    if (parts_->window != nullptr) {
        SDL_DestroyWindow(parts_->window);
        // SDL_Init is called just on the windowed path, so SDL_Quit belongs to that path too.
        SDL_Quit();
    }
}

void RawSdlSprites::DrawFrame(int kind) {
    SDL_Renderer* renderer = parts_->renderer;
    SDL_Texture* texture = parts_->texture;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The blend mode is state of the texture, so it is set once for the whole frame; the rotated
    // and triangle kinds blend like plain alpha.
    SDL_SetTextureBlendMode(texture, kind == kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    for (int i = 0; i < kSpritesPerFrame; ++i) {
        if (kind == kRotated) {
            const SDL_FRect target{float(X(i)), float(Y(i)), float(kSpriteSize),
                                   float(kSpriteSize)};
            // A null centre turns the sprite about the middle of its target, the same pivot
            // DrawTriangles uses.
            SDL_RenderCopyExF(renderer, texture, nullptr, &target, Angle(i) * kDegreesPerRadian,
                              nullptr, SDL_FLIP_NONE);
        } else if (kind == kTriangles) {
            DrawTriangles(renderer, texture, i);
        } else {
            const SDL_Rect target{X(i), Y(i), kSpriteSize, kSpriteSize};
            SDL_RenderCopy(renderer, texture, nullptr, &target);
        }
    }
    SDL_RenderPresent(renderer);
}

std::string RawSdlSprites::RendererName() const {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(parts_->renderer, &info);
    return info.name;
}

}  // namespace spritebench
