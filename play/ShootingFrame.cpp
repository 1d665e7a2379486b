/*
 * Runs one frame of the play scene: objects move, collisions are settled, and the picture is drawn
 * from the result. A pause stops the world steps, the dialogue and the stage script, while drawing
 * and the pause and stage-end key steps run on. Being frozen or in dialogue stops only the world
 * steps, so the script can still advance.
 */
#include "play/CShooting.h"

#include "app/CGame.h"
#include "app/KeyState.h"
#include "enemy/CJikiShot.h"
#include "play/StageEndState.h"
#include "play/StripWipe.h"
#include "play/stage/CShotText.h"
#include "player/PlayerState.h"
#include "script/CText.h"

void CShooting::MoveShotList(ObjectList<CJikiShot>& list) {
    const float frameDelta = FrameDelta();
    list.ForEach([&list, frameDelta](CJikiShot* shot) {
        shot->Move(frameDelta);
        if (shot->dead) {
            // Only marked while this walk runs, so ForEach can still follow the shot's next link.
            list.Remove(shot);
        }
    });
}

void CShooting::Frame() {
    if (!paused) {
        if (!frozen && talking == 0) {
            BackgroundStep();
            StepPlayer();
            MoveShotList(playerShots);
            UpdateEnemies();
            UpdateBoss();
            MoveShotList(enemyShots);
            MoveShotList(signalShots);
            UpdateEffects(FrameDelta());
            UpdateBomb();
            if (playing == 1) {
                UpdateItems(FrameDelta());
            }
            // Comes before the spell bar step, which therefore runs with any bonus that a hit has
            // just zeroed.
            RunCollisions();
            UpdateSpellBar();
            text->UpdateNotice();
        }
        if (talking != 0) {
            StepStageDialogue();
        }
    }
    if (stageEnd->state == StageEndState::ContinueOffer) {
        StepContinue();
    }
    Draw();
    StepPause();
    StepStageEndKeys();
    // Both conditions are read after the key steps, so a pause begun in this frame already holds
    // the script back.
    if (!paused && stageEnd->state == StageEndState::Playing) {
        stageScript->Frame();
    }
}

void CShooting::Draw() {
    DrawBackground();
    text->DrawNotice();
    DrawBackEffects();
    DrawEnemies();
    DrawBoss();
    playerShots.ForEach([](CJikiShot* shot) { shot->Draw(); });
    DrawPlayer();
    DrawBomb();
    DrawEffects();
    DrawItems();
    signalShots.ForEach([](CJikiShot* shot) { shot->Draw(); });
    enemyShots.ForEach([](CJikiShot* shot) { shot->Draw(); });
    DrawFrontEffects();
    if (paused) {
        DrawPauseWindow();
    }
    DrawHud();
    DrawSpellBar();
    if (talking != 0) {
        text->DrawDialogue();
    }
    if (paused) {
        DrawPauseMenu();
    }
    const bool stageOver =
        stageEnd->state == StageEndState::Cleared || stageEnd->state == StageEndState::GameOver;
    // Drawn last, so the curtain covers the HUD and the menus too.
    if (gameMode == ModeStaffRoll && stageOver && stageEnd->step > StageEndState::WipeStartStep) {
        kStaffRollCurtain.Draw(stageEnd->wipe, playerState->resultPicture);
    }
}
