/*
 * Loads the HUD and pause-window pictures into the handles kept in hud->images and releases them
 * again. Both directions go through the two small helpers, which free whatever a handle held.
 */
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/hud/HudState.h"

namespace {
// The old picture goes first, so loading over a held handle leaks nothing.
void Load(int& handle, const char* name) {
    FreeImage(handle, 0);
    handle = LoadImage(name, 0);
}
void Free(int& handle) {
    FreeImage(handle, 0);
    // The reset keeps a freed handle from being drawn or freed again under its old number.
    handle = -1;
}
}  // namespace

void CShooting::LoadHudImages() {
    HudState::Images& hudImages = hud->images;
    Load(hudImages.frame, "BITMAP/system/back.bmp");
    Load(hudImages.labels, "BITMAP/system/systemStr.dds");
    Load(hudImages.digits, "BITMAP/system/systemNum.dds");
    Load(hudImages.logo[0], "BITMAP/system/title1_WH.dds");
    Load(hudImages.logo[1], "BITMAP/system/title2_WH.dds");
    Load(hudImages.lifeBar, "BITMAP/HPBar.bmp");
    Load(hudImages.bossBarFrame, "BITMAP/system/bossBar.dds");
    Load(hudImages.marker, "BITMAP/title/cross.dds");
    Load(hudImages.pauseTexts, "BITMAP/system/contStr.dds");
    Load(hudImages.pauseBox, "BITMAP/system/contBox.dds");
    Load(hudImages.pauseBack, "BITMAP/system/pauseBack.bmp");
    hud->logoState = HudState::LogoHidden;
}

// Lists the same eleven handles LoadHudImages fills; a picture added there must be added here too.
void CShooting::FreeHudImages() {
    HudState::Images& hudImages = hud->images;
    for (int* handle :
         {&hudImages.frame, &hudImages.labels, &hudImages.digits, &hudImages.logo[0],
          &hudImages.logo[1], &hudImages.lifeBar, &hudImages.bossBarFrame, &hudImages.marker,
          &hudImages.pauseTexts, &hudImages.pauseBox, &hudImages.pauseBack}) {
        Free(*handle);
    }
}
