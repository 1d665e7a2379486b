// A title element that fades in and out over ten timed steps: the title
// character picture, each main-menu entry and (with its zoom) the ring.
//   CTitleChr (CStart::titleChr), CTitleStr (CStart::menuItems), CTitleRing.
#pragma once

class CTitleFader {
  public:
    enum State { Idle = 0, FadingIn = 1, FadingOut = 2 };
    static constexpr int kLastStep = 10;

    virtual ~CTitleFader() = default;
    // A fade-in may start late: its timer begins at `timerStart` (negative to wait).
    void Start(int newState, float timerStart = 0.0f);
    virtual void Update(float frameDelta);
    // The drawing alpha of the current step.
    int Alpha() const;

    int step = 0;
    float timer = 0.0f;
    int state = Idle;
};
