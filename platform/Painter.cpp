#include "platform/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

std::uint8_t Clamp(int value) {
    return std::uint8_t(std::clamp(value, 0, 255));
}

std::uint8_t Scale(int value, int factor) {
    // Multiplies two 0..255 values as fractions of 255, rounded to nearest: 100 * 129 + 127 =
    // 13027, which gives 51. A factor of 255 leaves the value unchanged.
    return std::uint8_t((value * factor + 127) / 255);
}

// Keyed pictures blend by their alpha even with blending off; additive mode adds.
SDL_BlendMode SdlBlend(BlendMode mode) {
    return mode == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Copies whose turned bounds are larger are drawn as triangles on the software renderer.
constexpr double kLargeTurnedPixels = 256.0 * 256.0;

// The area of the upright bounds of `target` turned by `degrees`: what SDL scales and turns.
double TurnedBounds(const SDL_FRect& target, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double cosine = std::abs(std::cos(radians));
    const double sine = std::abs(std::sin(radians));
    return (target.w * cosine + target.h * sine) * (target.w * sine + target.h * cosine);
}

// The cell's corners where a copy turned clockwise by `degrees` about `centre` puts them,
// as two triangles.
std::array<ScreenVertex, 6> TurnedQuad(const Image& image, const SDL_Rect& source,
                                       const SDL_FRect& target, double degrees, SDL_FPoint centre,
                                       bool mirror) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // The canvas moves the far texel edge of triangles one texel in, as SDL's triangle blitter
    // does; put a texel and a half out here (cut to one), it lands where a copy's lies, so
    // that every texel covers the same share.
    constexpr float kFarEdge = 1.5f;
    const float left = float(source.x) / float(image.keyed.width);
    const float right = (float(source.x + source.w) + kFarEdge) / float(image.keyed.width);
    const float top = float(source.y) / float(image.keyed.height);
    const float bottom = (float(source.y + source.h) + kFarEdge) / float(image.keyed.height);
    const auto corner = [&](float x, float y, float u, float v) {
        const double dx = x - centre.x;
        const double dy = y - centre.y;
        return ScreenVertex{float(target.x + centre.x + dx * cosine - dy * sine),
                            float(target.y + centre.y + dx * sine + dy * cosine),
                            mirror ? left + right - u : u,
                            v,
                            255,
                            255,
                            255,
                            255};
    };
    const ScreenVertex topLeft = corner(0, 0, left, top);
    const ScreenVertex topRight = corner(target.w, 0, right, top);
    const ScreenVertex bottomRight = corner(target.w, target.h, right, bottom);
    const ScreenVertex bottomLeft = corner(0, target.h, left, bottom);
    return {topLeft, topRight, bottomRight, bottomRight, bottomLeft, topLeft};
}

}  // namespace

void Painter::Attach(SDL_Renderer* renderer, bool renderPixels, ImageStore* images) {
    renderer_ = renderer;
    images_ = images;
    SDL_RendererInfo info;
    software_ = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    renderPixels_ = renderPixels;
    screenBlack_ = false;
    mode_ = BlendMode::None;
    parameter_ = 255;
    std::fill(std::begin(brightness_), std::end(brightness_), 255);
}

void Painter::Detach() {
    turned_.Clear();
    faded_.Clear();
    canvas_.Clear();
    layers_.Clear();
    layer_ = nullptr;
    drawingLayer_ = false;
    decoded_.Clear();
    renderer_ = nullptr;
    images_ = nullptr;
}

bool Painter::ShowsNothing() const {
    // Alpha and additive blends both scale the picture by the parameter.
    const bool noStrength = mode_ != BlendMode::None && parameter_ == 0;
    return Active() && (noStrength || (screenBlack_ && !drawingLayer_ && Unlit()));
}

void Painter::SetBlend(BlendMode mode, int parameter) {
    mode_ = mode;
    parameter_ = Clamp(parameter);
}

void Painter::SetBrightness(int r, int g, int b) {
    brightness_[0] = Clamp(r);
    brightness_[1] = Clamp(g);
    brightness_[2] = Clamp(b);
}

