// Copies of transparent cells with a blend strength worked into their own
// alpha, for the software renderer: SDL blends a picture's own alpha on a
// fast path, but its alpha and a strength together only in generic code.
// Fading banks of fog and cloud hold each strength for many frames.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "platform/DecodedPixels.h"
#include "platform/ImageStore.h"
#include "platform/LruCache.h"
#include "platform/Texture.h"

namespace platform {

// Larger cells are left to SDL: each copy would be large.
constexpr int kMaxFadedPixels = 256 * 256;

class FadedCopies {
  public:
    // The cell with every pixel's alpha scaled by `strength` as SDL would scale it;
    // nullptr when the cell is too large or cannot be read.
    Texture* Find(SDL_Renderer* renderer, DecodedPixels& decoded, ImageStore& images, Image& image,
                  const SDL_Rect& cell, std::uint8_t strength);
    void Clear() { faded_.Clear(); }

  private:
    struct Key {
        int serial, cellX, cellY, cellW, cellH, strength;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    LruCache<Key, Texture, KeyHash> faded_{64};
};

}  // namespace platform
