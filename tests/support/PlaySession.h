// A headless session that also brings a game into play: the one way the
// play-scene fixtures of the tests and the play benchmarks start a game.
#pragma once

#include "play/CShooting.h"
#include "tools/runner/HeadlessSession.h"

// Which game to start, and how the way into play steps.
struct PlayStart {
    // What the way into play waits for: play running, or also the fade into it ended
    // (play then takes keys from the first frame a test steps).
    enum Until { PlayRuns, FadeEnds };

    int mode = CShooting::ModeFirst;
    int ship = 0;
    // The stage play opens on.
    int stage = 1;
    // Title frames shown before the game is asked for.
    int titleFrames = 40;
    // The length of each frame on the way into play.
    double deltaMs = FrameInput{}.deltaMs;
    Until until = PlayRuns;
};

class PlaySession : public HeadlessSession {
  public:
    using HeadlessSession::HeadlessSession;

    // On a booted session: shows the title, asks for the game and steps until it is in
    // play; false if it never gets there or has no player.
    bool EnterPlay(const PlayStart& start);
    // Steps frames of `deltaMs` through a scene change until play runs (with FadeEnds,
    // until its fade has ended too); false if it never does or has no player.
    bool StepUntilPlay(PlayStart::Until until, double deltaMs = FrameInput{}.deltaMs);
};
