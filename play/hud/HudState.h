// The panel logo, the pause window and the HUD's pictures, as the scene keeps
// them between frames.
#pragma once

#include <array>

struct HudState {
    enum LogoState { LogoShown = 0, LogoHidden = 1, LogoSliding = 2, kLogoStates = 3 };
    enum PauseState { PauseClosed = 0, PauseOpening = 1, PauseOpen = 2, PauseClosing = 3 };

    int logoState = LogoHidden;
    int logoStep = 0;
    float logoTimer = 0.0f;
    int pauseState = PauseClosed;
    int pauseAlpha = 0;
    int pauseCursor = 0;
    // The game was left from the pause menu, so it stores no records.
    bool quitFromPause = false;
    int pauseBob = 0;
    float pauseTimer = 0.0f;

    struct Images {
        int frame = -1;
        int labels = -1;
        int digits = -1;
        std::array<int, 2> logo = {-1, -1};
        int lifeBar = -1;
        int bossBarFrame = -1;
        int marker = -1;
        int pauseTexts = -1;
        int pauseBox = -1;
        int pauseBack = -1;
    };
    Images images;
};
