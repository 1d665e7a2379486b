// The boss's destroyed sequence as the scene keeps it, so that the sequence
// never needs the boss once it is gone.
#pragma once

struct BossDeathState {
    int ticks = 0;
    float timer = 0.0f;
    int x = 0;
    int y = 0;
    int style = 0;
};
