// The application object: owns the scene manager and runs the paced frame loop.
#pragma once

#include <memory>

class CGame;

class CDxApp {
  public:
    CDxApp();
    ~CDxApp();
    CDxApp(const CDxApp&) = delete;
    CDxApp& operator=(const CDxApp&) = delete;

    // Runs the game until the window closes, Alt+F4 or the title menu quits.
    void Run(int colourBits, bool windowed);

    // Run in three pieces, for harnesses that drive the loop themselves.
    void Start(int colourBits, bool windowed);
    // One loop turn; false (with nothing done) once the loop should end.
    bool Turn();
    void Finish();

    // Loading a scene must not show up as one huge frame.
    void ResetFrameClock();

    float frameDelta = 0.0f;
    // Clock reading at the start of the current frame, in fractional milliseconds.
    double lastFrameTime = 0.0;
    // When the next frame may start on the same clock, kept apart from lastFrameTime so
    // that lateness does not accumulate; the current frame is presented then.
    double nextFrameDue = 0.0;
    float frameInterval = 50.0f / 3.0f;
    // No present comes before the first frame to keep a period with: it is shown as
    // soon as it is drawn, and the grid starts there.
    bool gridStarted = false;
    int timerPeriod = 1;
    bool quitRequested = false;
    std::unique_ptr<CGame> game;

  private:
    bool KeepRunning() const;
    void StartFrame();
    void DrawFrame();
};
