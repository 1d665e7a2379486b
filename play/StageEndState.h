// The stage end as the scene keeps it: how play stopped, the key the
// stage-end screen is waiting for, the results timeline and continue screen,
// and the last bonus with its parts for the results table.
#pragma once

struct StageEndState {
    enum State { Playing = 0, Cleared = 1, GameOver = 2, ContinueOffer = 3 };
    enum Prompt { NoPrompt = 0, ClearedPrompt = 1, GameOverPrompt = 2 };
    // Steps of the results timeline: the lead-in ends, the panel wipes in, the
    // results show, and past the last the screen leaves by itself.
    enum ResultsStep { WipeStartStep = 34, WipingStep = 35, ShownStep = 36, TimeOutStep = 100 };
    enum ContinueChoice { ChooseYes = 0, ChooseNo = 1 };

    int state = Playing;
    int prompt = NoPrompt;
    // Step of the results timeline (0..101) or of the continue screen (0..2).
    int step = 0;
    float timer = 0.0f;
    // 0..255, how far the results panel has been wiped in.
    int wipe = 0;
    int continueChoice = ChooseYes;
    int continueAlpha = 0;
    // 0..7, +1 every 0.1 s while the continue screen runs.
    int continueFlicker = 0;
    float flickerTimer = 0.0f;

    // The last bonus; a final bonus fills only `mode`, `startBombs`, `sum` and `total`.
    struct Bonus {
        int mode = 0;
        int stage = 0;
        int bombs = 0;
        int misses = 0;
        int startBombs = 0;
        int startLives = 0;
        int sum = 0;
        int total = 0;
    };
    Bonus bonus;
};
