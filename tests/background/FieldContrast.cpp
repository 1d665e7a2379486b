/*
 * Measures how clearly a sprite stands out from the frame last presented, and finds bright shapes
 * in that frame that could pass for bullets. The constructor takes a snapshot of the field as
 * colours, luminances and a running sum, so the frame to be judged must be drawn before the object
 * is made. WorstBody blends a sprite over the stored colours place by place and compares its solid
 * part with the pixels around it. BulletLikeSpots uses only the luminances, with the running sum
 * giving it cheap local averages. Both report positions in screen coordinates, not field ones.
 */
#include "background/FieldContrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "platform/Headless.h"

namespace readability {
namespace {
constexpr int kRing = 3;
constexpr std::uint32_t kHalfAlpha = 128;

// Undoes the sRGB curve through a table built on the first call. The channel indexes the table
// directly, so it must be 0 to 255, which the mask in Channel guarantees.
double Linear(std::uint32_t channel) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (std::size_t i = 0; i < linear.size(); ++i) {
            const double c = double(i) / 255.0;
            linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table[channel];
}

std::uint32_t Channel(std::uint32_t rgb, int shift) {
    return (rgb >> shift) & 0xFF;
}

// One channel of the sprite pixel drawn over the field as the game blends it.
std::uint32_t Blended(std::uint32_t sprite, std::uint32_t field, int shift, const Sprite& how) {
    // The picture's own alpha and the draw alpha multiply: an opaque white pixel drawn at 80 has a
    // = 0.314 and turns a black field into 80.
    const double a = Channel(sprite, 24) / 255.0 * how.drawAlpha / 255.0;
    const double s = Channel(sprite, shift), f = Channel(field, shift);
    const double out = how.blend == Blend::Add ? f + s * a : s * a + f * (1 - a);
    // Adding can pass 255 (200 + 80, say), and without the cap the excess would spill into the
    // neighbouring channel when Composite packs the three.
    return static_cast<std::uint32_t>(std::min(255.0, out + 0.5));
}

std::uint32_t Composite(std::uint32_t sprite, std::uint32_t field, const Sprite& how) {
    return Blended(sprite, field, 16, how) << 16 | Blended(sprite, field, 8, how) << 8 |
           Blended(sprite, field, 0, how);
}

// Both lists hold offsets from the sprite's top left corner; ring offsets may be negative or lie
// past its far edges.
struct Mask {
    std::vector<std::pair<int, int>> body;
    std::vector<std::pair<int, int>> ring;
};

// The pixels at half alpha or more, and the fainter pixels around them out to the ring's width.
Mask Outline(const Sprite& sprite) {
    auto alpha = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= sprite.width || y >= sprite.height) {
            return 0;
        }
        return Channel(sprite.pixels[std::size_t(y) * std::size_t(sprite.width) + std::size_t(x)],
                       24);
    };
    Mask mask;
    for (int y = -kRing; y < sprite.height + kRing; ++y) {
        for (int x = -kRing; x < sprite.width + kRing; ++x) {
            const std::uint32_t a = alpha(x, y);
            // Judged on the picture's alpha alone, without drawAlpha, so a shot drawn faintly
            // still has a body.
            if (a >= kHalfAlpha) {
                mask.body.emplace_back(x, y);
            } else {
                mask.ring.emplace_back(x, y);
            }
        }
    }
    // Only the pixels near the sprite's body belong to its surroundings.
    std::erase_if(mask.ring, [&](const std::pair<int, int>& p) {
        // Looks for a body pixel in the 7 by 7 square around p. Clear pixels in a hole of the body
        // therefore count as surroundings too.
        for (int dy = -kRing; dy <= kRing; ++dy) {
            for (int dx = -kRing; dx <= kRing; ++dx) {
                if (alpha(p.first + dx, p.second + dy) >= kHalfAlpha) {
                    return false;
                }
            }
        }
        return true;
    });
    return mask;
}
}  // namespace

double Luminance(std::uint32_t rgb) {
    return 0.2126 * Linear(Channel(rgb, 16)) + 0.7152 * Linear(Channel(rgb, 8)) +
           0.0722 * Linear(Channel(rgb, 0));
}

// The order of the arguments does not matter. Equal luminances give 1, white against black gives
// 1.05 / 0.05 = 21, and the added 0.05 keeps a black field from dividing by zero.
double ContrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

FieldContrast::FieldContrast()
    : rgb_(std::size_t(kWidth) * kHeight),
      luminance_(rgb_.size()),
      integral_(std::size_t(kWidth + 1) * (kHeight + 1), 0.0) {
    for (int y = 0; y < kHeight; ++y) {
        double row = 0.0;
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t i = std::size_t(y) * kWidth + std::size_t(x);
            rgb_[i] = headless::PresentedPixel(kLeft + x, kTop + y);
            luminance_[i] = Luminance(rgb_[i]);
            row += luminance_[i];
            // Entry (x + 1, y + 1) holds the sum of all luminances in rows 0 to y and columns 0 to
            // x. The extra first row and column stay zero, so sums starting at the field's edge
            // need no special case.
            integral_[std::size_t(y + 1) * (kWidth + 1) + std::size_t(x + 1)] =
                integral_[std::size_t(y) * (kWidth + 1) + std::size_t(x + 1)] + row;
        }
    }
}

