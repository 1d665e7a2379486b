// Where drawing lands: a real window (WindowScreen) or an offscreen surface
// for the headless seam (OffscreenScreen). Both draw through an SDL renderer.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct ScreenSettings {
    int width = 640;
    int height = 480;
    int colourBits = 32;
    // The kit starts full screen unless asked for a window.
    bool windowed = false;
    bool resizable = false;
    std::string title = "zentari";
};

class Screen {
  public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    SDL_Renderer* Renderer() const { return renderer_; }
    std::string RendererName() const;
    bool RendererAccelerated() const;
    // The back buffer as drawn so far this frame, 0xRRGGBB per pixel.
    bool ReadPixels(std::vector<std::uint32_t>& pixels, int& width, int& height);
    // Carries out the drawing queued so far, which the renderer would otherwise leave to
    // the present.
    virtual void Flush();

    // -1 when the switch failed.
    virtual int SetWindowed(bool windowed) = 0;
    virtual void SetTitle(const char* title) = 0;
    virtual void SetResizable(bool resizable) = 0;
    virtual void Present() = 0;
    virtual bool PresentsOnVerticalBlank() const { return false; }

  protected:
    void DestroyRenderer();

    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
