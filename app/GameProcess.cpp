/*
 * Takes the game from screen settings through platform start-up to the frame loop and back down.
 * Boot must return true before Turn is called, since Turn uses the application object without a
 * check.
 */
#include "app/GameProcess.h"

#include <cstdlib>

#include "app/CDxApp.h"
#include "app/ScreenSettings.h"
#include "platform/Platform.h"

namespace {
constexpr const char* kScreenSettingsFile = "wndData.dat";
constexpr const char* kFullScreenQuestion = "フルスクリーンモードで起動しますか？";
constexpr const char* kFullScreenCaption = "画面設定";

bool AskFullScreen() {
    return ShowMessageBox(kFullScreenQuestion, kFullScreenCaption, MessageBoxStyle::YesNo) ==
           MessageBoxAnswer::Yes;
}
}  // namespace

GameProcess::GameProcess() = default;
GameProcess::~GameProcess() = default;

void GameProcess::ApplyScreenSettings() {
    const std::optional<ScreenSettings> settings = ReadScreenSettings(kScreenSettingsFile);
    if (!settings) {
        // Without the file the platform's default screen mode stays unless the player wants a
        // window.
        colourBits = 16;
        // Any answer other than Yes means a window.
        windowed = !AskFullScreen();
        if (windowed) {
            SetScreenMode(kScreenWidth, kScreenHeight, colourBits, kRefreshRate);
            SetWindowedMode(1);
        }
        SetLogOutput(0);
        return;
    }
    colourBits = settings->colourBits;
    SetScreenMode(kScreenWidth, kScreenHeight, colourBits, kRefreshRate);
    switch (settings->mode) {
        case ScreenSettings::Mode::Ask:
            windowed = !AskFullScreen();
            break;
        case ScreenSettings::Mode::FullScreen:
            windowed = false;
            break;
        case ScreenSettings::Mode::Window:
            windowed = true;
            break;
    }
    if (windowed) {
        SetWindowedMode(1);
    }
    SetLogOutput(settings->logOutput ? 1 : 0);
}

bool GameProcess::Boot() {
    // Screen mode, window mode and logging are settled before PlatformInit, the drawing defaults
    // after it.
    ApplyScreenSettings();
    SetWindowTitle("Zentari");
    SetWindowResizable(1);
    if (PlatformInit() == -1) {
        return false;
    }
    SetDrawingDefaults();
    // Seeded before the application object exists, so random numbers drawn while the scenes are
    // built already vary between runs.
    std::srand(GetTickCount());
    app = std::make_unique<CDxApp>();
    app->Start(colourBits, windowed);
    return true;
}

bool GameProcess::Turn() {
    return app->Turn();
}

int GameProcess::Shutdown() {
    // The object is missing if Boot failed. Otherwise it goes before PlatformEnd, because its
    // destructor still makes a platform timer call.
    if (app) {
        app->Finish();
        app.reset();
    }
    PlatformEnd();
    return 0;
}
