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

    // A draw of `cell` turned clockwise by `degrees` about `centre` (relative to the
    // target's corner) into `target`, its alpha scaled by `strength`.
    struct Turn {
        SDL_Rect cell;
        SDL_FRect target;
        double degrees;
        SDL_FPoint centre;
        bool mirror;
        std::uint8_t strength;
    };

    // The turn as SDL would draw it, in pieces placed from `origin`, with the strength
    // worked into their alpha (SDL blends a strength and a picture's own alpha together
    // only in its slow generic code); nullptr when the cell is too large or unreadable.
    Bands* Find(SDL_Renderer* renderer, DecodedPixels& decoded, ImageStore& images, Image& image,
                const Turn& turn, SDL_Point& origin);
    Texture& PageTexture(int page) { return pages_.PageTexture(page); }
    void Clear();

  private:
    // One cell drawn at one size about one centre; its copies are kept per angle step.
    struct CellKey {
        int serial, cellX, cellY, cellW, cellH, width, height, strength;
        float centreX, centreY;
        bool mirror;
        bool operator==(const CellKey&) const = default;
    };
    struct CellKeyHash {
        std::size_t operator()(const CellKey& key) const;
    };
    struct Step {
        bool made = false;
        Bands bands;
    };
    struct Cell {
        std::vector<Step> steps;
        int madeSteps = 0;
    };
    struct KeptStep {
        CellKey cell;
        int step;
    };

    // Turns the cell to `step` of `steps` and cuts the copy into pieces; false when a piece
    // has no room.
    bool Make(SDL_Renderer* renderer, const PixelImage& pixels, const CellKey& key, int step,
              int steps, Bands& made);
    // Puts a piece into a page, first forgetting the copies of a page it empties.
    bool Keep(SDL_Renderer* renderer, const PixelImage& piece, const KeptStep& kept,
              TexturePages::Slot& slot);

    std::unordered_map<CellKey, Cell, CellKeyHash> cells_;
    // Bullets of a kind are drawn in runs, so the last cell drawn is most often the next.
    CellKey lastKey_{};
    Cell* last_ = nullptr;
    // 16 pages of 512 x 512 hold some three thousand turned bullets.
    TexturePages pages_{512, 16};
    // The copies with a piece in each page, forgotten when the page is emptied.
    std::vector<std::vector<KeptStep>> pageSteps_;
};

}  // namespace platform
