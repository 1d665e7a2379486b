#include "effect/PlaySceneFixture.h"

#include <string>

#include "app/CGame.h"
#include "player/CJiki.h"
#include "script/TextScramble.h"

namespace {
constexpr int kTitleFrames = 40;
constexpr int kFadeFramesLimit = 200;
constexpr int kQuietStage = 5;
}  // namespace

void PlaySceneFixture::SetUp() {
    // Waits far longer than any test, so the scripts never bring anything in; the
    // dialogues are empty, so no one talks.
    for (int stage : {1, kQuietStage}) {
        folder.Write("TEXTDATA/CF_Stage" + std::to_string(stage) + ".dat",
                     textscramble::Scramble("Wait 1000000\n"));
        folder.Write("TEXTDATA/event" + std::to_string(stage) + ".dat", "");
    }
    ASSERT_TRUE(session.Boot());
    session.StepFrames(kTitleFrames);
    session.Game().RequestStartGame(CShooting::ModeFirst, 0);
    WaitForPlay();
    // The fifth stage's background brings no weather of its own.
    Play().stage = kQuietStage - 1;
    session.Game().RequestNextStage();
    WaitForPlay();
    ASSERT_EQ(Play().stage, kQuietStage);
    ASSERT_NE(Play().player, nullptr);
}

void PlaySceneFixture::WaitForPlay() {
    // The leaving fade first, then the fade into play.
    session.Step();
    int frames = 0;
    while (!(Play().active && !session.Game().switching) && frames < kFadeFramesLimit) {
        session.Step();
        ++frames;
    }
    ASSERT_TRUE(Play().active) << "the play scene never started";
}

void PlaySceneFixture::Step(int frames, double deltaMs) {
    FrameInput input;
    input.deltaMs = deltaMs;
    session.StepFrames(frames, input);
}

int PlaySceneFixture::StepUntil(const std::function<bool()>& done, int limit, double deltaMs) {
    int frames = 0;
    while (!done() && frames < limit) {
        Step(1, deltaMs);
        ++frames;
    }
    return frames;
}

void PlaySceneFixture::ClearLists() {
    CShooting& play = Play();
    play.effects.Clear();
    play.backEffects.Clear();
    play.frontEffects.Clear();
    play.bulletEffects.Clear();
    play.items.Clear();
    play.enemyShots.Clear();
}

void PlaySceneFixture::PlacePlayer(float x, float y) {
    Play().player->x = x;
    Play().player->y = y;
}
