// A game already in play, driven frame by frame through the real play scene:
// the fifth stage, whose script only waits and whose background brings no
// weather, so nothing appears that a test did not make.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "play/CShooting.h"
#include "support/TempGameFolder.h"
#include "tools/runner/HeadlessSession.h"

class PlaySceneFixture : public ::testing::Test {
  protected:
    static constexpr double kFrameMs = 50.0 / 3.0;

    void SetUp() override;

    CShooting& Play() { return session.Play(); }
    // Runs `frames` play frames of `deltaMs` each.
    void Step(int frames = 1, double deltaMs = kFrameMs);
    // Runs frames until `done` holds or `limit` frames have passed; returns the frames run.
    int StepUntil(const std::function<bool()>& done, int limit, double deltaMs = kFrameMs);
    // Empties every list the play start filled (the stage and music titles).
    void ClearLists();
    // Moves the player's top-left, keeping it still afterwards.
    void PlacePlayer(float x, float y);
    // Steps through a scene transition until play runs again.
    void WaitForPlay();

    TempGameFolder folder;
    HeadlessSession session{folder.Path(), headless::Options{false}};
};
