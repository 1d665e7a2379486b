/*
 * Runs the real game without a window for tests. Files a test needs go into the scratch folder
 * first, then EnterPlay boots the session and starts a game from them, and the frame helpers step
 * it. Those helpers all end in the one Frames that fills a FrameInput, so keys and frame length
 * take the same path whichever is called.
 */
#include "support/PlaySceneTest.h"

#include <span>
#include <string>

#include "effect/CEffect.h"
#include "effect/CItemBase.h"
#include "enemy/CEnemy.h"
#include "enemy/CJikiShot.h"
#include "platform/FileBuilders.h"
#include "platform/KeyCodes.h"
#include "player/CJiki.h"
#include "services/PlayImageFiles.h"

namespace {
constexpr const char* kOpeningStages[] = {"CF_Stage1.dat", "EX_Stage1.dat", "EX_Stage2.dat",
                                          "EX_Stage3.dat"};
// Every stage of every mode and ship has a dialogue number below this.
constexpr int kDialogueFiles = 40;
// One frame with the key down and two with it up is the shortest cycle in which each tap counts as
// a new press.
constexpr int kTapPeriod = 3;
}  // namespace

// The folder is declared before the session, so its path exists when the session is built from it,
// and it is deleted only after the session is gone.
PlaySceneTest::PlaySceneTest(double stepMs, bool renderPixels)
    : session(folder.Path(), headless::Options{renderPixels}), frameMs(stepMs) {}

void PlaySceneTest::WriteOpeningStages(const std::string& plain) {
    for (const char* name : kOpeningStages) {
        folder.WriteScrambled(std::string("TEXTDATA/") + name, plain);
    }
}

void PlaySceneTest::WriteStageDialogues(const std::string& plain) {
    for (int n = 1; n <= kDialogueFiles; ++n) {
        folder.WriteScrambled("TEXTDATA/event" + std::to_string(n) + ".dat", plain);
    }
}

void PlaySceneTest::WriteBulletImages() {
    // A single white pixel is enough, since what matters is that each name loads. A name that
    // stands in both tables is simply written twice with the same bytes.
    const std::string picture = BmpFile(1, 1, {0xFFFFFF});
    for (const auto& table : {std::span<const char* const>(playfiles::kBulletImages),
                              std::span<const char* const>(playfiles::kImages)}) {
        for (const char* name : table) {
            folder.Write(std::string("BITMAP/") + name, picture);
        }
    }
}

void PlaySceneTest::EnterPlay(const PlayStart& start) {
    // A failed ASSERT_TRUE leaves this function alone, not the caller. Called from SetUp, the
    // failure keeps the test body from running; called from a test, the lines after it still run
    // unless the test checks for a fatal failure.
    ASSERT_TRUE(session.Boot());
    ASSERT_TRUE(session.EnterPlay(start)) << "the play scene never started";
}

void PlaySceneTest::Frame(std::initializer_list<int> keys) {
    Frames(1, frameMs, keys);
}

void PlaySceneTest::Frames(int count, std::initializer_list<int> keys) {
    Frames(count, frameMs, keys);
}

void PlaySceneTest::Frames(int count, double deltaMs, std::initializer_list<int> keys) {
    FrameInput input;
    input.deltaMs = deltaMs;
    // The keys stay down for all of the counted frames; a tap needs a separate call without them
    // to let the key go.
    input.keysHeld.assign(keys.begin(), keys.end());
    session.StepFrames(count, input);
}

int PlaySceneTest::FramesUntil(const std::function<bool()>& done, int limit) {
    return FramesUntil(done, limit, frameMs);
}

int PlaySceneTest::FramesUntil(const std::function<bool()>& done, int limit, double deltaMs) {
    int frames = 0;
    // The condition is checked before the first frame, so 0 means it already held. A result equal
    // to the limit does not tell whether it came true on the last frame, so callers that care must
    // check it again.
    while (!done() && frames < limit) {
        Frames(1, deltaMs);
        ++frames;
    }
    return frames;
}

int PlaySceneTest::AdvanceUntilStopped(int limit) {
    int frames = 0;
    while (Play().talking != 0 && frames < limit) {
        // Taps fall on frames 0, 3, 6 and so on, with the two frames between them run without
        // keys.
        if (frames % kTapPeriod == 0) {
            Frame({key::Z});
        } else {
            Frame();
        }
        ++frames;
    }
    return frames;
}

void PlaySceneTest::EmptyLists() {
    CShooting& play = Play();
    play.playerShots.Clear();
    play.enemyShots.Clear();
    play.signalShots.Clear();
    play.enemies.Clear();
    play.items.Clear();
    play.effects.Clear();
    play.backEffects.Clear();
    play.frontEffects.Clear();
    play.bulletEffects.Clear();
}

void PlaySceneTest::PlacePlayer(float x, float y) {
    Ship().x = x;
    Ship().y = y;
}
