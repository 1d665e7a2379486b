#include "platform/TurnedCells.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Rows of a turned copy cut to their own bounds together.
constexpr int kBandRows = 4;

// The smallest rectangle of rows [top, bottom) holding every pixel that is not fully
// transparent; empty when there is none.
SDL_Rect InkedBounds(const PixelImage& image, int top, int bottom) {
    int left = image.width, right = -1, first = bottom, last = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if ((image.pixels[std::size_t(y) * image.width + x] >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                first = std::min(first, y);
                last = std::max(last, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 0, 0};
    }
    return {left, first, right + 1 - left, last + 1 - first};
}

PixelImage Crop(const PixelImage& image, const SDL_Rect& rect) {
    PixelImage out;
    out.width = rect.w;
    out.height = rect.h;
    out.pixels.reserve(std::size_t(rect.w) * rect.h);
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const auto row = image.pixels.begin() + std::ptrdiff_t(y) * image.width + rect.x;
        out.pixels.insert(out.pixels.end(), row, row + rect.w);
    }
    return out;
}

}  // namespace

std::size_t TurnedCells::KeyHash::operator()(const Key& key) const {
    std::size_t seed = 0;
    for (int part : {key.serial, key.cellX, key.cellY, key.cellW, key.cellH, key.width, key.height,
                     key.step}) {
        MixHash(seed, part);
    }
    MixHash(seed, key.centreX);
    MixHash(seed, key.centreY);
    MixHash(seed, key.mirror);
    return seed;
}

TurnedCells::Bands* TurnedCells::Find(SDL_Renderer* renderer, DecodedPixels& decoded,
                                      ImageStore& images, Image& image, const SDL_Rect& cell,
                                      const SDL_FRect& target, double degrees, SDL_FPoint centre,
                                      bool mirror, SDL_Point& origin) {
    // SDL places a turned draw on whole pixels, cutting the fractions off.
    const int width = int(target.w);
    const int height = int(target.h);
    if (width <= 0 || height <= 0 || width > kMaxTurnedSide || height > kMaxTurnedSide ||
        !image.Holds(cell)) {
        return nullptr;
    }
    const double turns = degrees / 360.0;
    const int step = int(std::lround((turns - std::floor(turns)) * kTurnSteps)) % kTurnSteps;
    const Key key{image.serial, cell.x, cell.y,   cell.w,   cell.h, width,
                  height,       step,   centre.x, centre.y, mirror};
    const auto known = turned_.find(key);
    Bands* found = known == turned_.end() ? nullptr : &known->second;
    if (found == nullptr) {
        const PixelImage* pixels = decoded.Of(images, image);
        if (pixels == nullptr) {
            return nullptr;
        }
        const double angle = step * (2.0 * std::numbers::pi / kTurnSteps);
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // The turned rectangle's bounds about the centre, a pixel spare on each side.
        double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
        for (const auto& [x, y] : {std::pair{0.0, 0.0},
                                   {double(width), 0.0},
                                   {0.0, double(height)},
                                   {double(width), double(height)}}) {
            const double dx = x - centre.x;
            const double dy = y - centre.y;
            const double tx = centre.x + dx * c - dy * s;
            const double ty = centre.y + dx * s + dy * c;
            minX = std::min(minX, tx);
            maxX = std::max(maxX, tx);
            minY = std::min(minY, ty);
            maxY = std::max(maxY, ty);
        }
        const int left = int(std::floor(minX)) - 1;
        const int top = int(std::floor(minY)) - 1;
        PixelImage out;
        out.width = int(std::ceil(maxX)) + 1 - left;
        out.height = int(std::ceil(maxY)) + 1 - top;
        out.pixels.assign(std::size_t(out.width) * out.height, 0);
        const double scaleX = double(cell.w) / width;
        const double scaleY = double(cell.h) / height;
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                // Each pixel's centre turned back into the target rectangle, then into the cell.
                const double dx = left + x + 0.5 - centre.x;
                const double dy = top + y + 0.5 - centre.y;
                const double u = centre.x + dx * c + dy * s;
                const double v = centre.y - dx * s + dy * c;
                if (u < 0.0 || v < 0.0 || u >= width || v >= height) {
                    continue;
                }
                int sx = std::min(cell.w - 1, int(u * scaleX));
                const int sy = std::min(cell.h - 1, int(v * scaleY));
                if (mirror) {
                    sx = cell.w - 1 - sx;
                }
                out.pixels[std::size_t(y) * out.width + x] =
                    pixels->pixels[std::size_t(cell.y + sy) * pixels->width + cell.x + sx];
            }
        }
        // The blitter pays for every pixel it is given, so the clear parts of a turned cell
        // are left out: the copy is cut to what it shows, and a slanted thin one (a needle)
        // into bands of rows each cut to its own part, where that saves more than a third.
        std::vector<SDL_Rect> pieces;
        int bandArea = 0;
        for (int band = 0; band < out.height; band += kBandRows) {
            const SDL_Rect inked = InkedBounds(out, band, std::min(out.height, band + kBandRows));
            if (inked.w > 0) {
                pieces.push_back(inked);
                bandArea += inked.w * inked.h;
            }
        }
        const SDL_Rect whole = InkedBounds(out, 0, out.height);
        if (3 * bandArea > 2 * whole.w * whole.h) {
            pieces.assign(1, whole);
        }
        Bands made;
        for (const SDL_Rect& piece : pieces) {
            if (piece.w == 0) {
                continue;
            }
            Band band{{}, left + piece.x, top + piece.y};
            if (!Keep(renderer, Crop(out, piece), key, band.slot)) {
                return nullptr;
            }
            made.push_back(band);
        }
        found = &turned_.insert_or_assign(key, std::move(made)).first->second;
    }
    origin = {int(target.x), int(target.y)};
    return found;
}

bool TurnedCells::Keep(SDL_Renderer* renderer, const PixelImage& piece, const Key& key,
                       TexturePages::Slot& slot) {
    int emptied = -1;
    const bool placed = pages_.Place(renderer, piece, slot, emptied);
    // Before any look-up: a page whose first piece failed to upload has no list yet.
    pageKeys_.resize(std::size_t(pages_.PageCount()));
    if (emptied >= 0) {
        for (const Key& gone : pageKeys_[std::size_t(emptied)]) {
            turned_.erase(gone);
        }
        pageKeys_[std::size_t(emptied)].clear();
    }
    if (!placed) {
        return false;
    }
    pageKeys_[std::size_t(slot.page)].push_back(key);
    return true;
}

void TurnedCells::Clear() {
    turned_.clear();
    pageKeys_.clear();
    pages_.Clear();
}

}  // namespace platform
