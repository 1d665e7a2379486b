/*
 * Draws into an in-memory surface and keeps a separate copy of the last presented frame. Create
 * builds the surface, then the renderer on top of it; Present copies finished pixels into
 * presented_, which the pixel query and PNG writer read. Drawing done since the last Present is
 * therefore not visible to them.
 */
#include "platform/OffscreenScreen.h"

#include "platform/PngWriter.h"

namespace platform {
namespace {
constexpr std::uint32_t kRgbMask = 0xFFFFFF;
}

std::unique_ptr<OffscreenScreen> OffscreenScreen::Create(const ScreenSettings& settings,
                                                         bool renderPixels) {
    std::unique_ptr<OffscreenScreen> screen(new OffscreenScreen());
    screen->renderPixels_ = renderPixels;
    // The same pixel layout a desktop window surface has.
    screen->surface_ = SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32,
                                                      SDL_PIXELFORMAT_RGB888);
    if (screen->surface_ == nullptr) {
        return nullptr;
    }
    screen->renderer_ = SDL_CreateSoftwareRenderer(screen->surface_);
    if (screen->renderer_ == nullptr) {
        // Dropping the half-built screen runs its destructor, which frees the surface.
        return nullptr;
    }
    screen->presented_.assign(std::size_t(settings.width) * settings.height, 0);
    return screen;
}

OffscreenScreen::~OffscreenScreen() {
    // The renderer draws into the surface, so it has to go first.
    DestroyRenderer();
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void OffscreenScreen::Present() {
    // Without pixel rendering the kept frame stays all zero.
    if (!renderPixels_) {
        return;
    }
    // SDL may still hold queued draws; without the flush the surface could lack the latest ones.
    SDL_RenderFlush(renderer_);
    const auto* rows = static_cast<const std::uint8_t*>(surface_->pixels);
    for (int y = 0; y < surface_->h; ++y) {
        // Rows are stepped by pitch, in bytes, since it may exceed width times 4; the copy is
        // tightly packed.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(rows + std::size_t(y) * surface_->pitch);
        std::uint32_t* out = &presented_[std::size_t(y) * surface_->w];
        for (int x = 0; x < surface_->w; ++x) {
            // The top byte carries no colour, so it is cleared to leave plain 0xRRGGBB.
            out[x] = row[x] & kRgbMask;
        }
    }
}

std::uint32_t OffscreenScreen::PresentedPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return 0;
    }
    return presented_[std::size_t(y) * surface_->w + x];
}

bool OffscreenScreen::SavePresentedPng(const char* path) const {
    return WritePng(path, surface_->w, surface_->h, presented_.data());
}

}  // namespace platform
