/*
 * Opens the SDL window and its renderer, then passes window changes and finished frames on to SDL.
 * Create must succeed before anything else is called, since the other methods use the window and
 * renderer it stored without testing them. What Create learns about the driver decides later
 * whether Flush waits for OpenGL.
 */
#include "platform/WindowScreen.h"

namespace platform {
namespace {

Uint32 FullScreenFlag(bool windowed) {
    return windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Vertical sync paces the game only on a display that refreshes at the game's own
// 60 Hz; on any other rate waiting for the refresh would bend the frame period.
Uint32 VerticalSyncFlag(SDL_Window* window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) {
        return 0;
    }
    // SDL gives whole hertz, so a 59.94 Hz display reported as 59 still counts as 60; 75, or 0 for
    // an unknown rate, gets no vertical sync.
    return mode.refresh_rate >= 59 && mode.refresh_rate <= 61 ? SDL_RENDERER_PRESENTVSYNC : 0;
}

}  // namespace

std::unique_ptr<WindowScreen> WindowScreen::Create(const ScreenSettings& settings, LogFile& log) {
    // Each early return below drops this pointer, and the destructor then destroys a window
    // already made.
    std::unique_ptr<WindowScreen> screen(new WindowScreen());
    const Uint32 flags =
        FullScreenFlag(settings.windowed) | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    screen->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (screen->window_ == nullptr) {
        log.Write("window: %s", SDL_GetError());
        return nullptr;
    }
    screen->renderer_ = SDL_CreateRenderer(
        screen->window_, -1, SDL_RENDERER_ACCELERATED | VerticalSyncFlag(screen->window_));
    if (screen->renderer_ == nullptr) {
        log.Write("no accelerated renderer (%s); drawing in software", SDL_GetError());
        screen->renderer_ = SDL_CreateRenderer(screen->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (screen->renderer_ == nullptr) {
        log.Write("renderer: %s", SDL_GetError());
        return nullptr;
    }
    // A prefix test, so "opengles2" matches as well as "opengl"; with any other driver the pointer
    // stays null and Flush skips the wait.
    if (screen->RendererName().rfind("opengl", 0) == 0) {
        screen->finishGl_ = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    SDL_RenderSetLogicalSize(screen->renderer_, settings.width, settings.height);
    log.Write("renderer: %s%s", screen->RendererName().c_str(),
              screen->PresentsOnVerticalBlank() ? ", vertical sync" : "");
    return screen;
}

WindowScreen::~WindowScreen() {
    // The renderer goes first because it draws into the window.
    DestroyRenderer();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

int WindowScreen::SetWindowed(bool windowed) {
    return SDL_SetWindowFullscreen(window_, FullScreenFlag(windowed)) == 0 ? 0 : -1;
}

void WindowScreen::SetTitle(const char* title) {
    SDL_SetWindowTitle(window_, title);
}

void WindowScreen::SetResizable(bool resizable) {
    SDL_SetWindowResizable(window_, resizable ? SDL_TRUE : SDL_FALSE);
}

void WindowScreen::Flush() {
    // The base flush comes first, so that glFinish also waits for whatever it submits.
    Screen::Flush();
    // OpenGL may still be drawing, and would finish inside the present.
    if (finishGl_ != nullptr) {
        finishGl_();
    }
}

void WindowScreen::Present() {
    SDL_RenderPresent(renderer_);
}

bool WindowScreen::PresentsOnVerticalBlank() const {
    SDL_RendererInfo info;
    // Asks the renderer itself, so the software fallback, created without the sync flag, is not
    // mistaken for a synced one; `info` is read only when the query succeeded.
    return SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

}  // namespace platform
