// The process from start-up to shutdown: screen settings, the kit, the
// application object. The game's entry point and the headless harnesses
// both go through it, so they start the game exactly the same way.
#pragma once

#include <memory>

class CDxApp;

class GameProcess {
  public:
    GameProcess();
    ~GameProcess();

    // Start-up up to the first frame; false when the kit failed to start.
    bool Boot();
    // One frame; false once the game has ended.
    bool Turn();
    // Ends the loop and the kit; returns the process result.
    int Shutdown();

    CDxApp& App() { return *app; }

    int colourBits = 16;
    bool windowed = false;

  private:
    void ApplyScreenSettings();
    std::unique_ptr<CDxApp> app;
};
