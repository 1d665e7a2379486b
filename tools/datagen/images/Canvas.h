// A Cairo drawing surface of one generated image (or one cell of it).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace imagegen {

struct Pixel {
    std::uint8_t r, g, b, a;  // straight alpha
};

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }

    // Every pixel, row by row from the top, with the alpha divided out.
    std::vector<Pixel> ReadPixels() const;
    void WritePixels(const std::vector<Pixel>& pixels);
    // Draws another canvas with its top-left at (x, y).
    void Blit(const Canvas& source, double x, double y, double alpha = 1.0);
    bool SavePng(const std::string& path) const;
    // Softens the picture with three box passes (close to a Gaussian of
    // about `radius` pixels); `wrap` treats the edges as joined, for tiles.
    void Blur(int radius, bool wrap = false);

  private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace imagegen