void Painter::Copy(Image& image, const SDL_Rect& source, const SDL_Rect& target, bool transparent,
                   bool mirror) {
    if (!Active()) {
        return;
    }
    Drew();
    SDL_Rect from = source;
    SDL_Texture* texture = Source(image, from, transparent);
    if (mirror) {
        SDL_RenderCopyEx(renderer_, texture, &from, &target, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
    } else {
        SDL_RenderCopy(renderer_, texture, &from, &target);
    }
}

void Painter::CopyRotated(Image& image, const SDL_Rect& source, const SDL_FRect& target,
                          double degrees, SDL_FPoint centre, bool transparent, bool mirror) {
    // A turn that is not a number has no picture; SDL's software renderer would crash on it.
    if (!Active() || !std::isfinite(degrees)) {
        return;
    }
    Drew();
    const bool turned = mirror || std::fmod(degrees, 360.0) != 0.0;
    if (transparent && turned && KeepsCopies()) {
        SDL_Point origin;
        const TurnedCells::Turn turn{source, target, degrees, centre, mirror, Alpha()};
        if (TurnedCells::Bands* bands =
                turned_.Find(renderer_, decoded_, *images_, image, turn, origin)) {
            for (const TurnedCells::Band& band : *bands) {
                Texture& page = turned_.PageTexture(band.slot.page);
                Apply(page, SdlBlend(mode_), 255);
                const SDL_Rect placed{origin.x + band.offsetX, origin.y + band.offsetY,
                                      band.slot.rect.w, band.slot.rect.h};
                SDL_RenderCopy(renderer_, page.handle.get(), &band.slot.rect, &placed);
            }
            return;
        }
    }
    if (KeepsCopies() && TurnedBounds(target, degrees) > kLargeTurnedPixels) {
        // SDL scales the whole cell to its target (the part on screen when unturned, but
        // through a second picture), then turns all of that: a copy larger than the screen,
        // or a long laser's square bounds, costs far more than the pixels shown. As two
        // triangles only the pixels on screen are drawn, once.
        const auto quad = TurnedQuad(image, source, target, degrees, centre, mirror);
        Triangles(image, quad.data(), int(quad.size()), transparent);
        return;
    }
    SDL_Rect from = source;
    SDL_Texture* texture = Source(image, from, transparent);
    SDL_RenderCopyExF(renderer_, texture, &from, &target, degrees, &centre,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Painter::Triangles(Image& image, const ScreenVertex* vertices, int vertexCount,
                        bool transparent) {
    if (!Active() || vertexCount < 3) {
        return;
    }
    Drew();
    // Geometry ignores texture modulation, so brightness and blend strength go into the vertices.
    const int alphaFactor = Alpha();
    bool solidVertices = true;
    for (int i = 0; i < vertexCount; ++i) {
        solidVertices = solidVertices && vertices[i].a == 255;
    }
    scratch_.resize(std::size_t(vertexCount));
    bool oneColour = true;
    for (int i = 0; i < vertexCount; ++i) {
        const ScreenVertex& v = vertices[i];
        scratch_[i] = {{v.x, v.y},
                       {Scale(v.r, brightness_[0]), Scale(v.g, brightness_[1]),
                        Scale(v.b, brightness_[2]), Scale(v.a, alphaFactor)},
                       {v.u, v.v}};
        const SDL_Color& c = scratch_[i].color;
        const SDL_Color& first = scratch_[0].color;
        oneColour =
            oneColour && c.r == first.r && c.g == first.g && c.b == first.b && c.a == first.a;
    }
    if (oneColour && KeepsCopies() && CanvasTriangles(image, vertices, vertexCount, transparent)) {
        return;
    }
    Texture& texture = Prepare(image, transparent, solidVertices);
    SDL_RenderGeometry(renderer_, texture.handle.get(), scratch_.data(), vertexCount, nullptr, 0);
}

bool Painter::CanvasTriangles(Image& image, const ScreenVertex* vertices, int vertexCount,
                              bool transparent) {
    const PixelImage* texels = decoded_.Of(*images_, image);
    if (texels == nullptr) {
        return false;
    }
    const std::vector<SDL_Rect>* bands =
        canvas_.Draw(renderer_, *texels, !transparent, vertices, vertexCount);
    if (bands == nullptr) {
        return false;
    }
    // The canvas is clear round the triangles, so it blends even where the picture covers;
    // a picture that covers with blending off leaves the vertices' alpha unused.
    const SDL_Color& c = scratch_[0].color;
    const std::uint8_t alpha = !transparent && mode_ == BlendMode::None ? 255 : c.a;
    Texture& canvas = canvas_.Canvas();
    Apply(canvas, SdlBlend(mode_), alpha, std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
    for (const SDL_Rect& band : *bands) {
        SDL_RenderCopy(renderer_, canvas.handle.get(), &band, &band);
    }
    return true;
}

void Painter::CopyWhole(Texture& texture, int x, int y) {
    if (!Active()) {
        return;
    }
    Drew();
    Apply(texture, SdlBlend(mode_), Alpha());
    const SDL_Rect target{x, y, texture.width, texture.height};
    SDL_RenderCopy(renderer_, texture.handle.get(), nullptr, &target);
}

void Painter::FillRect(const SDL_Rect& rect, std::uint32_t rgb) {
    if (!Active()) {
        return;
    }
    Drew();
    const SDL_BlendMode blend = mode_ == BlendMode::None ? SDL_BLENDMODE_NONE : SdlBlend(mode_);
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, Scale((rgb >> 16) & 0xFF, brightness_[0]),
                           Scale((rgb >> 8) & 0xFF, brightness_[1]),
                           Scale(rgb & 0xFF, brightness_[2]), Alpha());
    SDL_RenderFillRect(renderer_, &rect);
}

void Painter::Clear() {
    if (!Active()) {
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    screenBlack_ = true;
}

bool Painter::BeginLayer(int layer, int version) {
    layer_ = nullptr;
    drawingLayer_ = false;
    if (!Active()) {
        return true;
    }
    int width = 0;
    int height = 0;
    DrawingSize(renderer_, width, height);
    KeptLayers::Layer* found = layers_.Find(renderer_, layer, width, height);
    if (found == nullptr) {
        return true;
    }
    // The blend state and brightness the draws are made under belong to what is kept.
    const std::uint64_t state = std::uint64_t(mode_) << 32 | std::uint64_t(parameter_) << 24 |
                                std::uint64_t(brightness_[0]) << 16 |
                                std::uint64_t(brightness_[1]) << 8 | brightness_[2];
    layer_ = found;
    if (found->drawn && found->version == version && found->state == state) {
        return false;
    }
    if (SDL_SetRenderTarget(renderer_, found->texture.handle.get()) != 0) {
        layer_ = nullptr;
        return true;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    found->version = version;
    found->state = state;
    found->drawn = true;
    drawingLayer_ = true;
    return true;
}

void Painter::EndLayer() {
    if (layer_ == nullptr || !Active()) {
        return;
    }
    if (drawingLayer_) {
        layers_.Straighten(renderer_, *layer_);
        drawingLayer_ = false;
    }
    screenBlack_ = false;
    Apply(layer_->texture, SDL_BLENDMODE_BLEND, 255, 0xFFFFFF);
    SDL_RenderCopy(renderer_, layer_->texture.handle.get(), nullptr, nullptr);
    layer_ = nullptr;
}

// Picks between the keyed texture and its opaque twin, then sets the cheapest blend that gives the
// same picture. The returned texture is ready to draw until the next Apply on it.
Texture& Painter::Prepare(Image& image, bool transparent, bool solidVertices) {
    if (!transparent && mode_ == BlendMode::None) {
        // With blending off the key is ignored by copying the keyed texture's pixels outright.
        Apply(image.keyed, SDL_BLENDMODE_NONE, Alpha());
        return image.keyed;
    }
    Texture* chosen = &image.keyed;
    bool solid = image.solid;
    if (!transparent) {
        // Blending a picture that ignores its key needs every pixel opaque first.
        Texture& opaque = images_ ? images_->OpaqueTwin(image) : image.opaque;
        // If there is no twin, the keyed texture is used and its keyed pixels stay see-through.
        if (opaque.handle) {
            chosen = &opaque;
            solid = true;
        }
    }
    // An opaque picture at full strength covers what lies below: SDL copies it without blending.
    const bool covers = solid && solidVertices && mode_ != BlendMode::Add && Alpha() == 255;
    Apply(*chosen, covers ? SDL_BLENDMODE_NONE : SdlBlend(mode_), Alpha());
    return *chosen;
}

SDL_Texture* Painter::Source(Image& image, SDL_Rect& cell, bool transparent) {
    const bool fades = transparent && KeepsCopies() && !image.solid && mode_ == BlendMode::Alpha &&
                       parameter_ < 255;
    if (fades) {
        if (Texture* faded = faded_.Find(renderer_, decoded_, *images_, image, cell, parameter_)) {
            Apply(*faded, SDL_BLENDMODE_BLEND, 255);
            cell = {0, 0, cell.w, cell.h};
            return faded->handle.get();
        }
    }
    return Prepare(image, transparent).handle.get();
}

void Painter::Apply(Texture& texture, SDL_BlendMode blend, std::uint8_t alpha) {
    Apply(
        texture, blend, alpha,
        std::uint32_t(brightness_[0]) << 16 | std::uint32_t(brightness_[1]) << 8 | brightness_[2]);
}

void Painter::Apply(Texture& texture, SDL_BlendMode blend, std::uint8_t alpha,
                    std::uint32_t colour) {
    SDL_Texture* handle = texture.handle.get();
    if (texture.blend != blend) {
        SDL_SetTextureBlendMode(handle, blend);
        texture.blend = blend;
    }
    if (texture.alpha != alpha) {
        SDL_SetTextureAlphaMod(handle, alpha);
        texture.alpha = alpha;
    }
    if (texture.colour != colour) {
        SDL_SetTextureColorMod(handle, std::uint8_t(colour >> 16), std::uint8_t(colour >> 8),
                               std::uint8_t(colour));
        texture.colour = colour;
    }
}

}  // namespace platform
