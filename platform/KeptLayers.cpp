#include "platform/KeptLayers.h"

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
        found.texture.handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_TARGET, width, height));
        if (!found.texture.handle) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(found.texture.handle.get(), SDL_BLENDMODE_BLEND);
        found.texture.width = width;
        found.texture.height = height;
    }
    return &found;
}

}  // namespace platform
