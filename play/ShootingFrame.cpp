#include "play/CShooting.h"

#include "app/CGame.h"
#include "app/KeyState.h"

void CShooting::MoveShotList(ObjectList<CJikiShot>& list) {
    const float frameDelta = FrameDelta();
    list.ForEach([&list, frameDelta](CJikiShot* shot) {
        shot->Move(frameDelta);
        if (shot->dead) {
            list.Remove(shot);
        }
    });
}

void CShooting::Frame() {
    if (!paused) {
        if (!frozen && talking == 0) {
            MoveShotList(playerShots);
            MoveShotList(enemyShots);
            MoveShotList(signalShots);
        }
    }
    Draw();
    StepStageEndKeys();
}

void CShooting::Draw() {
    playerShots.ForEach([](CJikiShot* shot) { shot->Draw(); });
    signalShots.ForEach([](CJikiShot* shot) { shot->Draw(); });
    enemyShots.ForEach([](CJikiShot* shot) { shot->Draw(); });
}

void CShooting::StepStageEndKeys() {
    const bool shotPressed = IsAction(keyConfig, Action::Shot, keystate::Pressed);
    if (prompt == ClearedPrompt &&
        (shotPressed || IsAction(keyConfig, Action::Skip, keystate::Pressed))) {
        LeaveClearedStage();
        prompt = NoPrompt;
    } else if (prompt == GameOverPrompt && shotPressed) {
        game->RequestReturnToTitle();
        prompt = NoPrompt;
    }
}

void CShooting::LeaveClearedStage() {
    if (gameMode == ModeStaffRoll) {
        game->RequestReturnToTitle();
    } else if (gameMode == ModeExtra1 || gameMode == ModeExtra2) {
        game->RequestReturnToTitle();
        unlocked = 1;
    } else if (stage < kLastStage) {
        game->RequestNextStage();
    } else {
        game->RequestEnding();
        if (continues == kFullContinues) {
            unlocked = 1;
        }
    }
}
