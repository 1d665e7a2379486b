/*
 * Creates the textures used for drawing and finds the size drawing works in. Both makers set the
 * blend mode that Texture::blend holds by default, so the recorded state is true from the start.
 * They fill in the size last, so a failed texture has an empty handle and size 0 by 0.
 */
#include "platform/Texture.h"

namespace platform {

Texture MakeTexture(SDL_Renderer* renderer, const PixelImage& image, TextureAlpha alpha) {
    Texture texture;
    // RGB888 has no alpha channel, so with Ignored even a pixel of alpha 0 is drawn solid.
    const Uint32 format =
        alpha == TextureAlpha::Kept ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    texture.handle.reset(
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture.handle || SDL_UpdateTexture(texture.handle.get(), nullptr, image.pixels.data(),
                                             image.width * 4) != 0) {
        texture.handle.reset();
        return texture;
    }
    SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
    texture.width = image.width;
    texture.height = image.height;
    return texture;
}

Texture MakeEmptyTexture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access) {
    Texture texture;
    texture.handle.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height));
    if (!texture.handle) {
        return texture;
    }
    SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
    texture.width = width;
    texture.height = height;
    return texture;
}

void DrawingSize(SDL_Renderer* renderer, int& width, int& height) {
    width = 0;
    height = 0;
    SDL_RenderGetLogicalSize(renderer, &width, &height);
    // SDL reports 0 by 0 when no logical size is set.
    if (width <= 0 || height <= 0) {
        SDL_GetRendererOutputSize(renderer, &width, &height);
    }
}

}  // namespace platform