// Takes x1 and y1 as exclusive and averages only the part of the box on the field: -40 to 41 both
// ways becomes 0 to 41, an area of 1681. An empty box gives 0.
double FieldContrast::BoxMean(int x0, int y0, int x1, int y1) const {
    x0 = std::clamp(x0, 0, kWidth);
    x1 = std::clamp(x1, 0, kWidth);
    y0 = std::clamp(y0, 0, kHeight);
    y1 = std::clamp(y1, 0, kHeight);
    const auto sum = [&](int x, int y) {
        return integral_[std::size_t(y) * (kWidth + 1) + std::size_t(x)];
    };
    const double area = double(x1 - x0) * (y1 - y0);
    return area > 0 ? (sum(x1, y1) - sum(x0, y1) - sum(x1, y0) + sum(x0, y0)) / area : 0.0;
}

Place FieldContrast::WorstBody(const Sprite& sprite, int step) const {
    const Mask mask = Outline(sprite);
    // The sprite's pixel at (x, y), clear outside it.
    const auto pixel = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= sprite.width || y >= sprite.height) {
            return 0;
        }
        return sprite.pixels[std::size_t(y) * std::size_t(sprite.width) + std::size_t(x)];
    };
    Place worst{1e9, 0, 0};
    // Starting kRing in and stopping kRing short keeps the ring's offsets inside the field when
    // Rgb is read.
    for (int top = kRing; top + sprite.height + kRing <= kHeight; top += step) {
        for (int left = kRing; left + sprite.width + kRing <= kWidth; left += step) {
            // Body and ring as drawn: the sprite's faint rim lies over the ring too.
            const auto drawn = [&](double sum, const std::pair<int, int>& p) {
                const auto [x, y] = p;
                return sum + Luminance(Composite(pixel(x, y), Rgb(left + x, top + y), sprite));
            };
            // Luminances are averaged, not colours, so the contrast compares the mean light of the
            // two areas.
            const double body = std::accumulate(mask.body.begin(), mask.body.end(), 0.0, drawn);
            const double ring = std::accumulate(mask.ring.begin(), mask.ring.end(), 0.0, drawn);
            const double contrast =
                ContrastRatio(body / double(mask.body.size()), ring / double(mask.ring.size()));
            if (contrast < worst.contrast) {
                worst = {contrast, kLeft + left, kTop + top};
            }
        }
    }
    return worst;
}

std::vector<Spot> FieldContrast::BulletLikeSpots(int minExtent, int maxExtent, double peak,
                                                 double contrast) const {
    // A pixel is lit when it stands out from the field twice a shape's size around it.
    const int reach = maxExtent;
    std::vector<char> lit(luminance_.size(), 0);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double around = BoxMean(x - reach, y - reach, x + reach + 1, y + reach + 1);
            // ContrastRatio ignores order, so the first test is what keeps dark shapes from
            // counting as lit.
            lit[std::size_t(y) * kWidth + std::size_t(x)] =
                At(x, y) > around && ContrastRatio(At(x, y), around) >= contrast;
        }
    }
    std::vector<Spot> spots;
    std::vector<char> seen(lit.size(), 0);
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t start = std::size_t(y) * kWidth + std::size_t(x);
            if (!lit[start] || seen[start]) {
                continue;
            }
            int x0 = x, x1 = x, y0 = y, y1 = y;
            double brightest = 0.0;
            stack.assign(1, {x, y});
            // Pixels are marked when pushed, not when popped, so none is stacked twice; the marks
            // outlast the shape, so the scan does not report it again.
            seen[start] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                x0 = std::min(x0, px);
                x1 = std::max(x1, px);
                y0 = std::min(y0, py);
                y1 = std::max(y1, py);
                brightest = std::max(brightest, At(px, py));
                // Only side neighbours join, so shapes touching at a corner are measured
                // separately.
                const std::pair<int, int> next[] = {
                    {px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
                for (const auto& [nx, ny] : next) {
                    if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) {
                        continue;
                    }
                    const std::size_t i = std::size_t(ny) * kWidth + std::size_t(nx);
                    if (lit[i] && !seen[i]) {
                        seen[i] = 1;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            // The longer side of the bounding box, both ends included: columns 10 to 15 make 6. A
            // long thin streak is thus ruled out by its length.
            const int extent = std::max(x1 - x0, y1 - y0) + 1;
            if (extent >= minExtent && extent <= maxExtent && brightest >= peak) {
                spots.push_back({kLeft + (x0 + x1) / 2, kTop + (y0 + y1) / 2, extent, brightest});
            }
        }
    }
    return spots;
}

}  // namespace readability
