// The fade through black behind every scene transition; it works by dimming
// every draw through the kit's brightness, so it needs no overlay image.
#pragma once

class CDxApp;

class CFade {
  public:
    enum State { FadingIn = 0, FadingOut = 1, JustBlack = 2, Idle = 3 };

    explicit CFade(CDxApp* owner) : app(owner) {}

    void StartFadeOut();
    void StartFadeIn();
    void Step();

    CDxApp* app;
    int fadeState = Idle;
    // Non-zero while the screen counts as black.
    int black = 3;
    // Darkness 0..255; outside that range while a fade holds before it begins.
    float level = 0.0f;
    int speed = 500;

  private:
    static constexpr float kFadeOutStart = -50.0f;
    static constexpr float kFadeInStart = 305.0f;
};
