// The ending scene: an ending conversation over a picture with music.
#pragma once

#include "app/CAction.h"
#include "app/KeyConfig.h"

class CDxApp;
class CGame;
class CShooting;
class CText;

class CEvent : public CAction {
  public:
    enum Variant { NoContinueUsed = 0, ContinueUsed = 1 };
    // Each variant has one script per character: end%d.dat with character + 8 × variant.
    static constexpr int kVariantStride = 8;

    CEvent() = default;
    ~CEvent() override;
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    void Init(CGame* owner);
    // At black: the ending of `character` for a game left with `continuesLeft`.
    // False when its script is missing; the game then returns to the title.
    bool StartEnding(int character, int continuesLeft);
    // After the fade-in: takes the keys and shows the conversation.
    void Activate(const KeyConfig& configuration);
    // At black when leaving: the music, the picture and the script are freed.
    void Finish();
    void Frame() override;
    void Draw() override;

    // The n of "end%d.dat" and "ending/EndBG%d.bmp" for a character and variant.
    static int EndingNumber(int character, int endingVariant);

    CDxApp* app = nullptr;
    CGame* game = nullptr;
    CShooting* playScene = nullptr;
    CText* text = nullptr;
    bool running = false;
    int variant = NoContinueUsed;
    KeyConfig keys = kDefaultKeyConfig;
    int music = -1;

  private:
    void StartMusic();
    void FreeMusic();
};
