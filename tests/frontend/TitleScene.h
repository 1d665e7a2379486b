// The title scene from power-on in a scratch game folder, for the tests of its
// menus and screens.
#pragma once

#include <gtest/gtest.h>

#include "app/CGame.h"
#include "frontend/CStart.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "support/TempGameFolder.h"
#include "tools/runner/HeadlessSession.h"

class TitleScene : public ::testing::Test {
  protected:
    static constexpr int kStartUpFadeFrames = 37;
    static constexpr int kFramesLimit = 600;

    CStart& Title() { return *session.Game().titleScene; }
    CShooting& Play() { return session.Play(); }
    void StepUntilState(int state) {
        for (int frames = 0; Title().menuState != state && frames < kFramesLimit; ++frames) {
            session.Step();
        }
        ASSERT_EQ(Title().menuState, state);
    }
    void ReachMainMenu() {
        session.StepFrames(kStartUpFadeFrames);
        session.Tap(key::Z);
        StepUntilState(CStart::MainMenu);
    }
    // A key pressed straight after its release counts as held: leave a frame between.
    void Tap(int scanCode) {
        session.Tap(scanCode);
        session.Step();
    }

    TempGameFolder folder;
    HeadlessSession session{folder.Path()};
};
