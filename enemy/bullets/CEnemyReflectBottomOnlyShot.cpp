/*
 * Decides at each check, from the count in mode, whether an edge turns the bullet back or removes
 * it; with no turns left CheckOutSpent takes over.
 */
#include "enemy/bullets/CEnemyReflectBottomOnlyShot.h"

namespace {
// The last turn-back happens at the top as well as the bottom.
constexpr int kLastTurn = 1;
constexpr float kSideLeft = 30.0f;
constexpr float kSideRight = 418.0f;
constexpr float kTopExit = 21.0f;
}  // namespace

CEnemyReflectBottomOnlyShot::CEnemyReflectBottomOnlyShot(CShooting* sceneOwner, int centreX,
                                                         int centreY, int pixelsPerSecond,
                                                         float heading, int turns, int colour)
    : CEnemyBouncingShot(sceneOwner, Look::Middle, colour, centreX, centreY, pixelsPerSecond,
                         heading),
      mode(turns) {}

bool CEnemyReflectBottomOnlyShot::CheckOut() {
    if (mode <= 0) {
        return CheckOutSpent();
    }
    const bool offSide = x < kSideLeft || x > kSideRight;
    const bool turns = mode == kLastTurn ? OffTopOrBottom() : OffBottom();
    if (turns) {
        TurnBack(mode);
    } else if (offSide || (mode > kLastTurn && y < kTopExit)) {
        // With mode 2 a bullet at y 20 is removed here; with mode 1 only the sides lead here. A
        // bullet that turned back in this call is spared even when it is past a side.
        dead = true;
    }
    return dead;
}
