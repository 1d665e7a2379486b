/*
 * Answers questions about the SDL renderer that a derived screen keeps in renderer_, copies its
 * picture into memory and destroys it. The base destructor does not call DestroyRenderer, so that
 * is left to the derived screen.
 */
#include "platform/Screen.h"

namespace platform {

std::string Screen::RendererName() const {
    SDL_RendererInfo info;
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) {
        return {};
    }
    return info.name;
}

void Screen::Flush() {
    if (renderer_ != nullptr) {
        SDL_RenderFlush(renderer_);
    }
}

bool Screen::RendererAccelerated() const {
    SDL_RendererInfo info;
    return renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

// The size is viewport times scale: 640 by 480 at scale 1.5 gives 960 by 720. On false the outputs
// may already have changed.
bool Screen::ReadPixels(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // The picture is read at the size it has in the window, letterbox excluded.
    width = int(viewport.w * scaleX);
    height = int(viewport.h * scaleY);
    if (width <= 0 || height <= 0) {
        return false;
    }
    pixels.resize(std::size_t(width) * height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                             width * 4) != 0) {
        return false;
    }
    for (std::uint32_t& pixel : pixels) {
        // The top byte of RGB888 holds no colour, so clearing it leaves plain 0xRRGGBB.
        pixel &= 0xFFFFFF;
    }
    return true;
}

void Screen::DestroyRenderer() {
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
}

}  // namespace platform
