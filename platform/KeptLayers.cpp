/*
 * Keeps a few screen-sized textures that can be drawn into, and turns their finished pixels back
 * to straight alpha. Find hands out a layer by number and makes its texture anew when the size
 * differs. After the draws, Straighten reads the current target in bands, rewrites the partly
 * clear pixels and makes the screen the target again.
 */
#include "platform/KeptLayers.h"

#include <algorithm>
#include <span>

namespace platform {
namespace {
// More than the game needs; a number beyond it is a programming mistake, drawn through.
constexpr int kMaxLayers = 8;
constexpr int kBandRows = 16;
}  // namespace

KeptLayers::Layer* KeptLayers::Find(SDL_Renderer* renderer, int layer, int width, int height) {
    if (layer < 0 || layer >= kMaxLayers) {
        return nullptr;
    }
    // Growing the vector may move its layers, so a pointer from an earlier Find must not be held
    // across this call.
    if (layer >= int(layers_.size())) {
        layers_.resize(std::size_t(layer) + 1);
    }
    Layer& found = layers_[std::size_t(layer)];
    if (found.texture.width != width || found.texture.height != height) {
        // Version, state and the drawn mark go with the old texture, so the new one counts as not
        // yet drawn.
        found = {};
        found.texture = MakeEmptyTexture(renderer, width, height, SDL_TEXTUREACCESS_TARGET);
        if (!found.texture.handle) {
            return nullptr;
        }
    }
    return &found;
}

void KeptLayers::Straighten(SDL_Renderer* renderer, Layer& layer) {
    // Band by band, so that neither this nor SDL's read holds a copy of the whole layer.
    const int width = layer.texture.width;
    const int pitch = width * 4;
    std::vector<std::uint32_t> band(std::size_t(width) * kBandRows);
    for (int top = 0; top < layer.texture.height; top += kBandRows) {
        const SDL_Rect rows{0, top, width, std::min(kBandRows, layer.texture.height - top)};
        if (SDL_RenderReadPixels(renderer, &rows, SDL_PIXELFORMAT_ARGB8888, band.data(), pitch) !=
            0) {
            break;
        }
        bool partlyClear = false;
        for (std::uint32_t& pixel : std::span(band).first(std::size_t(width) * rows.h)) {
            const std::uint32_t alpha = pixel >> 24;
            // At 255 nothing was multiplied away; at 0 there is no colour to recover and the
            // division below would be by zero.
            if (alpha == 0 || alpha == 255) {
                continue;
            }
            std::uint32_t straight = alpha << 24;
            for (const int shift : {16, 8, 0}) {
                const std::uint32_t channel = (pixel >> shift) & 0xFF;
                // Half of alpha is added to round to nearest: alpha 128 with channel 64 gives
                // (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from
                // spilling into the next one.
                straight |= std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha)
                            << shift;
            }
            pixel = straight;
            partlyClear = true;
        }
        if (partlyClear) {
            SDL_UpdateTexture(layer.texture.handle.get(), &rows, band.data(), pitch);
        }
    }
    SDL_SetRenderTarget(renderer, nullptr);
}

}  // namespace platform
