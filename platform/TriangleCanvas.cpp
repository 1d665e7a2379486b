#include "platform/TriangleCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Corners on whole pixels and pixel centres on half pixels, as SDL's own blitter places
// them, so that both cover the same pixels with the same texels.
constexpr int kSubpixelBits = 1;
constexpr std::int64_t kSubpixel = 1 << kSubpixelBits;
constexpr std::int64_t kHalfPixel = kSubpixel / 2;

struct Corner {
    std::int64_t x, y;
    // Whole texels.
    std::int64_t u, v;
};

// Twice the signed area of (a, b, p), positive when p lies left of a to b in screen terms.
std::int64_t Edge(const Corner& a, const Corner& b, std::int64_t px, std::int64_t py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// A pixel centre exactly on an edge belongs to the triangle for which it is a top or left edge.
bool TopLeft(const Corner& a, const Corner& b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Rows copied together: fewer copies, against the clear pixels beside a slanted triangle.
constexpr int kBandRows = 8;
constexpr int kMaxVerticesByRow = 12;
// Bands are joined while the clear pixels this adds stay within a quarter of those they cover.
constexpr int kJoinedShare = 4;

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

// Narrows [first, last] on a row to where `e + step * x >= least` holds.
void Narrow(std::int64_t e, std::int64_t step, std::int64_t least, int& first, int& last) {
    if (step > 0) {
        first = int(std::max<std::int64_t>(first, -FloorDiv(e - least, step)));
    } else if (step < 0) {
        last = int(std::min<std::int64_t>(last, FloorDiv(e - least, -step)));
    } else if (e < least) {
        last = first - 1;
    }
}

SDL_Rect Bounds(const Corner (&c)[3], int width, int height) {
    const auto [minX, maxX] = std::minmax({c[0].x, c[1].x, c[2].x});
    const auto [minY, maxY] = std::minmax({c[0].y, c[1].y, c[2].y});
    const int left = int(std::max<std::int64_t>(0, FloorDiv(minX, kSubpixel)));
    const int top = int(std::max<std::int64_t>(0, FloorDiv(minY, kSubpixel)));
    const int right = int(std::min<std::int64_t>(width, FloorDiv(maxX, kSubpixel) + 1));
    const int bottom = int(std::min<std::int64_t>(height, FloorDiv(maxY, kSubpixel) + 1));
    return {left, top, right - left, bottom - top};
}

// Positions and texel coordinates are cut to whole numbers as SDL cuts them, and the
// corners on the far texel edge of a triangle are moved one texel in, as SDL moves them.
std::int64_t Corners(const PixelImage& texels, const ScreenVertex* v, Corner (&c)[3]) {
    for (int i = 0; i < 3; ++i) {
        c[i] = {std::int64_t(int(v[i].x)) * kSubpixel, std::int64_t(int(v[i].y)) * kSubpixel,
                int(v[i].u * float(texels.width)), int(v[i].v * float(texels.height))};
    }
    for (std::int64_t Corner::*texel : {&Corner::u, &Corner::v}) {
        const auto [least, most] = std::minmax({c[0].*texel, c[1].*texel, c[2].*texel});
        for (Corner& corner : c) {
            if (most > least && corner.*texel == most) {
                --(corner.*texel);
            }
        }
    }
    return Edge(c[0], c[1], c[2].x, c[2].y);
}

// One triangle's edges, set up to find its pixels row by row.
// Edge i is the one opposite corner i, from corner i + 1 to corner i + 2; its weight is
// that corner's share.
struct Edges {
    const Corner& From(int i) const { return c[(i + 1) % 3]; }
    const Corner& To(int i) const { return c[(i + 2) % 3]; }

    Corner c[3];
    SDL_Rect box;
    double area;
    std::int64_t least[3];
    std::int64_t stepX[3];
    std::int64_t sign;
};

void SetUp(Edges& t, std::int64_t signedArea, int width, int height) {
    t.box = Bounds(t.c, width, height);
    const bool clockwise = signedArea > 0;
    t.sign = clockwise ? 1 : -1;
    t.area = double(signedArea * t.sign);
    for (int i = 0; i < 3; ++i) {
        t.least[i] = TopLeft(t.From(i), t.To(i), clockwise) ? 0 : 1;
        t.stepX[i] = -(t.To(i).y - t.From(i).y) * kSubpixel * t.sign;
    }
}

// False for a triangle with no area or wholly off screen.
bool Triangle(const PixelImage& texels, const ScreenVertex* v, int width, int height, Edges& t) {
    const std::int64_t area = Corners(texels, v, t.c);
    if (area == 0) {
        return false;
    }
    SetUp(t, area, width, height);
    return t.box.w > 0 && t.box.h > 0;
}

// The pixels [first, last] of row y inside the triangle, and the edge values at x = 0.
void Span(const Edges& t, int y, std::int64_t (&e)[3], int& first, int& last) {
    const std::int64_t py = y * kSubpixel + kHalfPixel;
    first = t.box.x;
    last = t.box.x + t.box.w - 1;
    for (int i = 0; i < 3; ++i) {
        e[i] = Edge(t.From(i), t.To(i), kHalfPixel, py) * t.sign;
        Narrow(e[i], t.stepX[i], t.least[i], first, last);
    }
}

void Rasterise(const PixelImage& texels, std::uint32_t forced, const Edges& t,
               std::uint32_t* pixels, int pitch, const SDL_Rect& locked) {
    const Corner(&c)[3] = t.c;
    // Texel coordinates are the weighted sums cut to whole texels; a weighted sum lies at
    // least 1 / area from the next whole number unless it is one, so a nudge far below that
    // keeps the cut exact however the steps round.
    const double nudge = 0.25 / t.area;
    const double dudx =
        double(t.stepX[0] * c[0].u + t.stepX[1] * c[1].u + t.stepX[2] * c[2].u) / t.area;
    const double dvdx =
        double(t.stepX[0] * c[0].v + t.stepX[1] * c[1].v + t.stepX[2] * c[2].v) / t.area;
    const int maxU = texels.width - 1;
    const int maxV = texels.height - 1;
    for (int y = t.box.y; y < t.box.y + t.box.h; ++y) {
        std::int64_t e[3];
        int first = 0;
        int last = 0;
        Span(t, y, e, first, last);
        if (first > last) {
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            e[i] += t.stepX[i] * first;
        }
        double u = double(e[0] * c[0].u + e[1] * c[1].u + e[2] * c[2].u) / t.area + nudge;
        double v = double(e[0] * c[0].v + e[1] * c[1].v + e[2] * c[2].v) / t.area + nudge;
        std::uint32_t* out = pixels + std::ptrdiff_t(y - locked.y) * pitch + (first - locked.x);
        for (int x = first; x <= last; ++x) {
            const int tu = std::clamp(int(u), 0, maxU);
            const int tv = std::clamp(int(v), 0, maxV);
            *out++ = texels.pixels[std::size_t(tv) * texels.width + tu] | forced;
            u += dudx;
            v += dvdx;
        }
    }
}

}  // namespace

const std::vector<SDL_Rect>* TriangleCanvas::Draw(SDL_Renderer* renderer, const PixelImage& texels,
                                                  bool opaque, const ScreenVertex* vertices,
                                                  int vertexCount) {
    int width = 0;
    int height = 0;
    DrawingSize(renderer, width, height);
    if (canvas_.width != width || canvas_.height != height) {
        canvas_ = MakeEmptyTexture(renderer, width, height, SDL_TEXTUREACCESS_STREAMING);
        if (!canvas_.handle) {
            return nullptr;
        }
    }
    rowFirst_.assign(std::size_t(height), width);
    rowLast_.assign(std::size_t(height), -1);
    // A floor's many triangles fill their bounds between them: only a few (a quad, a turned
    // copy) are worth finding row by row.
    const bool byRow = vertexCount <= kMaxVerticesByRow;
    Edges edges;
    for (int t = 0; t + 2 < vertexCount; t += 3) {
        if (!Triangle(texels, vertices + t, width, height, edges)) {
            continue;
        }
        for (int y = edges.box.y; y < edges.box.y + edges.box.h; ++y) {
            std::int64_t e[3];
            int first = edges.box.x;
            int last = edges.box.x + edges.box.w - 1;
            if (byRow) {
                Span(edges, y, e, first, last);
            }
            if (first <= last) {
                rowFirst_[y] = std::min(rowFirst_[y], first);
                rowLast_[y] = std::max(rowLast_[y], last);
            }
        }
    }
    // Each band of rows is copied only as wide as its triangles reach.
    bands_.clear();
    SDL_Rect drawn{0, 0, 0, 0};
    // The area of the bands the last one was joined from.
    int bandsCovered = 0;
    for (int top = 0; top < height; top += kBandRows) {
        const int bottom = std::min(height, top + kBandRows);
        int first = width;
        int last = -1;
        int firstRow = bottom;
        int lastRow = top - 1;
        for (int y = top; y < bottom; ++y) {
            if (rowFirst_[y] <= rowLast_[y]) {
                first = std::min(first, rowFirst_[y]);
                last = std::max(last, rowLast_[y]);
                firstRow = std::min(firstRow, y);
                lastRow = y;
            }
        }
        if (first > last) {
            continue;
        }
        const SDL_Rect band{first, firstRow, last - first + 1, lastRow - firstRow + 1};
        SDL_UnionRect(&drawn, &band, &drawn);
        // Bands about as wide as the one above join it: a floor is one copy, not sixty.
        SDL_Rect joined = band;
        if (!bands_.empty()) {
            SDL_UnionRect(&bands_.back(), &band, &joined);
        }
        const int covered = bandsCovered + band.w * band.h;
        if (!bands_.empty() && joined.w * joined.h * kJoinedShare <= covered * (kJoinedShare + 1)) {
            bands_.back() = joined;
            bandsCovered = covered;
        } else {
            bands_.push_back(band);
            bandsCovered = band.w * band.h;
        }
    }
    if (bands_.empty()) {
        return &bands_;
    }
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(canvas_.handle.get(), &drawn, &locked, &pitch) != 0) {
        return nullptr;
    }
    auto* pixels = static_cast<std::uint32_t*>(locked);
    const int rowPixels = pitch / 4;
    for (const SDL_Rect& band : bands_) {
        for (int y = band.y; y < band.y + band.h; ++y) {
            std::memset(pixels + std::ptrdiff_t(y - drawn.y) * rowPixels + (band.x - drawn.x), 0,
                        std::size_t(band.w) * 4);
        }
    }
    const std::uint32_t forced = opaque ? 0xFF000000u : 0u;
    for (int t = 0; t + 2 < vertexCount; t += 3) {
        if (Triangle(texels, vertices + t, width, height, edges)) {
            Rasterise(texels, forced, edges, pixels, rowPixels, drawn);
        }
    }
    SDL_UnlockTexture(canvas_.handle.get());
    return &bands_;
}

}  // namespace platform
