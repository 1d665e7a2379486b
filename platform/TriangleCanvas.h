// Textured triangles for the software renderer, rasterised here into one
// screen-sized picture that SDL then copies like any other: SDL's own
// triangle blitter divides twice for every pixel, and the 3-D floors cover
// most of the screen every frame.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/PixelImage.h"
#include "platform/PolygonCamera.h"
#include "platform/Texture.h"

namespace platform {

class TriangleCanvas {
  public:
    // Fills the canvas with `texels` mapped onto the triangles (nearest texel, each pixel
    // whose centre lies inside; `opaque` ignores the texels' alpha) and clear elsewhere.
    // The vertices' colours are left to the copy. Returns the parts to copy, bands of rows
    // as wide as the triangles reach on them (none when no triangle is on screen), or
    // nullptr when SDL refuses the canvas. The triangles of one
    // call are taken not to overlap, as a quad's and a floor tile's do not: where they do,
    // the later one's texel replaces the earlier's instead of blending over it.
    const std::vector<SDL_Rect>* Draw(SDL_Renderer* renderer, const PixelImage& texels, bool opaque,
                                      const ScreenVertex* vertices, int vertexCount);
    Texture& Canvas() { return canvas_; }
    void Clear() { canvas_ = {}; }

  private:
    Texture canvas_;
    // Kept between draws to spare allocations: the covered span of each row, the bands.
    std::vector<int> rowFirst_;
    std::vector<int> rowLast_;
    std::vector<SDL_Rect> bands_;
};

}  // namespace platform
