// What each stage of a run cost and how thick it was: frames played, lives
// lost, bombs used, graze, and the peak and mean enemy bullets on the field.
// A stage's line opens when its play starts and closes when it is cleared or
// the game is over; a continue reopens it.
#pragma once

#include <string>
#include <vector>

class CShooting;

class StageTally {
  public:
    // `bossThere`: the boss is on the field, or the script has stopped at its "Boss" line.
    void AfterFrame(const CShooting& play, bool bossThere);
    // "stage N run: ..." lines, one per stage played.
    std::string Describe() const;

  private:
    enum End { StillPlaying, Cleared, GameOver };
    struct Row {
        int stage = 0;
        int frames = 0;
        int livesLost = 0;
        int bombs = 0;
        int graze = 0;
        int peakBullets = 0;
        long long bulletFrames = 0;
        bool boss = false;
        End end = StillPlaying;
    };

    std::vector<Row> rows;
    bool open = false;
    // The counters as last seen, so that each frame adds only what it changed.
    int lives = 0;
    int bombsUsed = 0;
    int graze = 0;
};
