// Angles the player's shots, options and bomb turn by (radians, y down).
#pragma once

namespace playerangle {
constexpr float kQuarterTurn = 1.5707964f;
constexpr float kFullTurn = 6.2831855f;
// Straight up the screen.
constexpr float kUp = -kQuarterTurn;
}  // namespace playerangle
