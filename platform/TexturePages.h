// Small pictures packed side by side into a few large textures. The software
// renderer walks a list of every texture ever drawn each time one is destroyed
// or changes its blend state, so thousands of small textures made every such
// change slow; a handful of pages keeps that list short and is never destroyed
// piece by piece.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/PixelImage.h"
#include "platform/Texture.h"

namespace platform {

class TexturePages {
  public:
    struct Slot {
        int page = -1;
        SDL_Rect rect{};
    };

    // At least two pages, so that a page being filled is never the one emptied.
    TexturePages(int side, int maxPages);

    // Copies `pixels` into a free place of the page being filled. When it is full the next
    // page is taken, and once there are `maxPages` that is the page filled longest ago:
    // it is emptied first and its number put in `emptied` (otherwise -1). False when the
    // picture is larger than a page or SDL refuses a texture.
    bool Place(SDL_Renderer* renderer, const PixelImage& pixels, Slot& slot, int& emptied);
    Texture& PageTexture(int page) { return pages_[std::size_t(page)].texture; }
    int PageCount() const { return int(pages_.size()); }
    void Clear();

  private:
    // A row of pictures of about one height, filled from the left.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        Texture texture;
        std::vector<Shelf> shelves;
        int bottom = 0;
    };
    bool Fit(Page& page, int width, int height, SDL_Rect& rect) const;

    int side_;
    int maxPages_;
    std::vector<Page> pages_;
    int filling_ = -1;
};

}  // namespace platform
