#include "platform/TurnedCells.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {
namespace {

// A copy costs SDL about as much as blending this many clear pixels.
constexpr int kCopyCostInPixels = 200;
constexpr int kMostBands = 4;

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

// Angle steps in a whole turn for a cell of `width` x `height` turned about `centre`:
// enough that rounding an angle to its step moves the farthest corner by at most half a
// pixel, as far as picking the nearest pixel moves it anyway, and a multiple of four so
// that quarter turns are steps. Fewer copies keep the ones in use in the processor's cache.
// None when a turn about a far point would need more than `kMostTurnSteps`: SDL turns
// such a cell exactly.
constexpr double kMostTurnSteps = 1024;

int TurnSteps(int width, int height, SDL_FPoint centre) {
    const double reachX = std::max<double>(centre.x, width - centre.x);
    const double reachY = std::max<double>(centre.y, height - centre.y);
    const double reach = std::hypot(reachX, reachY);
    constexpr double kStepMovePixels = 1.0;
    const double quarters = std::ceil(2.0 * std::numbers::pi * reach / kStepMovePixels / 4.0);
    return 4 * quarters > kMostTurnSteps ? 0 : 4 * std::max(1, int(quarters));
}

}  // namespace

std::size_t TurnedCells::CellKeyHash::operator()(const CellKey& key) const {
    std::size_t seed = 0;
    for (int part : {key.serial, key.cellX, key.cellY, key.cellW, key.cellH, key.width, key.height,
                     key.strength}) {
        MixHash(seed, part);
    }
    MixHash(seed, key.centreX);
    MixHash(seed, key.centreY);
    MixHash(seed, key.mirror);
    return seed;
}

TurnedCells::Bands* TurnedCells::Find(SDL_Renderer* renderer, DecodedPixels& decoded,
                                      ImageStore& images, Image& image, const Turn& turn,
                                      SDL_Point& origin) {
    const SDL_Rect& cell = turn.cell;
    const SDL_FRect& target = turn.target;
    const SDL_FPoint centre = turn.centre;
    // SDL places a turned draw on whole pixels, cutting the fractions off.
    const int width = int(target.w);
    const int height = int(target.h);
    if (width <= 0 || height <= 0 || width > kMaxTurnedSide || height > kMaxTurnedSide ||
        !image.Holds(cell)) {
        return nullptr;
    }
    const CellKey key{image.serial, cell.x,        cell.y,   cell.w,   cell.h,     width,
                      height,       turn.strength, centre.x, centre.y, turn.mirror};
    if (last_ == nullptr || !(key == lastKey_)) {
        auto found = cells_.find(key);
        if (found == cells_.end()) {
            const int steps = TurnSteps(width, height, centre);
            if (steps == 0) {
                return nullptr;
            }
            found = cells_.emplace(key, Cell{std::vector<Step>(std::size_t(steps))}).first;
        }
        lastKey_ = key;
        last_ = &found->second;
    }
    const int steps = int(last_->steps.size());
    const double turns = turn.degrees / 360.0;
    const int step = int(std::lround((turns - std::floor(turns)) * steps)) % steps;
    if (!last_->steps[std::size_t(step)].made) {
        const PixelImage* pixels = decoded.Of(images, image);
        Bands made;
        if (pixels == nullptr || !Make(renderer, *pixels, key, step, steps, made)) {
            // A cell with no copy is in no page's list, so no emptied page would forget it.
            if (last_ != nullptr && last_->madeSteps == 0) {
                cells_.erase(key);
                last_ = nullptr;
            }
            return nullptr;
        }
        // Making the copy may have emptied a page and forgotten cells, this one among them.
        Cell& kept =
            cells_.try_emplace(key, Cell{std::vector<Step>(std::size_t(steps))}).first->second;
        lastKey_ = key;
        last_ = &kept;
        last_->steps[std::size_t(step)] = {true, std::move(made)};
        ++last_->madeSteps;
    }
    origin = {int(target.x), int(target.y)};
    return &last_->steps[std::size_t(step)].bands;
}

