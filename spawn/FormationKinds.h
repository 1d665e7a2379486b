// Settings that the sprite variants share with kinds 71 and 72.
#pragma once

#include "spawn/SpawnRecipe.h"

class CEnemy10;

namespace spawn {

// Kinds 71, 72, 96, 97: a pair of loop flyers from the two sides, each on its own timer.
constexpr FireTimer kPairTimer = TimerA(0.5f, 0.1f, 4);
void SetUpCornerPair(CEnemy10& e, const SpawnContext& c, float firstAngle, float secondAngle,
                     float straightTime);

}  // namespace spawn
