#include "frontend/CStart.h"

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "platform/Platform.h"
#include "play/CShooting.h"

namespace {
constexpr const char* kBackImage = "BITMAP/title/back.bmp";
constexpr const char* kTitleMusic = "MSCDATA/title.ogg";
constexpr int kStream = 2;
constexpr int kPlayLooped = 3;
}  // namespace

CStart::~CStart() {
    ReleaseImages();
}

void CStart::Init(CGame* owner, int bits, bool windowed) {
    game = owner;
    keyStates = owner->keyStates;
    playScene = owner->playScene.get();
    colourBits = bits;
    windowedNow = windowed;
    loadCounter = 0.0f;
    LoadImagesAndMusic();
    PlayTitleMusic();
}

void CStart::LoadImagesAndMusic() {
    ReleaseImages();
    backImage = LoadImage(kBackImage, 0);
    if (playScene->musicOff == 0) {
        SetSoundLoadMode(kStream);
        titleMusic = LoadSound(kTitleMusic, 3, -1);
    }
}

void CStart::LoadTitle() {
    LoadImagesAndMusic();
    game->app->ResetFrameClock();
}

void CStart::ReleaseImages() {
    FreeImage(backImage, 0);
    backImage = -1;
    FreeSound(titleMusic, 0);
    titleMusic = -1;
}

void CStart::PlayTitleMusic() {
    if (playScene->musicOff == 0) {
        PlaySound(titleMusic, kPlayLooped, 1);
    }
}

void CStart::EnterMainMenu() {}

void CStart::Frame() {
    if (loadCounter > 0.0f) {
        loadCounter += game->app->frameDelta;
    }
    Draw();
}

void CStart::Draw() {
    DrawImage(0, 0, backImage, 0);
}
