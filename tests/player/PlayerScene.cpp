#include "player/PlayerScene.h"

PlayerScene::PlayerScene() : PlaySceneTest(kFrameMs) {
    // Nothing but the test puts objects in play, and none of the dialogues is ever started.
    WriteOpeningStages();
    WriteStageDialogues();
}

void PlayerScene::Enter(int ship, int mode) {
    EnterPlay({.mode = mode, .ship = ship, .deltaMs = kFrameMs, .until = PlayStart::FadeEnds});
}
