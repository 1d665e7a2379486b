/*
 * Watches the play state after each frame and turns what it saw into summary lines; three static
 * helpers change that state for test runs. AfterFrame expects rising frame numbers: it waits for
 * the stage script to start, then updates the sub-boss tracks, the boss arrival, the current fight
 * and the tally. Moments are kept as frame numbers, with -1 for "not yet", and become seconds only
 * in Describe.
 */
#include "tools/runner/StageProbe.h"

#include <cstdio>

#include "boss/spell/SpellBarState.h"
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

void StageProbe::HoldFullPower(CShooting& play) {
    if (play.player && play.player->power < CJiki::kMaxPower) {
        // Adds just what is missing, so nothing happens once the power is at its maximum.
        play.player->AddPower(CJiki::kMaxPower - play.player->power);
    }
}

void StageProbe::QuietScript(CShooting& play) {
    CShotText& script = *play.stageScript;
    const CTextBuffer* first = script.lines.Head();
    // With no lines there is nothing to replace yet, and a first line that is already the quiet
    // one means the work is done. Repeated calls therefore do not restart the wait.
    if (first == nullptr || first->text == kQuietLine) {
        return;
    }
    // Loading clears the state; a script already started keeps running.
    const int state = script.state;
    script.LoadText(textscramble::Scramble(std::string(kQuietLine) + "\n"));
    script.state = state;
}

// Closes or updates the known tracks first, then looks for newcomers, and stores the kill count
// last, because closing a track compares against the count of the frame before.
void StageProbe::TrackSubBosses(CShooting& play, int frame, int bullets) {
    for (SubBossTrack& track : subBosses) {
        if (track.last >= 0) {
            continue;
        }
        if (!track.enemy) {
            // The first frame without the sub-boss, so last - first is how long it stayed. A
            // closed track is kept for the report and skipped from then on.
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
        // A newcomer starts with -1 as its last frame, which marks it as still there, and with
        // this frame's bullets as its first peak.
        subBosses.push_back({enemy->Ref(), static_cast<int>(enemy->x), static_cast<int>(enemy->y),
                             frame, -1, bullets, false});
    });
    kills = play.totalKills;
}

void StageProbe::AfterFrame(CShooting& play, int frame) {
    frameNow = frame;
    if (playFrame < 0 && play.stageScript && play.stageScript->state != CShotText::Stopped) {
        playFrame = frame;
    }
    if (playFrame < 0) {
        // The tally is fed before play begins as well, so the counters it compares with stay
        // current.
        tally.AfterFrame(play, false);
        return;
    }
    const int bullets = play.enemyShots.Count() + play.signalShots.Count();
    peakBullets = bullets > peakBullets ? bullets : peakBullets;
    TrackSubBosses(play, frame, bullets);
    // The script stops at its "Boss" line, whether or not that boss's class exists yet. A stop
    // that cleared the stage (its "End" line, the clear command), a script loaded for the next
    // stage and not started yet, and a game left for the title are no boss.
    const bool running = play.stageScript->state != CShotText::Stopped;
    // scriptRan still holds the previous frame's answer here, so this is true only on the frame
    // where the script goes from running to stopped. It has to be read before the next line
    // updates it.
    const bool stoppedForBoss =
        scriptRan && !running && play.active && play.stageEnd->state == StageEndState::Playing;
    scriptRan = running;
    const bool bossThere = play.boss != nullptr || stoppedForBoss;
    // Only the first arrival is recorded; later bosses add fights but leave this frame alone.
    if (bossFrame < 0 && bossThere) {
        bossFrame = frame;
    }
    const bool shown = play.boss != nullptr;
    if (shown && !bossShown) {
        // The card fields first hold the running totals at arrival. When the boss goes they become
        // differences: 3 met before and 5 after gives 2. That is why Describe gives no cards for a
        // fight still on.
        fights.push_back({frame, -1, play.spellBar->cardsMet, play.spellBar->cardsCaptured, 0});
    }
    // Also runs on the frame that opened the fight, so the bullets of the arrival count towards
    // its peak.
    if (!fights.empty() && fights.back().lastFrame < 0) {
        Fight& fight = fights.back();
        fight.peakBullets = bullets > fight.peakBullets ? bullets : fight.peakBullets;
        if (!shown) {
            fight.lastFrame = frame;
            fight.cardsMet = play.spellBar->cardsMet - fight.cardsMet;
            fight.cardsCaptured = play.spellBar->cardsCaptured - fight.cardsCaptured;
        }
    }
    bossShown = shown;
    tally.AfterFrame(play, bossThere);
}

std::string StageProbe::Describe(double frameSeconds) const {
    if (playFrame < 0) {
        return {};
    }
    char line[128];
    std::string text;
    if (bossFrame >= 0) {
        // With play from frame 120, a boss at frame 1920 and 1/60 s per frame, this prints 30.0 s.
        std::snprintf(line, sizeof line, "stage: boss after %.1f s of play\n",
                      (bossFrame - playFrame) * frameSeconds);
        text += line;
    } else {
        text += "stage: no boss arrived\n";
    }
    for (std::size_t i = 0; i < fights.size(); ++i) {
        const Fight& fight = fights[i];
        if (fight.lastFrame < 0) {
            // A fight without an end is measured up to the latest frame seen.
            std::snprintf(line, sizeof line, "stage: boss fight %zu still on after %.1f s\n", i + 1,
                          (frameNow - fight.firstFrame) * frameSeconds);
        } else {
            std::snprintf(line, sizeof line,
                          "stage: boss fight %zu, frames %d-%d, took %.1f s, cards met %d "
                          "captured %d, peak bullets %d\n",
                          i + 1, fight.firstFrame, fight.lastFrame,
                          (fight.lastFrame - fight.firstFrame) * frameSeconds, fight.cardsMet,
                          fight.cardsCaptured, fight.peakBullets);
        }
        text += line;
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
    return text + tally.Describe();
}
