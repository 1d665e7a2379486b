// The real screen: an SDL window with the 640x480 picture letterboxed at 4:3
// into whatever size the window or the desktop has.
#pragma once

#include <SDL_opengl.h>

#include <memory>

#include "platform/LogFile.h"
#include "platform/Screen.h"

namespace platform {

class WindowScreen : public Screen {
  public:
    // nullptr when no window or renderer could be made.
    static std::unique_ptr<WindowScreen> Create(const ScreenSettings& settings, LogFile& log);
    ~WindowScreen() override;

    int SetWindowed(bool windowed) override;
    void SetTitle(const char* title) override;
    void SetResizable(bool resizable) override;
    void Flush() override;
    void Present() override;
    bool PresentsOnVerticalBlank() const override;

  private:
    WindowScreen() = default;

    SDL_Window* window_ = nullptr;
    // The OpenGL renderer's glFinish, else nullptr.
    void(APIENTRY* finishGl_)() = nullptr;
};

}  // namespace platform
