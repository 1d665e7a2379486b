#include "platform/Kit.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/QuitSignals.h"
#include "platform/WindowScreen.h"

namespace platform {

Kit& Kit::Get() {
    // Made on the first call and destroyed at exit, where the destructor stops a kit that still
    // runs.
    static Kit kit;
    return kit;
}

Kit::~Kit() {
    Stop();
}

int Kit::Start() {
    if (running) {
        return 0;
    }
    // Forcing a render driver would otherwise switch SDL's batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Our own handlers turn the quit signals into a closed window, message boxes included.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    log.Enable(logWanted);
    const bool silent = headless.enabled;
    // Without a graphics card Mesa rasterises with a thread per core; two finish
    // a 640x480 frame well inside its budget, and the others only cost wake-ups
    // (stage 4: 0.37 instead of 0.65-0.85 of a core). A value already set stands.
    setenv("LP_NUM_THREADS", "2", 0);
    // The headless screen needs no video subsystem at all.
    if (SDL_Init(silent ? 0 : SDL_INIT_VIDEO) != 0) {
        log.Write("SDL: %s", SDL_GetError());
        log.Enable(false);
        return -1;
    }
    if (silent) {
        std::unique_ptr<OffscreenScreen> surface =
            OffscreenScreen::Create(screenSettings, headless.options.renderPixels);
        offscreen = surface.get();
        screen = std::move(surface);
    } else {
        screen = WindowScreen::Create(screenSettings, log);
        gamepad = std::make_unique<Gamepad>();
    }
    if (!screen) {
        gamepad.reset();
        SDL_Quit();
        log.Enable(false);
        return -1;
    }
    SDL_Renderer* renderer = screen->Renderer();
    images = std::make_unique<ImageStore>(renderer, resources, log);
    text = std::make_unique<TextRenderer>(renderer, log);
    text->SetSize(fontSize);
    text->SetType(fontType);
    sounds = std::make_unique<SoundStore>(silent ? SoundBackend::Silent : SoundBackend::Mixer,
                                          resources, log);
    painter.Attach(renderer, !silent || headless.options.renderPixels, images.get());
    if (!silent) {
        QuitSignals::Install();
        presentTimes.Open();
    }
    windowClosed = false;
    framesPresented = 0;
    running = true;
    return 0;
}

void Kit::Stop() {
    if (!running) {
        return;
    }
    running = false;
    painter.Detach();
    gamepad.reset();
    sounds.reset();
    text.reset();
    images.reset();
    offscreen = nullptr;
    screen.reset();
    resources.Close();
    SDL_Quit();
    QuitSignals::Release();
    presentTimes.Close();
    log.Enable(false);
}

void Kit::ResetWishes() {
    screenSettings = ScreenSettings();
    logWanted = false;
    colourKey = kDefaultColourKey;
    soundLoadMode = SoundLoadMode::DecodeAtLoad;
    fontSize = kDefaultFontSize;
    fontType = 0;
    resources.ResetSettings();
}

}  // namespace platform
