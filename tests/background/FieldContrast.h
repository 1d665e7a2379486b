// How well a sprite stands out from a rendered play field, and which shapes of
// the field itself could pass for a bullet.
//
// Brightness is relative luminance as WCAG defines it (sRGB linearised, 0-1),
// and contrast is the WCAG ratio (L1 + 0.05) / (L2 + 0.05). A sprite's body is
// every pixel of it at half alpha or more (its core and the inner part of its
// rim), composited over the field the way the game draws it, and its
// brightness the mean over them; its local background is the mean of a ring
// three pixels wide around the body as drawn, the field with the sprite's
// fainter rim over it, so that a dark outline counts. A sprite holds on a
// field when the ratio of the two clears the threshold at every place it is
// tried at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace readability {

enum class Blend { Alpha, Add };

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    // 0xAARRGGBB, rows top to bottom.
    std::vector<std::uint32_t> pixels;
    Blend blend = Blend::Alpha;
    // The alpha it is drawn with, 0-255, on top of its own pixels' alpha.
    int drawAlpha = 255;
};

struct Place {
    double contrast = 0.0;
    int x = 0;
    int y = 0;
};

// A compact bright shape of the field: how big and how bright, and where.
struct Spot {
    int x = 0;
    int y = 0;
    int extent = 0;
    double peak = 0.0;
};

double Luminance(std::uint32_t rgb);
double ContrastRatio(double a, double b);

class FieldContrast {
  public:
    // The play field of the frame presented last.
    FieldContrast();

    // The worst place for `sprite`, tried with its top-left on every `step`-th pixel.
    Place WorstBody(const Sprite& sprite, int step = 4) const;
    // Shapes `minExtent` to `maxExtent` pixels across whose brightest pixel reaches
    // `peak` and stands out from the field around it by `contrast` or more.
    std::vector<Spot> BulletLikeSpots(int minExtent, int maxExtent, double peak,
                                      double contrast) const;

  private:
    double At(int x, int y) const { return luminance_[std::size_t(y) * kWidth + std::size_t(x)]; }
    std::uint32_t Rgb(int x, int y) const { return rgb_[std::size_t(y) * kWidth + std::size_t(x)]; }
    double BoxMean(int x0, int y0, int x1, int y1) const;

  public:
    // The field's window in the screen frame.
    static constexpr int kLeft = 44;
    static constexpr int kTop = 12;
    static constexpr int kWidth = 344;
    static constexpr int kHeight = 456;

  private:
    std::vector<std::uint32_t> rgb_;
    std::vector<double> luminance_;
    // Sums of luminance over the rectangle from the origin, one row and column larger.
    std::vector<double> integral_;
};

}  // namespace readability
