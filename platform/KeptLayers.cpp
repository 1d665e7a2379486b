#include "platform/KeptLayers.h"

#include <algorithm>

namespace platform {
namespace {
// More than the game needs; a number beyond it is a programming mistake, drawn through.
constexpr int kMaxLayers = 8;
}  // namespace

KeptLayers::Layer* KeptLayers::Find(SDL_Renderer* renderer, int layer, int width, int height) {
    if (layer < 0 || layer >= kMaxLayers) {
        return nullptr;
    }
    if (layer >= int(layers_.size())) {
        layers_.resize(std::size_t(layer) + 1);
    }
    Layer& found = layers_[std::size_t(layer)];
    if (found.texture.width != width || found.texture.height != height) {
        found = {};
        found.texture = MakeEmptyTexture(renderer, width, height, SDL_TEXTUREACCESS_TARGET);
        if (!found.texture.handle) {
            return nullptr;
        }
    }
    return &found;
}

void KeptLayers::Straighten(SDL_Renderer* renderer, Layer& layer) {
    const int pitch = layer.texture.width * 4;
    pixels_.resize(std::size_t(layer.texture.width) * std::size_t(layer.texture.height));
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           pixels_.data(), pitch) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    if (!read) {
        return;
    }
    for (std::uint32_t& pixel : pixels_) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        std::uint32_t straight = alpha << 24;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t channel = (pixel >> shift) & 0xFF;
            straight |= std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha) << shift;
        }
        pixel = straight;
    }
    SDL_UpdateTexture(layer.texture.handle.get(), nullptr, pixels_.data(), pitch);
}

}  // namespace platform
