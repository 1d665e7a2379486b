// The scene manager: owns every scene for the whole run, forwards each frame
// to the current one and carries out transitions behind a fade through black.
#pragma once

#include <array>
#include <memory>

#include "app/CAction.h"
#include "app/KeyConfig.h"

class CDxApp;
class CEvent;
class CFade;
class CShooting;
class CStart;
class CText;

class CGame : public CAction {
  public:
    // SceneStaffRoll and SceneStartUp only mark the ends of a transition; SceneById returns null
    // for them.
    enum SceneId {
        ScenePlay = 3,
        SceneTitle = 4,
        SceneEvent = 5,
        SceneStaffRoll = 6,
        SceneStartUp = 8
    };

    CGame();
    ~CGame() override;

    void Init(CDxApp* owner, int colourBits, bool windowed);
    void FrameStep();
    void End() {}

    void RequestStartGame(int mode, int character);
    void RequestNextStage();
    void RequestReturnToTitle();
    void RequestEnding();
    void RequestEndingToTitle();
    void RequestStaffRoll();

    CDxApp* app = nullptr;
    int currentSceneId = SceneTitle;
    // Two banks of 35 slots: the combined one first, then the pad-only one from kPadBankOffset.
    std::array<int, kLogicalKeyCount> keyTable{};
    CAction* currentScene = nullptr;
    // Declaration order decides construction order, so the play scene must stay ahead of the other
    // scenes; it is also destroyed after them.
    std::unique_ptr<CShooting> playScene;
    std::unique_ptr<CStart> titleScene;
    // Null until Init, so no request may come earlier.
    std::unique_ptr<CFade> fade;
    std::unique_ptr<CText> text;
    std::unique_ptr<CEvent> eventScene;
    // Both ids are -1 while no transition is under way.
    int fromScene = -1;
    int toScene = -1;
    bool switching = false;

  private:
    void Request(int from, int to, CAction* leaving);
    void StepTransition();
    void SwitchAtBlack();
    void FinishTransition();
    void EnterTitleFromPlay();
    void EnterPlay();
    void EnterStaffRoll();
    CAction* SceneById(int id) const;
};
