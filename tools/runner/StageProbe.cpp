#include "tools/runner/StageProbe.h"

#include <cstdio>

#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "play/stage/CShotText.h"
#include "player/CJiki.h"

namespace {
// A blink step after the player regains control and stops flashing, and well
// before the blink ends.
constexpr int kHarmlessBlinkStep = 20;
}  // namespace

void StageProbe::HoldInvincible(CShooting& play) {
    if (play.player) {
        play.player->blinkStep = kHarmlessBlinkStep;
    }
}

void StageProbe::AfterFrame(const CShooting& play, int frame) {
    if (playFrame < 0 && play.stageScript && play.stageScript->state != CShotText::Stopped) {
        playFrame = frame;
    }
    if (playFrame < 0) {
        return;
    }
    const int bullets = play.enemyShots.Count() + play.signalShots.Count();
    peakBullets = bullets > peakBullets ? bullets : peakBullets;
    // The script stops at its "Boss" line, whether or not that boss's class exists yet. A stop
    // that cleared the stage (its "End" line, the clear command), a script loaded for the next
    // stage and not started yet, and a game left for the title are no boss.
    const bool running = play.stageScript->state != CShotText::Stopped;
    const bool stoppedForBoss =
        scriptRan && !running && play.active && play.stageEnd->state == StageEndState::Playing;
    scriptRan = running;
    if (bossFrame < 0 && (play.boss != nullptr || stoppedForBoss)) {
        bossFrame = frame;
    }
}

std::string StageProbe::Describe(double frameSeconds) const {
    if (playFrame < 0) {
        return {};
    }
    char line[128];
    std::string text;
    if (bossFrame >= 0) {
        std::snprintf(line, sizeof line, "stage: boss after %.1f s of play\n",
                      (bossFrame - playFrame) * frameSeconds);
        text += line;
    } else {
        text += "stage: no boss arrived\n";
    }
    std::snprintf(line, sizeof line, "stage: peak enemy bullets %d\n", peakBullets);
    return text + line;
}
