/*
 * Brings a booted session from the title into play. The title runs for its frames, the game is
 * requested, the wanted stage is set, and frames are stepped until play is active and, if asked
 * for, its fade is over. A frame limit turns an entry that never finishes into a false result
 * instead of an endless loop.
 */
#include "tests/support/PlaySession.h"

#include "app/CGame.h"

namespace {
// Far more than any fade takes.
constexpr int kEntryFramesLimit = 300;
}  // namespace

bool PlaySession::EnterPlay(const PlayStart& start) {
    StepFrames(start.titleFrames);
    Game().RequestStartGame(start.mode, start.ship);
    // The stage must be set after the request and before the next frame, while the scene change
    // has yet to be stepped.
    Play().stage = start.stage;
    return StepUntilPlay(start.until, start.deltaMs);
}

bool PlaySession::StepUntilPlay(PlayStart::Until until, double deltaMs) {
    FrameInput input;
    input.deltaMs = deltaMs;
    const auto inPlay = [this, until] {
        return Play().active && !(until == PlayStart::FadeEnds && Game().switching);
    };
    for (int frames = 0; !inPlay() && frames < kEntryFramesLimit; ++frames) {
        Step(input);
    }
    // The loop also ends at its limit, so the condition is tested again here.
    return inPlay() && Play().player != nullptr;
}
