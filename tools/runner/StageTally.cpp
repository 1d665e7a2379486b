/*
 * Splits a run into rows by stage and adds each frame's figures to the open one. AfterFrame first
 * credits what changed since the last call, then closes the row if the stage ended, and only then
 * opens or resumes a row and counts the frame.
 */
#include "tools/runner/StageTally.h"

#include <algorithm>
#include <cstdio>

#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "player/CJiki.h"
#include "player/PlayerState.h"

namespace {
// Indexed by a row's `end`, so the order must follow those values.
constexpr const char* kEndNames[] = {"playing", "cleared", "game over"};

// Growth since last seen; a counter that went back (a new game, a continue) grew by nothing.
int Growth(int now, int before) {
    return std::max(now - before, 0);
}
}  // namespace

void StageTally::AfterFrame(const CShooting& play, bool bossThere) {
    const int livesNow = play.player ? play.player->lives : 0;
    if (open) {
        Row& row = rows.back();
        // The arguments are swapped because a loss is a fall: 3 to 2 counts one, while 0 to 2
        // counts nothing.
        row.livesLost += Growth(lives, livesNow);
        row.bombs += Growth(play.playerState->bombsUsed, bombsUsed);
        row.graze += Growth(play.graze, graze);
    }
    // Updated even with no row open, so changes between stages are not charged to the next row.
    lives = livesNow;
    bombsUsed = play.playerState->bombsUsed;
    graze = play.graze;

    const int state = play.stageEnd->state;
    if (open && state != StageEndState::Playing) {
        rows.back().end = state == StageEndState::Cleared ? Cleared : GameOver;
        open = false;
    }
    if (!play.active || !play.player || state != StageEndState::Playing) {
        return;
    }
    if (!open) {
        // A continue plays on in the stage it was offered in.
        if (rows.empty() || rows.back().stage != play.stage || rows.back().end == Cleared) {
            rows.push_back({});
            rows.back().stage = play.stage;
        }
        rows.back().end = StillPlaying;
        open = true;
    }
    Row& row = rows.back();
    ++row.frames;
    const int bullets = play.enemyShots.Count() + play.signalShots.Count();
    row.peakBullets = std::max(row.peakBullets, bullets);
    // Summed per frame for the mean: 10, 20 and 30 bullets over three frames give 20.0.
    row.bulletFrames += bullets;
    row.boss = row.boss || bossThere;
}

std::string StageTally::Describe() const {
    std::string text;
    for (const Row& row : rows) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "stage %d run: frames %d lives_lost %d bombs %d graze %d bullets peak %d "
                      "mean %.1f boss %s, %s\n",
                      row.stage, row.frames, row.livesLost, row.bombs, row.graze, row.peakBullets,
                      row.frames > 0 ? static_cast<double>(row.bulletFrames) / row.frames : 0.0,
                      row.boss ? "yes" : "no", kEndNames[row.end]);
        text += line;
    }
    return text;
}
