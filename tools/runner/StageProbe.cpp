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

void StageProbe::TrackSubBosses(CShooting& play, int frame, int bullets) {
    for (SubBossTrack& track : subBosses) {
        if (track.last >= 0) {
            continue;
        }
        if (!track.enemy) {
            track.last = frame;
            // Gone in a frame that counted a kill: shot down rather than flown off or cleared.
            track.shotDown = play.totalKills > kills;
            continue;
        }
        track.peakBullets = bullets > track.peakBullets ? bullets : track.peakBullets;
    }
    play.enemies.ForEach([&](CEnemy* enemy) {
        if (dynamic_cast<CEnemySubBoss*>(enemy) == nullptr) {
            return;
        }
        for (const SubBossTrack& track : subBosses) {
            if (track.enemy.Get() == enemy) {
                return;
            }
        }
        subBosses.push_back({enemy->Ref(), static_cast<int>(enemy->x), static_cast<int>(enemy->y),
                             frame, -1, bullets, false});
    });
    kills = play.totalKills;
}

void StageProbe::AfterFrame(CShooting& play, int frame) {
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
    for (const SubBossTrack& track : subBosses) {
        std::snprintf(line, sizeof line, "stage: sub-boss at (%d, %d) from %.1f s", track.x,
                      track.y, (track.first - playFrame) * frameSeconds);
        text += line;
        if (track.last < 0) {
            text += ", still there";
        } else {
            std::snprintf(line, sizeof line, " for %.1f s, %s",
                          (track.last - track.first) * frameSeconds,
                          track.shotDown ? "shot down" : "gone");
            text += line;
        }
        std::snprintf(line, sizeof line, ", peak enemy bullets %d\n", track.peakBullets);
        text += line;
    }
    return text;
}
