// Issues the SDL calls of every draw, under the current blend mode and
// brightness. With pixels switched off (headless benchmarks) it draws nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/FadedCopies.h"
#include "platform/ImageStore.h"
#include "platform/KeptLayers.h"
#include "platform/Platform.h"
#include "platform/PolygonCamera.h"
#include "platform/Texture.h"
#include "platform/TriangleCanvas.h"
#include "platform/TurnedCells.h"

namespace platform {

class Painter {
  public:
    // `images` makes the opaque twins of pictures drawn blended without transparency.
    void Attach(SDL_Renderer* renderer, bool renderPixels, ImageStore* images);
    // Before the renderer goes: the turned copies are its textures.
    void Detach();
    bool Active() const { return renderer_ != nullptr && renderPixels_; }
    // Whether a draw made now would leave every pixel as it is: blended at no strength,
    // or unlit onto a screen still black from its clear (the first frames of a fade-in).
    bool ShowsNothing() const;

    void SetBlend(BlendMode mode, int parameter);
    void SetBrightness(int r, int g, int b);

    // `transparent` false ignores the colour key and the picture's alpha.
    void Copy(Image& image, const SDL_Rect& source, const SDL_Rect& target, bool transparent,
              bool mirror);
    // Turned clockwise by `degrees` about `centre`, relative to the target's corner.
    void CopyRotated(Image& image, const SDL_Rect& source, const SDL_FRect& target, double degrees,
                     SDL_FPoint centre, bool transparent, bool mirror);
    void Triangles(Image& image, const ScreenVertex* vertices, int vertexCount, bool transparent);
    // A ready-made picture with its own alpha (rendered text) at (x, y).
    void CopyWhole(Texture& texture, int x, int y);
    void FillRect(const SDL_Rect& rect, std::uint32_t rgb);
    void Clear();
    // Whether the layer's draws must be made now (into it); false while it is kept.
    bool BeginLayer(int layer, int version);
    // Shows the layer begun last.
    void EndLayer();

  private:
    // `solidVertices` false when a triangle's own colours fade the picture.
    Texture& Prepare(Image& image, bool transparent, bool solidVertices = true);
    // The texture a copy of `cell` draws from, its blend state set; a faded copy (whose
    // own cell `cell` becomes) for a transparent picture blended at part strength.
    SDL_Texture* Source(Image& image, SDL_Rect& cell, bool transparent);
    // Triangles of one colour rasterised into the canvas and copied; false when they cannot be.
    bool CanvasTriangles(Image& image, const ScreenVertex* vertices, int vertexCount,
                         bool transparent);
    // Modulated by the brightness, or by `colour` (0xRRGGBB).
    void Apply(Texture& texture, SDL_BlendMode blend, std::uint8_t alpha);
    void Apply(Texture& texture, SDL_BlendMode blend, std::uint8_t alpha, std::uint32_t colour);
    // Copies made by the kit (turned, faded, rasterised) need the pictures' pixels and pay
    // only on the software renderer.
    bool KeepsCopies() const { return software_ && images_ != nullptr; }
    std::uint8_t Alpha() const { return mode_ == BlendMode::None ? 255 : parameter_; }
    bool Unlit() const { return brightness_[0] == 0 && brightness_[1] == 0 && brightness_[2] == 0; }
    // After every draw that reaches the renderer.
    void Drew() { screenBlack_ = screenBlack_ && (drawingLayer_ || Unlit()); }

    SDL_Renderer* renderer_ = nullptr;
    ImageStore* images_ = nullptr;
    // Only the software renderer turns pictures slowly enough to keep turned copies.
    bool software_ = false;
    DecodedPixels decoded_;
    TurnedCells turned_;
    FadedCopies faded_;
    TriangleCanvas canvas_;
    KeptLayers layers_;
    // The layer being drawn into or shown at EndLayer, and whether it is being drawn.
    KeptLayers::Layer* layer_ = nullptr;
    bool drawingLayer_ = false;
    // Nothing but black has reached the screen since it was cleared.
    bool screenBlack_ = false;
    bool renderPixels_ = true;
    BlendMode mode_ = BlendMode::None;
    std::uint8_t parameter_ = 255;
    std::uint8_t brightness_[3] = {255, 255, 255};
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace platform
