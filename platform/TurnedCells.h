// Turned copies of small cells for the software renderer, which otherwise
// turns a picture afresh on every draw (a new surface each time). A cell is
// turned once per angle step and kept, packed into texture pages; the game's
// bullets turn to a few hundred angles at most.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/DecodedPixels.h"
#include "platform/ImageStore.h"
#include "platform/TexturePages.h"

namespace platform {

// Larger turned cells are left to SDL: few are drawn, and each copy would be large.
constexpr int kMaxTurnedSide = 48;
// Angle steps in a whole turn: a step moves a cell's corner by a tenth of a pixel.
constexpr int kTurnSteps = 1024;

class TurnedCells {
  public:
    // A piece of a turned copy, its place in a page and where its corner lies from the
    // draw's origin.
    struct Band {
        TexturePages::Slot slot;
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
    Texture& PageTexture(int page) { return pages_.PageTexture(page); }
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
    // Puts a piece into a page, first forgetting the copies of a page it empties.
    bool Keep(SDL_Renderer* renderer, const PixelImage& piece, const Key& key,
              TexturePages::Slot& slot);

    std::unordered_map<Key, Bands, KeyHash> turned_;
    // 16 pages of 512 x 512 hold some three thousand turned bullets.
    TexturePages pages_{512, 16};
    // The copies with a piece in each page, forgotten when the page is emptied.
    std::vector<std::vector<Key>> pageKeys_;
};

}  // namespace platform
