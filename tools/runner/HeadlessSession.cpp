/*
 * Drives a GameProcess one turn at a time, with keys, pad and clock supplied by the caller. Boot
 * has to succeed before Step, Game or Play are used, and Shutdown undoes both the start and the
 * change of folder.
 */
#include "tools/runner/HeadlessSession.h"

#include <filesystem>

#include "app/CDxApp.h"
#include "app/CGame.h"

HeadlessSession::HeadlessSession(std::string gameFolder, headless::Options sessionOptions)
    : folder(std::move(gameFolder)) {
    headless::Enable(sessionOptions);
}

HeadlessSession::~HeadlessSession() {
    Shutdown();
}

bool HeadlessSession::Boot() {
    std::error_code error;
    previousFolder = std::filesystem::current_path(error).string();
    std::filesystem::current_path(folder, error);
    if (error) {
        return false;
    }
    booted = process.Boot();
    return booted;
}

bool HeadlessSession::Step(const FrameInput& input) {
    // Keys are set afresh for each frame, so one missing from keysHeld is up even if the last step
    // held it.
    headless::ReleaseAllKeys();
    for (int scanCode : input.keysHeld) {
        headless::SetKey(scanCode, true);
    }
    headless::SetPadState(input.padState);
    headless::AdvanceClock(input.deltaMs);
    ++framesRun;
    return process.Turn();
}

bool HeadlessSession::StepFrames(int frames, const FrameInput& input) {
    for (int i = 0; i < frames; ++i) {
        if (!Step(input)) {
            return false;
        }
    }
    return true;
}

bool HeadlessSession::Tap(int scanCode) {
    FrameInput held;
    held.keysHeld.push_back(scanCode);
    // The release frame is not run if the game ended on the held one.
    return Step(held) && Step();
}

CGame& HeadlessSession::Game() {
    return *process.App().game;
}

CShooting& HeadlessSession::Play() {
    return *Game().playScene;
}

int HeadlessSession::Shutdown() {
    if (!booted) {
        return 0;
    }
    // Cleared first, so the destructor's call after an explicit Shutdown does nothing.
    booted = false;
    const int result = process.Shutdown();
    std::error_code error;
    std::filesystem::current_path(previousFolder, error);
    return result;
}
