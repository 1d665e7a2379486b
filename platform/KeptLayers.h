// Pictures of the screen's size that the game draws once and shows frame
// after frame (the score panel), so that the draws they are made of are not
// repeated every frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Texture.h"

namespace platform {

class KeptLayers {
  public:
    struct Layer {
        Texture texture;
        // What it was drawn for; drawn again when any of it changes.
        int version = 0;
        std::uint64_t state = 0;
        bool drawn = false;
    };

    // The layer, its texture made the first time; nullptr when SDL refuses it.
    Layer* Find(SDL_Renderer* renderer, int layer, int width, int height);
    // Called while `layer` is still the renderer's target, once its draws are made: the
    // blended draws left its colours multiplied by their alpha, and shown with the usual
    // blend they would be multiplied again, so soft edges would come out faint. The
    // software renderer has no blend for such colours, so they are divided back. The
    // screen is the target again afterwards.
    void Straighten(SDL_Renderer* renderer, Layer& layer);
    void Clear() { layers_.clear(); }

  private:
    std::vector<Layer> layers_;
};

}  // namespace platform
