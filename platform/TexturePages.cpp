/*
 * Packs pictures onto shelves of shared square pages. Place tries only the page being filled,
 * through Fit, and moves on when that has no room, first adding pages and then reusing them in
 * turn. Places are not freed singly: a page is emptied as a whole, and the caller must then drop
 * its Slots for that page.
 */
#include "platform/TexturePages.h"

#include <cassert>

namespace platform {
namespace {
// Shelf heights are rounded up to this, so pictures of nearly one height share a shelf.
constexpr int kShelfStep = 4;
}  // namespace

TexturePages::TexturePages(int side, int maxPages) : side_(side), maxPages_(maxPages) {
    assert(side > 0 && maxPages >= 2);
}

bool TexturePages::Fit(Page& page, int width, int height, SDL_Rect& rect) const {
    // Heights 13 to 16 all round up to 16 and can share a shelf; the rect keeps the true height.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= side_) {
            rect = {shelf.used, shelf.y, width, height};
            shelf.used += width;
            return true;
        }
    }
    if (page.bottom + shelfHeight > side_) {
        return false;
    }
    page.shelves.push_back({page.bottom, shelfHeight, width});
    rect = {0, page.bottom, width, height};
    page.bottom += shelfHeight;
    return true;
}

bool TexturePages::Place(SDL_Renderer* renderer, const PixelImage& pixels, Slot& slot,
                         int& emptied) {
    emptied = -1;
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > side_ || pixels.height > side_) {
        return false;
    }
    SDL_Rect rect;
    if (filling_ < 0 || !Fit(pages_[std::size_t(filling_)], pixels.width, pixels.height, rect)) {
        if (int(pages_.size()) < maxPages_) {
            Page page;
            page.texture = MakeEmptyTexture(renderer, side_, side_, SDL_TEXTUREACCESS_STATIC);
            if (!page.texture.handle) {
                return false;
            }
            pages_.push_back(std::move(page));
            filling_ = int(pages_.size()) - 1;
        } else {
            // With three pages, page 2 is followed by page 0 again. Its texture and old pixels
            // stay; only the shelves are forgotten.
            filling_ = (filling_ + 1) % maxPages_;
            Page& reused = pages_[std::size_t(filling_)];
            reused.shelves.clear();
            reused.bottom = 0;
            emptied = filling_;
        }
        Fit(pages_[std::size_t(filling_)], pixels.width, pixels.height, rect);
    }
    Page& page = pages_[std::size_t(filling_)];
    if (SDL_UpdateTexture(page.texture.handle.get(), &rect, pixels.pixels.data(),
                          pixels.width * 4) != 0) {
        // The place stays taken, and emptied may name a page even though the result is false.
        return false;
    }
    slot = {filling_, rect};
    return true;
}

// Page textures are destroyed here, so Slots handed out earlier no longer hold.
void TexturePages::Clear() {
    pages_.clear();
    filling_ = -1;
}

}  // namespace platform
