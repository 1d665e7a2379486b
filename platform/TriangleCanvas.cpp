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

void Rasterise(const PixelImage& texels, std::uint32_t forced, const Corner (&c)[3],
               std::int64_t signedArea, const SDL_Rect& clip, std::uint32_t* pixels, int pitch,
               const SDL_Rect& locked) {
    const SDL_Rect box = Bounds(c, clip.x + clip.w, clip.y + clip.h);
    const bool clockwise = signedArea > 0;
    const std::int64_t sign = clockwise ? 1 : -1;
    const double area = double(signedArea * sign);
    // Edge i is the one opposite corner i; its weight is that corner's share.
    const Corner* from[3] = {&c[1], &c[2], &c[0]};
    const Corner* to[3] = {&c[2], &c[0], &c[1]};
    std::int64_t least[3];
    std::int64_t stepX[3];
    for (int i = 0; i < 3; ++i) {
        least[i] = TopLeft(*from[i], *to[i], clockwise) ? 0 : 1;
        stepX[i] = -(to[i]->y - from[i]->y) * kSubpixel * sign;
    }
    // Texel coordinates are the weighted sums cut to whole texels; a weighted sum lies at
    // least 1 / area from the next whole number unless it is one, so a nudge far below that
    // keeps the cut exact however the steps round.
    const double nudge = 0.25 / area;
    const double dudx = double(stepX[0] * c[0].u + stepX[1] * c[1].u + stepX[2] * c[2].u) / area;
    const double dvdx = double(stepX[0] * c[0].v + stepX[1] * c[1].v + stepX[2] * c[2].v) / area;
    const int maxU = texels.width - 1;
    const int maxV = texels.height - 1;
    for (int y = box.y; y < box.y + box.h; ++y) {
        const std::int64_t py = y * kSubpixel + kHalfPixel;
        std::int64_t e[3];
        int first = box.x;
        int last = box.x + box.w - 1;
        for (int i = 0; i < 3; ++i) {
            e[i] = Edge(*from[i], *to[i], kHalfPixel, py) * sign;
            Narrow(e[i], stepX[i], least[i], first, last);
        }
        if (first > last) {
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            e[i] += stepX[i] * first;
        }
        double u = double(e[0] * c[0].u + e[1] * c[1].u + e[2] * c[2].u) / area + nudge;
        double v = double(e[0] * c[0].v + e[1] * c[1].v + e[2] * c[2].v) / area + nudge;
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

Texture* TriangleCanvas::Draw(SDL_Renderer* renderer, const PixelImage& texels, bool opaque,
                              const ScreenVertex* vertices, int vertexCount, SDL_Rect& drawn) {
    int width = 0;
    int height = 0;
    DrawingSize(renderer, width, height);
    if (canvas_.width != width || canvas_.height != height) {
        canvas_ = MakeEmptyTexture(renderer, width, height, SDL_TEXTUREACCESS_STREAMING);
        if (!canvas_.handle) {
            return nullptr;
        }
    }
    const SDL_Rect screen{0, 0, width, height};
    drawn = {0, 0, 0, 0};
    for (int t = 0; t + 2 < vertexCount; t += 3) {
        Corner c[3];
        if (Corners(texels, vertices + t, c) == 0) {
            continue;
        }
        const SDL_Rect box = Bounds(c, width, height);
        if (box.w > 0 && box.h > 0) {
            SDL_UnionRect(&drawn, &box, &drawn);
        }
    }
    if (drawn.w <= 0 || drawn.h <= 0) {
        return &canvas_;
    }
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(canvas_.handle.get(), &drawn, &locked, &pitch) != 0) {
        return nullptr;
    }
    auto* pixels = static_cast<std::uint32_t*>(locked);
    const int rowPixels = pitch / 4;
    for (int y = 0; y < drawn.h; ++y) {
        std::memset(pixels + std::ptrdiff_t(y) * rowPixels, 0, std::size_t(drawn.w) * 4);
    }
    const std::uint32_t forced = opaque ? 0xFF000000u : 0u;
    for (int t = 0; t + 2 < vertexCount; t += 3) {
        Corner c[3];
        if (const std::int64_t area = Corners(texels, vertices + t, c); area != 0) {
            Rasterise(texels, forced, c, area, screen, pixels, rowPixels, drawn);
        }
    }
    SDL_UnlockTexture(canvas_.handle.get());
    return &canvas_;
}

}  // namespace platform
