// Runs the real game, from start-up, in the headless seam one frame at a
// time: the tests, the benchmarks and the headless runner all drive it.
#pragma once

#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "platform/Headless.h"

class CGame;
class CShooting;

struct FrameInput {
    std::vector<int> keysHeld;
    int padState = 0;
    // Milliseconds the frame takes; one 60th of a second by default.
    double deltaMs = 50.0 / 3.0;
};

class HeadlessSession {
  public:
    // Runs with `gameFolder` as the working directory (the game's data and save files).
    // Starts a fresh headless kit: queue message-box answers after this, before Boot.
    explicit HeadlessSession(std::string gameFolder, headless::Options options = {});
    ~HeadlessSession();

    bool Boot();
    // One frame with the given input; false once the game has ended.
    bool Step(const FrameInput& input = {});
    bool StepFrames(int frames, const FrameInput& input = {});
    // Holds `scanCode` for one frame, then releases it for one.
    bool Tap(int scanCode);

    CGame& Game();
    CShooting& Play();
    int FramesRun() const { return framesRun; }
    int Shutdown();

  private:
    std::string folder;
    std::string previousFolder;
    GameProcess process;
    bool booted = false;
    int framesRun = 0;
};
