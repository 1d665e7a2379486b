// The play scene's sound handles: the sound effects, the stage's two tracks,
// and whether the boss track has started in this stage.
#pragma once

#include <array>

#include "services/PlayAudioFiles.h"

struct AudioState {
    AudioState() { seHandles.fill(-1); }

    std::array<int, playfiles::kSoundEffectCount> seHandles;
    int stageMusic = -1;
    int bossMusic = -1;
    bool bossMusicStarted = false;
};
