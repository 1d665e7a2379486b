/*
 * Moves a darkness level by speed times the frame time and turns it into draw brightness. Starting
 * 50 beyond the visible range holds the picture for 0.1 s at speed 500 before it changes.
 */
#include "app/CFade.h"

#include "app/CDxApp.h"
#include "platform/Platform.h"

void CFade::StartFadeOut() {
    fadeState = FadingOut;
    level = kFadeOutStart;
}

void CFade::StartFadeIn() {
    fadeState = FadingIn;
    level = kFadeInStart;
}

void CFade::Step() {
    switch (fadeState) {
        case FadingIn:
            level -= static_cast<float>(speed) * app->frameDelta;
            if (level <= 0.0f) {
                SetDrawBrightness(255, 255, 255);
                level = 0.0f;
                fadeState = Idle;
                black = 0;
            }
            break;
        case FadingOut:
            level += static_cast<float>(speed) * app->frameDelta;
            if (level >= 255.0f) {
                SetDrawBrightness(0, 0, 0);
                level = 255.0f;
                fadeState = JustBlack;
                black = 1;
            }
            break;
        // Delays Idle by one step after full black; CGame swaps scenes when it sees Idle with
        // black at 1.
        case JustBlack:
            fadeState = Idle;
            break;
        default:
            break;
    }
    // Level 100 gives brightness 155; a fade-in still at 256 or more takes the lower branch and
    // stays black.
    if (fadeState != Idle && level > 0.0f && level < 256.0f) {
        const int brightness = 255 - static_cast<int>(level);
        SetDrawBrightness(brightness, brightness, brightness);
    } else if (level >= 255.0f) {
        SetDrawBrightness(0, 0, 0);
    }
}
