/*
 * Descends, then stands; Arrive must move phase off kEntering, or it runs again next frame.
 */
#include "enemy/subbosses/CEnemyStandingSubBoss.h"

namespace {
constexpr float kStopLine = 120.0f;
}  // namespace

void CEnemyStandingSubBoss::Step(float frameDelta) {
    if (phase != kEntering) {
        Stand(frameDelta);
    } else if (DescendPast(kStopLine, frameDelta)) {
        Arrive();
    }
}
