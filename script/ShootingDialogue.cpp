// The play scene's side of the stage dialogues: loading a stage's script and
// running it while play stands still.
#include <cstdio>

#include "app/KeyState.h"
#include "enemy/CEnemy.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "script/CText.h"

namespace {
constexpr const char* kDialogueFile = "event%d.dat";
constexpr const char* kFatalText = "読み込みエラー:Event";
constexpr const char* kFatalCaption = "Error";
constexpr int kFatalExitCode = 1;
// Each ship has five stage dialogues in the full modes and two in the extra modes.
constexpr int kFullModeShipStride = 5;
constexpr int kExtraModeShipStride = 2;
constexpr int kFirstExtraOffset = 24;
constexpr int kSecondExtraOffset = 25;
}  // namespace

int CShooting::StageDialogueNumber() const {
    if (gameMode == ModeExtra1) {
        return stage + kExtraModeShipStride * shipType + kFirstExtraOffset;
    }
    if (gameMode == ModeExtra2) {
        return stage + kExtraModeShipStride * shipType + kSecondExtraOffset;
    }
    return stage + kFullModeShipStride * shipType;
}

void CShooting::LoadStageDialogue() {
    char name[32];
    std::snprintf(name, sizeof name, kDialogueFile, StageDialogueNumber());
    if (!text->Load(name)) {
        ShowMessageBox(kFatalText, kFatalCaption, MessageBoxStyle::Ok);
        PlatformExit(kFatalExitCode);
    }
}

void CShooting::StepStageDialogue() {
    const bool advance = IsAction(keyConfig, Action::Shot, keystate::Pressed);
    const bool skip = IsAction(keyConfig, Action::Skip, keystate::Held);
    const int result = text->Step(advance, skip);
    if (result == CText::ScriptEnded) {
        talking = 0;
        text->FreeScript();
        // A boss whose dialogue ends without its cue would otherwise stay invincible.
        if (boss != nullptr && boss->lifeBarShown == 0) {
            StartBossFight();
        }
    } else if (result == CText::BossCue) {
        talking = 0;
        StartBossFight();
    }
}
