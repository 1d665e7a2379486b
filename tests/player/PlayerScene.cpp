#include "player/PlayerScene.h"

#include <string>

#include "app/CGame.h"
#include "script/TextScramble.h"

namespace {
// The stage script only waits, so nothing but the test puts objects in play.
constexpr const char* kQuietStage = "Wait 9999\n";
constexpr const char* kEmptyDialogue = "End\n";
constexpr int kDialogueCount = 40;
constexpr int kTitleFrames = 40;
constexpr int kMaxEntryFrames = 300;

headless::Options DrawLogOnly() {
    headless::Options options;
    options.renderPixels = false;
    return options;
}
}  // namespace

PlayerScene::PlayerScene() : session(folder.Path(), DrawLogOnly()) {
    const std::string script = textscramble::Scramble(kQuietStage);
    for (const char* name : {"CF_Stage1.dat", "EX_Stage1.dat", "EX_Stage2.dat", "EX_Stage3.dat"}) {
        folder.Write(std::string("TEXTDATA/") + name, script);
    }
    // Every stage dialogue a ship and mode can ask for; none of them is ever started.
    const std::string dialogue = textscramble::Scramble(kEmptyDialogue);
    for (int n = 1; n <= kDialogueCount; ++n) {
        folder.Write("TEXTDATA/event" + std::to_string(n) + ".dat", dialogue);
    }
}

void PlayerScene::Enter(int ship, int mode) {
    ASSERT_TRUE(session.Boot());
    session.StepFrames(kTitleFrames);
    session.Game().RequestStartGame(mode, ship);
    for (int frame = 0; frame < kMaxEntryFrames; ++frame) {
        if (Play().active && !session.Game().switching) {
            break;
        }
        Frame();
    }
    ASSERT_TRUE(Play().active);
    ASSERT_NE(Play().player, nullptr);
}

void PlayerScene::Frame(std::initializer_list<int> keys) {
    FrameInput input;
    input.keysHeld.assign(keys);
    input.deltaMs = kFrameMs;
    session.Step(input);
}

void PlayerScene::Frames(int count, std::initializer_list<int> keys) {
    for (int i = 0; i < count; ++i) {
        Frame(keys);
    }
}
