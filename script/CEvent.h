// The ending scene: an ending conversation over a picture with music.
#pragma once

#include "app/CAction.h"
#include "app/KeyConfig.h"

class CGame;

class CEvent : public CAction {
  public:
    void Init(CGame* owner);
    // False when the ending cannot be shown; the game then returns to the title.
    bool StartEnding(int character);
    void BeginShowing(const KeyConfig& configuration);
    void Finish();

    CGame* game = nullptr;
    KeyConfig keyConfig = kDefaultKeyConfig;
};
