// The stage end as the scene keeps it: how play stopped, and the key the
// stage-end screen is waiting for.
#pragma once

struct StageEndState {
    enum State { Playing = 0, StageCleared = 1, GameOver = 2, ContinueOffer = 3 };
    enum Prompt { NoPrompt = 0, ClearedPrompt = 1, GameOverPrompt = 2 };

    int state = Playing;
    int prompt = NoPrompt;
};
