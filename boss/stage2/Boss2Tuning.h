// What the stage-2 boss's rows differ in, shared by its phase files.
#pragma once

#include "boss/stage2/CBoss2.h"

namespace boss2 {

struct Tuning {
    int diveSpeed;
    // The fans' speeds of their nearest bullets, one per layer.
    int fanSpeeds[2];
    int fanLayers;
    int burstSpeeds[2];
    int burstLayers;
    bool clearsEntryCounters;
};

constexpr Tuning kTunings[CBoss2::kRows] = {
    {300, {250, 0}, 1, {300, 0}, 1, true},
    {400, {300, 250}, 2, {350, 200}, 2, false},
};

inline const Tuning& Tune(int row) {
    return kTunings[row];
}

}  // namespace boss2
