// The one instance behind the free functions of Platform.h: the wishes made
// before PlatformInit, and the devices and stores that live until PlatformEnd.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/CallLog.h"
#include "platform/Clock.h"
#include "platform/Gamepad.h"
#include "platform/HeadlessState.h"
#include "platform/ImageStore.h"
#include "platform/InputState.h"
#include "platform/LogFile.h"
#include "platform/OffscreenScreen.h"
#include "platform/Painter.h"
#include "platform/PolygonCamera.h"
#include "platform/PresentTimes.h"
#include "platform/ResourceFiles.h"
#include "platform/Screen.h"
#include "platform/SoundStore.h"
#include "platform/TextRenderer.h"

namespace platform {

constexpr std::uint32_t kDefaultColourKey = 0x00FF00;

class Kit {
  public:
    static Kit& Get();
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;
    ~Kit();

    // 0 on success, -1 when no screen could be made.
    int Start();
    void Stop();
    // Forgets every wish, as a fresh process would start.
    void ResetWishes();

    // The picture ready to be drawn; nullptr also while a draw would show nothing, so
    // that no picture is decoded for it.
    Image* FindImage(int handle) {
        return images && !painter.ShowsNothing() ? images->Drawable(handle) : nullptr;
    }
    SoundVoice* FindSound(int handle) { return sounds ? sounds->Find(handle) : nullptr; }

    // ---- wishes, kept across PlatformInit ----
    ScreenSettings screenSettings;
    bool logWanted = false;
    std::uint32_t colourKey = kDefaultColourKey;
    SoundLoadMode soundLoadMode = SoundLoadMode::DecodeAtLoad;
    int fontSize = kDefaultFontSize;
    int fontType = 0;

    // ---- always there ----
    HeadlessState headless;
    Clock clock;
    CallLog calls;
    LogFile log;
    PresentTimes presentTimes;
    ResourceFiles resources{log};
    InputState input;
    Painter painter;
    std::vector<ScreenVertex> projected;

    // ---- between PlatformInit and PlatformEnd ----
    bool running = false;
    bool windowClosed = false;
    int framesPresented = 0;
    std::unique_ptr<Screen> screen;
    // The same object as screen when the headless seam runs, else nullptr.
    OffscreenScreen* offscreen = nullptr;
    std::unique_ptr<ImageStore> images;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<SoundStore> sounds;
    // Only the real backend has one.
    std::unique_ptr<Gamepad> gamepad;

  private:
    Kit() = default;
};

}  // namespace platform
