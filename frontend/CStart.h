// The title scene. The menus arrive with the title-scene work; for now it
// shows the title background and owns the title's images and music.
#pragma once

#include "app/CAction.h"

class CGame;
class CShooting;

class CStart : public CAction {
public:
    CStart() = default;
    ~CStart() override;

    void Init(CGame* owner, int colourBits, bool windowed);
    void Frame() override;
    void Draw() override;

    void LoadTitle();
    void ReleaseImages();
    void PlayTitleMusic();
    void EnterMainMenu();

    CGame* game = nullptr;
    CShooting* playScene = nullptr;
    int colourBits = 16;
    bool windowedNow = true;
    // Counts up once the start-up fade has finished; the title builds up from it.
    float loadCounter = 0.0f;

private:
    void LoadImagesAndMusic();
    int backImage = -1;
    int titleMusic = -1;
};
