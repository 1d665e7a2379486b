// The headless screen: SDL's software renderer drawing into a plain surface,
// with no video subsystem. The last presented frame is kept for the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Screen.h"

namespace platform {

class OffscreenScreen : public Screen {
  public:
    // nullptr when SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenScreen> Create(const ScreenSettings& settings,
                                                   bool renderPixels);
    ~OffscreenScreen() override;

    int SetWindowed(bool) override { return 0; }
    void SetTitle(const char*) override {}
    void SetResizable(bool) override {}
    void Present() override;

    // 0xRRGGBB of the last presented frame; 0 outside it.
    std::uint32_t PresentedPixel(int x, int y) const;
    bool SavePresentedPng(const char* path) const;

  private:
    OffscreenScreen() = default;

    SDL_Surface* surface_ = nullptr;
    bool renderPixels_ = true;
    std::vector<std::uint32_t> presented_;
};

}  // namespace platform
