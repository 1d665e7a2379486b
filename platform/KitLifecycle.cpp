// Platform.h: lifecycle, window settings and the screen.
#include "platform/Kit.h"
#include "platform/Platform.h"

using platform::Kit;

int PlatformInit() {
    // Calling it again while the kit runs returns 0 and keeps the devices and loaded pictures.
    return Kit::Get().Start();
}

int PlatformEnd() {
    // Does nothing when the kit is not running, so a second call is harmless.
    Kit::Get().Stop();
    return 0;
}

void SetScreenMode(int width, int height, int colourBits, int refreshRate) {
    // The picture is always 640x480 in 32-bit colour; the wish is only remembered.
    Kit::Get().screenSettings.colourBits = colourBits;
}

int SetWindowedMode(int windowed) {
    Kit& kit = Kit::Get();
    // Before PlatformInit only the wish is stored. While running, the switch must succeed first,
    // so a refused one leaves the remembered mode unchanged.
    if (kit.running &&
        (kit.headless.refuseWindowMode || kit.screen->SetWindowed(windowed != 0) != 0)) {
        return -1;
    }
    kit.screenSettings.windowed = windowed != 0;
    return 0;
}

void SetWindowTitle(const char* title) {
    Kit& kit = Kit::Get();
    // The title is copied, and a null one becomes empty; the screen is then given the kit's copy.
    kit.screenSettings.title = title != nullptr ? title : "";
    if (kit.running) {
        kit.screen->SetTitle(kit.screenSettings.title.c_str());
    }
}

void SetWindowResizable(int resizable) {
    Kit& kit = Kit::Get();
    kit.screenSettings.resizable = resizable != 0;
    if (kit.running) {
        kit.screen->SetResizable(resizable != 0);
    }
}

void SetLogOutput(int enabled) {
    Kit& kit = Kit::Get();
    // Before PlatformInit this is only remembered; Start opens the log by it.
    kit.logWanted = enabled != 0;
    if (kit.running) {
        kit.log.Enable(kit.logWanted);
    }
}

void SetColorKey(int r, int g, int b) {
    // Each part keeps its low eight bits, so 256 counts as 0; (0, 255, 0) gives 0x00FF00, the
    // default. Only pictures loaded afterwards use the new key.
    Kit::Get().colourKey =
        std::uint32_t(r & 0xFF) << 16 | std::uint32_t(g & 0xFF) << 8 | std::uint32_t(b & 0xFF);
}

void SetDrawTarget(int target) {
    // Drawing always goes to the back buffer, the only target the game names.
}

void ClearScreen() {
    Kit& kit = Kit::Get();
    kit.calls.Add("ClearScreen");
    kit.painter.Clear();
}

void FlushDrawing() {
    Kit& kit = Kit::Get();
    kit.calls.Add("FlushDrawing");
    if (kit.running) {
        kit.screen->Flush();
    }
}

void PresentFrame() {
    Kit& kit = Kit::Get();
    kit.calls.Add("PresentFrame");
    if (kit.running) {
        kit.screen->Present();
        // The time is taken once Present has returned, so it includes however long that call took.
        kit.presentTimes.Record(kit.clock.NowMs());
        ++kit.framesPresented;
    }
}
