// Turned copies of small cells for the software renderer, which otherwise
// turns a picture afresh on every draw (a new surface each time). A cell is
// turned once per angle step and kept; the game's bullets turn to a few
// hundred angles at most.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/DecodedPixels.h"
#include "platform/ImageStore.h"
#include "platform/LruCache.h"
#include "platform/Texture.h"

namespace platform {

// Larger turned cells are left to SDL: few are drawn, and each copy would be large.
constexpr int kMaxTurnedSide = 48;
// Angle steps in a whole turn: a step moves a cell's corner by a tenth of a pixel.
constexpr int kTurnSteps = 1024;

class TurnedCells {
  public:
    // A piece of a turned copy and where its corner lies from the draw's origin.
    struct Band {
        Texture texture;
        int offsetX = 0;
        int offsetY = 0;
    };
    using Bands = std::vector<Band>;

    // The cell as SDL would draw it turned clockwise by `degrees` about `centre`
    // (relative to the target's corner) into `target`, in pieces placed from
    // `origin`; nullptr when the cell is too large or cannot be read.
    Bands* Find(SDL_Renderer* renderer, DecodedPixels& decoded, ImageStore& images, Image& image,
                const SDL_Rect& cell, const SDL_FRect& target, double degrees, SDL_FPoint centre,
                bool mirror, SDL_Point& origin);
    void Clear();

  private:
    struct Key {
        int serial, cellX, cellY, cellW, cellH, width, height, step;
        float centreX, centreY;
        bool mirror;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    LruCache<Key, Bands, KeyHash> turned_{4096};
};

}  // namespace platform
