// An SDL texture together with the blend state last set on it, so a draw
// only touches SDL's texture state when it actually changes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/PixelImage.h"

namespace platform {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct Texture {
    TexturePtr handle;
    int width = 0;
    int height = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::uint8_t alpha = 255;
    // Colour modulation as 0xRRGGBB.
    std::uint32_t colour = 0xFFFFFF;
};

// Whether a texture keeps the pictures's alpha or treats every pixel as opaque.
enum class TextureAlpha { Kept, Ignored };

// A static texture of the picture (ARGB, or RGB with alpha ignored, the screen's
// own layout); an empty handle when SDL refuses it.
Texture MakeTexture(SDL_Renderer* renderer, const PixelImage& image, TextureAlpha alpha);
// An ARGB texture whose pixels the caller fills; an empty handle (and no size) when SDL
// refuses it.
Texture MakeEmptyTexture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access);

// The size the game draws at: the renderer's logical size, or its output where it has none.
void DrawingSize(SDL_Renderer* renderer, int& width, int& height);

}  // namespace platform
