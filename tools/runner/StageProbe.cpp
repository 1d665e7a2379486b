#include "tools/runner/StageProbe.h"

#include <cstdio>

#include "enemy/subbosses/CEnemySubBoss.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "play/stage/CShotText.h"
#include "player/CJiki.h"
#include "script/TextScramble.h"

namespace {
// A blink step after the player regains control and stops flashing, and well
// before the blink ends.
constexpr int kHarmlessBlinkStep = 20;
constexpr const char* kQuietLine = "Wait 3600";

bool SubBossOnField(const CShooting& play) {
    for (const CEnemy* enemy = play.enemies.Head(); enemy != nullptr; enemy = enemy->next) {
        if (!enemy->removalPending && dynamic_cast<const CEnemySubBoss*>(enemy) != nullptr) {
            return true;
        }
    }
    return false;
}
}  // namespace

void StageProbe::HoldInvincible(CShooting& play) {
    if (play.player) {
        play.player->blinkStep = kHarmlessBlinkStep;
    }
}

void StageProbe::QuietScript(CShooting& play) {
    CShotText& script = *play.stageScript;
    const CTextBuffer* first = script.lines.Head();
    if (first == nullptr || first->text == kQuietLine) {
        return;
    }
    // Loading clears the state; a script already started keeps running.
    const int state = script.state;
    script.LoadText(textscramble::Scramble(std::string(kQuietLine) + "\n"));
    script.state = state;
}

void StageProbe::TrackSubBosses(const CShooting& play, int frame, int bullets) {
    const bool open = !subBosses.empty() && subBosses.back().last < 0;
    if (!SubBossOnField(play)) {
        if (open) {
            subBosses.back().last = frame;
        }
        return;
    }
    if (!open) {
        subBosses.push_back({frame, -1, 0});
    }
    SubBossSpan& span = subBosses.back();
    span.peakBullets = bullets > span.peakBullets ? bullets : span.peakBullets;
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
    TrackSubBosses(play, frame, bullets);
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
    text += line;
    for (const SubBossSpan& span : subBosses) {
        const double from = (span.first - playFrame) * frameSeconds;
        if (span.last < 0) {
            std::snprintf(line, sizeof line,
                          "stage: sub-boss from %.1f s, still there, peak enemy bullets %d\n", from,
                          span.peakBullets);
        } else {
            std::snprintf(line, sizeof line,
                          "stage: sub-boss from %.1f s for %.1f s, peak enemy bullets %d\n", from,
                          (span.last - span.first) * frameSeconds, span.peakBullets);
        }
        text += line;
    }
    return text;
}
