/*
 * Chooses the script file for the current mode and stage and loads it into the stage-script
 * reader, ending the program if that fails.
 */
#include <cstdio>

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/stage/CShotText.h"

namespace {
constexpr const char* kFullModeScript = "CF_Stage%d.dat";
constexpr const char* kExtraModeScript = "EX_Stage%d.dat";
constexpr const char* kStaffRollScript = "EX_Stage3.dat";
// The second extra mode plays the extra script after the first one's.
constexpr int kSecondExtraStageOffset = 1;

constexpr const char* kFatalText = "読み込みエラー";
constexpr const char* kFatalCaption = "ERROR";
constexpr int kFatalExitCode = 1;
}  // namespace

// The staff roll ignores the stage number. In the second extra mode stage 1 becomes
// "EX_Stage2.dat".
std::string CShooting::StageScriptName() const {
    if (gameMode == ModeStaffRoll) {
        return kStaffRollScript;
    }
    const bool extra = gameMode == ModeExtra1 || gameMode == ModeExtra2;
    const int number = gameMode == ModeExtra2 ? stage + kSecondExtraStageOffset : stage;
    // Even an eleven-character number fits with the fixed text and the terminator.
    char name[32];
    std::snprintf(name, sizeof name, extra ? kExtraModeScript : kFullModeScript, number);
    return name;
}

void CShooting::LoadStageScript(const std::string& name) {
    if (!stageScript->Load(name)) {
        ShowMessageBox(kFatalText, kFatalCaption, MessageBoxStyle::Ok);
        // Play cannot go on without a script, so a failed load never returns to a half-prepared
        // stage.
        PlatformExit(kFatalExitCode);
    }
}
