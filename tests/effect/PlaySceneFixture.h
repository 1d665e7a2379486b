// A game already in play, driven frame by frame through the real play scene:
// the fifth stage, whose script only waits and whose background brings no
// weather, so nothing appears that a test did not make.
#pragma once

#include <functional>

#include "play/CShooting.h"
#include "support/PlaySceneTest.h"

class PlaySceneFixture : public PlaySceneTest {
  protected:
    static constexpr double kFrameMs = 50.0 / 3.0;

    void SetUp() override;

    // Runs `frames` play frames of `deltaMs` each.
    void Step(int frames = 1, double deltaMs = kFrameMs) { Frames(frames, deltaMs); }
    // Runs frames until `done` holds or `limit` frames have passed; returns the frames run.
    int StepUntil(const std::function<bool()>& done, int limit, double deltaMs = kFrameMs) {
        return FramesUntil(done, limit, deltaMs);
    }
    // Clears what the play start made (the stage and music titles).
    void ClearLists() { EmptyLists(); }
};
