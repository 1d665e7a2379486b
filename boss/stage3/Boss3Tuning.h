// What the stage-3 boss's rows differ in, shared by its files.
#pragma once

#include "boss/stage3/CBoss3.h"

namespace boss3 {

// Speeds of a volley fired once per layer.
struct Layered {
    // A row with count 1 leaves the second speed at 0, so a loop over the layers has to stop at
    // count. Two is the most a volley can hold.
    int speeds[2];
    int count;
};

struct Tuning {
    Layered streams;
    int fallsPerPoint;
    float sprayPeriod;
    int sprayShots;
    int sprayBaseSpeed;
    int spraySpeedSpread;
    int sprayVolleys;
    Layered firstRings;
    Layered secondRings;
    Layered narrowingPairs;
    float emitterPeriod;
    float crossPeriod;
    int crossSpeed;
    float curtainRest;
    Layered curtains;
    int aimedPairBaseSpeed;
    int aimedPairSpeedSpread;
};

// The values are set by position, so they must keep the order of the fields in Tuning. The second
// entry is the Hard row.
constexpr Tuning kTunings[CBoss3::kRows] = {
    {{{200, 0}, 1},
     1,
     0.08f,
     3,
     180,
     50,
     16,
     {{250, 0}, 1},
     {{250, 0}, 1},
     {{220, 0}, 1},
     1.5f,
     0.1f,
     300,
     1.0f,
     {{200, 0}, 1},
     220,
     40},
    {{{320, 240}, 2},
     2,
     0.06f,
     4,
     200,
     60,
     21,
     {{280, 180}, 2},
     {{320, 220}, 2},
     {{260, 180}, 2},
     1.2f,
     0.08f,
     350,
     0.9f,
     {{280, 200}, 2},
     230,
     50},
};

// The row is not checked here and must be 0 or 1.
inline const Tuning& Tune(int row) {
    return kTunings[row];
}

}  // namespace boss3
