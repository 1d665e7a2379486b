// The stage background as the scene keeps it between frames: its pictures,
// the two floor tiles and their scroll, the change sequence, the weather
// counter, the dimming under a bomb and the spell-card background.
#pragma once

#include <array>

struct BackgroundState {
    enum Dim { Normal = 0, Dimmed = 1, Brightening = 2, Darkening = 3 };

    std::array<int, 4> pictures = {-1, -1, -1, -1};
    int tileNear = -1;
    int tileFar = -1;
    int nearFlip = 0;
    int farFlip = 0;
    int phase = 0;
    int toggle = 0;
    float scrollA = 0.0f;
    float scrollB = 0.0f;
    float speed = 0.0f;
    int weatherCount = 0;
    int weatherVariant = 0;
    int dimState = Normal;
    int alpha = 255;
    int spellActive = 0;
    int spellAlpha = 0;
    int spellBase = -1;
    int spellLayer = -1;
    int backdrop = -1;
};
