// What the runner measures while it plays a stage: when play began, when the
// script reached its boss (or its end), the most enemy bullets on the field
// at once, each boss fight from its arrival to its removal with its cards, how
// long each sub-boss stayed and how much it fired, each stage's tally; and the
// test player that nothing can hit or whose shot never loses power, and the
// script that only waits.
#pragma once

#include <string>
#include <vector>

#include "enemy/CEnemy.h"
#include "tools/runner/StageTally.h"

class CShooting;

class StageProbe {
  public:
    // Keeps the player in the harmless part of its blink, so no hit lands.
    static void HoldInvincible(CShooting& play);
    // Keeps the player's power at the top, so its shot is the strongest.
    static void HoldFullPower(CShooting& play);
    // Replaces the stage's script, once loaded, with one that only waits.
    static void QuietScript(CShooting& play);

    void AfterFrame(CShooting& play, int frame);
    // The boss is on the field, or the script has stopped at its "Boss" (or "End") line.
    bool BossArrived() const { return bossFrame >= 0; }
    // "stage: ..." lines for the summary; empty before play began.
    std::string Describe(double frameSeconds) const;

  private:
    // One sub-boss from the frame it came: where, until when, the most bullets meanwhile.
    struct SubBossTrack {
        ObjectRef<CEnemy> enemy;
        int x = 0;
        int y = 0;
        int first = 0;
        int last = -1;
        int peakBullets = 0;
        bool shotDown = false;
    };
    void TrackSubBosses(CShooting& play, int frame, int bullets);

    // One boss from its arrival to its removal, with the cards met and captured meanwhile.
    struct Fight {
        int firstFrame = 0;
        int lastFrame = -1;
        int cardsMet = 0;
        int cardsCaptured = 0;
        int peakBullets = 0;
    };
    std::vector<Fight> fights;
    bool bossShown = false;
    int frameNow = 0;
    int playFrame = -1;
    int bossFrame = -1;
    int peakBullets = 0;
    bool scriptRan = false;
    std::vector<SubBossTrack> subBosses;
    int kills = 0;
    StageTally tally;
};
