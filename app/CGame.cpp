/*
 * Runs the current scene once a frame, then steps any transition under way. A request only notes
 * the two scene ids, deactivates a scene and starts the fade-out; SwitchAtBlack changes scenes
 * once the screen is black, and FinishTransition sets the new one going when the fade-in ends.
 * Init must run before the first FrameStep or request, because it creates the fade and points
 * keyStates at the table.
 */
#include "app/CGame.h"

#include "app/CDxApp.h"
#include "app/CFade.h"
#include "frontend/CStart.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "script/CEvent.h"
#include "script/CText.h"

// Scenes are built in this order and live until the process ends; the play
// scene comes first because the others read settings and records through it.
CGame::CGame()
    : playScene(std::make_unique<CShooting>()),
      titleScene(std::make_unique<CStart>()),
      text(std::make_unique<CText>()),
      eventScene(std::make_unique<CEvent>()) {}

// Defined here, where the scene types are complete, as unique_ptr needs that to delete them.
CGame::~CGame() = default;

// The fade and key table are ready before the scenes receive this pointer. Start-up then counts as
// a transition that begins with its fade-in, so the title becomes active only when that ends.
void CGame::Init(CDxApp* owner, int colourBits, bool windowed) {
    app = owner;
    fade = std::make_unique<CFade>(owner);
    keyStates = keyTable.data();
    active = true;
    playScene->Init(this);
    titleScene->Init(this, colourBits, windowed);
    eventScene->Init(this);
    currentSceneId = SceneTitle;
    currentScene = titleScene.get();
    SetDrawBrightness(0, 0, 0);
    fade->StartFadeIn();
    switching = true;
    fromScene = SceneStartUp;
    toScene = SceneTitle;
}

void CGame::FrameStep() {
    if (switching) {
        // Keeps the combined bank at Up throughout a transition, so a key press cannot trigger
        // anything in the scene still being run.
        ClearAllKeys();
    } else {
        const KeyConfig configuration = playScene->keyConfig;
        ReadInput(GetPadState(1), configuration);
    }
    // The scene runs before the transition step, so a request it makes starts fading in the same
    // frame.
    if (CAction* scene = SceneById(currentSceneId)) {
        scene->Frame();
    }
    StepTransition();
}

CAction* CGame::SceneById(int id) const {
    switch (id) {
        case ScenePlay:
            return playScene.get();
        case SceneTitle:
            return titleScene.get();
        case SceneEvent:
            return eventScene.get();
        default:
            return nullptr;
    }
}

// A request made during another transition replaces its ids and restarts the fade-out from the
// beginning.
void CGame::Request(int from, int to, CAction* leaving) {
    fade->StartFadeOut();
    switching = true;
    fromScene = from;
    toScene = to;
    leaving->active = false;
}

void CGame::RequestStartGame(int mode, int character) {
    playScene->SetMode(mode);
    playScene->shipType = character;
    playScene->shipTypeCopy = character;
    Request(SceneTitle, ScenePlay, titleScene.get());
}

void CGame::RequestNextStage() {
    Request(ScenePlay, ScenePlay, titleScene.get());
}
void CGame::RequestReturnToTitle() {
    Request(ScenePlay, SceneTitle, playScene.get());
}
void CGame::RequestEnding() {
    Request(ScenePlay, SceneEvent, playScene.get());
}
void CGame::RequestEndingToTitle() {
    Request(SceneEvent, SceneTitle, eventScene.get());
}
void CGame::RequestStaffRoll() {
    Request(SceneEvent, SceneStaffRoll, eventScene.get());
}

void CGame::StepTransition() {
    if (!switching) {
        return;
    }
    fade->Step();
    if (fade->fadeState != CFade::Idle) {
        return;
    }
    // Black at 1 means the fade-out has ended: the scenes change, a fade-in starts, and black
    // stays 1, so the check below returns. Only a finished fade-in sets it to 0 and lets the
    // transition end. At start-up black is still 3, which skips the change of scenes.
    if (fade->black == 1) {
        SwitchAtBlack();
    }
    if (fade->black != 0) {
        return;
    }
    FinishTransition();
    switching = false;
    fromScene = -1;
    toScene = -1;
}

void CGame::EnterTitleFromPlay() {
    currentSceneId = SceneTitle;
    currentScene = titleScene.get();
    titleScene->LoadTitle();
    titleScene->PlayTitleMusic();
    titleScene->EnterMainMenu();
}

void CGame::EnterPlay() {
    // Only the developer tools start a game in the staff-roll mode; it is the staff roll.
    if (playScene->gameMode == CShooting::ModeStaffRoll) {
        EnterStaffRoll();
        return;
    }
    currentSceneId = ScenePlay;
    currentScene = playScene.get();
    playScene->StartGame();
    titleScene->ReleaseImages();
    playScene->LoadPlayImages();
    playScene->CreatePlayer();
    text->Clear();
    playScene->talking = 0;
}

// The staff roll runs inside the play scene, so the current id becomes ScenePlay; SceneStaffRoll
// serves only as a transition target.
void CGame::EnterStaffRoll() {
    currentSceneId = ScenePlay;
    currentScene = playScene.get();
    playScene->DrawStageRandomValues();
    playScene->StartStaffRollStage();
    titleScene->ReleaseImages();
    playScene->LoadPlayImages();
    playScene->CreateStaffRollPlayer();
    text->Clear();
}

void CGame::SwitchAtBlack() {
    if (fromScene == SceneTitle && toScene == ScenePlay) {
        EnterPlay();
    } else if (fromScene == ScenePlay && toScene == SceneTitle) {
        playScene->EndPlay();
        playScene->ReleasePlayImages();
        EnterTitleFromPlay();
    } else if (fromScene == ScenePlay && toScene == ScenePlay) {
        currentSceneId = ScenePlay;
        playScene->StartNextStage();
        text->Clear();
    } else if (fromScene == ScenePlay && toScene == SceneEvent) {
        playScene->EndPlay();
        playScene->ReleasePlayImages();
        currentSceneId = SceneEvent;
        currentScene = eventScene.get();
        // If no ending starts, the title is entered at once while toScene stays SceneEvent;
        // FinishTransition tells the cases apart by currentSceneId.
        if (!eventScene->StartEnding(playScene->shipType, playScene->continues)) {
            EnterTitleFromPlay();
        }
    } else if (fromScene == SceneEvent && toScene == SceneTitle) {
        eventScene->Finish();
        EnterTitleFromPlay();
    } else if (fromScene == SceneEvent && toScene == SceneStaffRoll) {
        eventScene->Finish();
        EnterStaffRoll();
    }
    fade->StartFadeIn();
    // Without this, one second of loading would take 500 off the fade-in's level of 305 and end it
    // in a single step.
    app->ResetFrameClock();
}

void CGame::FinishTransition() {
    if (toScene == ScenePlay || toScene == SceneStaffRoll) {
        currentSceneId = ScenePlay;
        playScene->BeginPlay();
        if (fromScene == SceneTitle || toScene == SceneStaffRoll) {
            playScene->StartTitleLogo();
        }
    } else if (toScene == SceneEvent && currentSceneId == SceneEvent) {
        eventScene->Activate(playScene->keyConfig);
    } else if (fromScene == SceneStartUp) {
        currentSceneId = SceneTitle;
        titleScene->active = true;
        titleScene->introCounter += 1.0f;
    } else {
        // Also reached when an ending was requested but did not start.
        titleScene->active = true;
    }
}
