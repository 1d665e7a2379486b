// The headless runner's input script: what to hold on which frames, how long
// each frame takes, how to answer message boxes and which frames to save.
//
//   # comment
//   frames 600                 total frames to run
//   delta 16.6667              default frame length in milliseconds
//   at 100-160 key Z Shift     hold keys on frames 100..160 (inclusive)
//   at 50 pad 0x10             pad bits on frame 50
//   at 100-900 tap Z           hold keys but let go for 2 frames in every 30, so that each
//                              30 frames they are pressed afresh (shots keep firing while
//                              the dialogue advances)
//   at 200-210 delta 50        frame length on those frames
//   answer yes                 next message box answer (yes, no, ok), in order
//   png 120 shot.png           save the presented frame 120
//   start 0 2 3                start a game right away: mode 0, ship 2, stage 3 (default 1)
//   enemy 200 180 90 300       on frame 200 place a test enemy at (180, 90) with life 300
//   enemy 200 180 0 kind 50    on frame 200 spawn enemy kind 50 at (180, 0) as the stage
//                              script's "Enemy 50 180 0" does (any kind: enemies, sub-bosses,
//                              bullet emitters)
//   quiet                      developer option: the stage script only waits (an hour), so
//                              what the runner places is alone; a wait ended early (the last
//                              sub-boss gone) runs the script out, which clears the stage
//   spell 300 0 20000          on frame 300 declare spell card 0 worth 20000 as a boss
//                              would: its bar and background show (developer option)
//   graze 10 1300              developer option: on frame 10 the game's graze count becomes
//                              1300 (what the first extra boss's hidden revival asks for)
//   invincible                 developer option: nothing can hit the player
//   fullpower                  developer option: the ship's shot stays at full power
//   clear 900                  developer option: on frame 900 the stage is cleared as the
//                              stage script's "End" line clears it, bosses or not
//   untilboss                  stop once the stage's boss has arrived and report the stage
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "tools/runner/HeadlessSession.h"

struct RunnerScript {
    struct Range {
        int first = 0;
        int last = 0;
        std::vector<int> keys;
        bool tapped = false;
        int padState = 0;
        double deltaMs = 0.0;  // 0 = the default
    };
    struct Snapshot {
        int frame = 0;
        std::string path;
    };
    struct GameStart {
        int mode = 0;
        int ship = 0;
        int stage = 1;
    };
    struct SpellDeclaration {
        int frame = 0;
        int card = 0;
        int bonus = 0;
    };
    struct GrazeSetting {
        int frame = 0;
        int count = 0;
    };
    struct EnemyPlacement {
        // The plain test enemy instead of a spawn kind.
        static constexpr int kTestEnemy = -1;
        int frame = 0;
        int x = 0;
        int y = 0;
        int life = 1;
        int kind = kTestEnemy;
    };

    int frames = 60;
    double deltaMs = 50.0 / 3.0;
    std::vector<Range> ranges;
    std::vector<MessageBoxAnswer> answers;
    std::vector<Snapshot> snapshots;
    std::optional<GameStart> start;
    std::vector<EnemyPlacement> enemies;
    std::vector<SpellDeclaration> spells;
    std::vector<int> clearFrames;
    std::vector<GrazeSetting> grazes;
    bool invincible = false;
    bool quiet = false;
    bool fullPower = false;
    bool untilBoss = false;

    FrameInput InputFor(int frame) const;
};

// Parses the script; on a bad line fills `error` with "line N: what" and returns false.
bool ParseRunnerScript(const std::string& text, RunnerScript& script, std::string& error);
// Whether a tapped key is down on its `n`th frame (from 0): it is let go for 2 frames in every
// 30, so that each 30 frames it is pressed afresh.
bool TappedKeyHeld(int n);
// Scan code of a key name such as "Z", "Shift", "Escape", "Up"; -1 when unknown.
int ScanCodeByName(const std::string& name);