bool TurnedCells::Make(SDL_Renderer* renderer, const PixelImage& pixels, const CellKey& key,
                       int step, int steps, Bands& made) {
    const double angle = step * (2.0 * std::numbers::pi / steps);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double centreX = key.centreX;
    const double centreY = key.centreY;
    // The turned rectangle's bounds, a pixel spare on each side: however far the centre
    // lies, the copy is no larger than the turned cell.
    constexpr double kUnset = std::numeric_limits<double>::infinity();
    double minX = kUnset, maxX = -kUnset, minY = kUnset, maxY = -kUnset;
    for (const auto& [x, y] : {std::pair{0.0, 0.0},
                               {double(key.width), 0.0},
                               {0.0, double(key.height)},
                               {double(key.width), double(key.height)}}) {
        const double dx = x - centreX;
        const double dy = y - centreY;
        const double tx = centreX + dx * c - dy * s;
        const double ty = centreY + dx * s + dy * c;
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
    const double scaleX = double(key.cellW) / key.width;
    const double scaleY = double(key.cellH) / key.height;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // Each pixel's centre turned back into the target rectangle, then into the cell.
            const double dx = left + x + 0.5 - centreX;
            const double dy = top + y + 0.5 - centreY;
            const double u = centreX + dx * c + dy * s;
            const double v = centreY - dx * s + dy * c;
            if (u < 0.0 || v < 0.0 || u >= key.width || v >= key.height) {
                continue;
            }
            int sx = std::min(key.cellW - 1, int(u * scaleX));
            const int sy = std::min(key.cellH - 1, int(v * scaleY));
            if (key.mirror) {
                sx = key.cellW - 1 - sx;
            }
            out.pixels[std::size_t(y) * out.width + x] = WithStrength(
                pixels.pixels[std::size_t(key.cellY + sy) * pixels.width + key.cellX + sx],
                std::uint8_t(key.strength));
        }
    }
    // The clear parts of a turned cell still cost the blitter a little each, and every
    // piece costs a copy: the copy is cut into the number of bands of rows, each cut
    // to what it shows, that costs least.
    std::vector<SDL_Rect> pieces;
    int cheapest = 0;
    for (int count = 1; count <= kMostBands; ++count) {
        std::vector<SDL_Rect> cut;
        int cost = 0;
        const int rows = (out.height + count - 1) / count;
        for (int band = 0; band < out.height; band += rows) {
            const SDL_Rect inked = InkedBounds(out, band, std::min(out.height, band + rows));
            if (inked.w > 0) {
                cut.push_back(inked);
                cost += kCopyCostInPixels + inked.w * inked.h;
            }
        }
        if (count == 1 || cost < cheapest) {
            cheapest = cost;
            pieces = std::move(cut);
        }
    }
    for (const SDL_Rect& piece : pieces) {
        Band band{{}, left + piece.x, top + piece.y};
        if (!Keep(renderer, Crop(out, piece), {key, step}, band.slot)) {
            return false;
        }
        made.push_back(band);
    }
    return true;
}

bool TurnedCells::Keep(SDL_Renderer* renderer, const PixelImage& piece, const KeptStep& kept,
                       TexturePages::Slot& slot) {
    int emptied = -1;
    const bool placed = pages_.Place(renderer, piece, slot, emptied);
    // Before any look-up: a page whose first piece failed to upload has no list yet.
    pageSteps_.resize(std::size_t(pages_.PageCount()));
    if (emptied >= 0) {
        for (const KeptStep& gone : pageSteps_[std::size_t(emptied)]) {
            const auto found = cells_.find(gone.cell);
            if (found == cells_.end() || !found->second.steps[std::size_t(gone.step)].made) {
                continue;
            }
            found->second.steps[std::size_t(gone.step)] = {};
            // A cell with no copy left goes, so cells of pictures long freed do not pile up.
            if (--found->second.madeSteps == 0) {
                if (last_ == &found->second) {
                    last_ = nullptr;
                }
                cells_.erase(found);
            }
        }
        pageSteps_[std::size_t(emptied)].clear();
    }
    if (!placed) {
        return false;
    }
    pageSteps_[std::size_t(slot.page)].push_back(kept);
    return true;
}

void TurnedCells::Clear() {
    cells_.clear();
    last_ = nullptr;
    pageSteps_.clear();
    pages_.Clear();
}

}  // namespace platform
