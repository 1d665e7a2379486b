/*
 * Hands out a texture of one cell with the strength already worked into its alpha. Find tries the
 * cache first; only a miss fetches the decoded picture, walks the cell and uploads the result.
 */
#include "platform/FadedCopies.h"

namespace platform {

std::size_t FadedCopies::KeyHash::operator()(const Key& key) const {
    std::size_t seed = 0;
    for (int part : {key.serial, key.cellX, key.cellY, key.cellW, key.cellH, key.strength}) {
        MixHash(seed, part);
    }
    return seed;
}

Texture* FadedCopies::Find(SDL_Renderer* renderer, DecodedPixels& decoded, ImageStore& images,
                           Image& image, const SDL_Rect& cell, std::uint8_t strength) {
    // The loops below index the picture without bounds checks of their own, so they rely on this
    // test.
    if (!image.Holds(cell) || cell.w * cell.h > kMaxFadedPixels) {
        return nullptr;
    }
    const Key key{image.serial, cell.x, cell.y, cell.w, cell.h, strength};
    if (Texture* found = faded_.Find(key)) {
        return found;
    }
    const PixelImage* pixels = decoded.Of(images, image);
    if (pixels == nullptr) {
        return nullptr;
    }
    PixelImage out;
    out.width = cell.w;
    out.height = cell.h;
    out.pixels.reserve(std::size_t(cell.w) * cell.h);
    for (int y = cell.y; y < cell.y + cell.h; ++y) {
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
            out.pixels.push_back(
                WithStrength(pixels->pixels[std::size_t(y) * pixels->width + x], strength));
        }
    }
    Texture made = MakeTexture(renderer, out, TextureAlpha::Kept);
    // A failed texture is not cached, so a later call with the same key tries again.
    if (!made.handle) {
        return nullptr;
    }
    return &faded_.Insert(key, std::move(made));
}

}  // namespace platform
