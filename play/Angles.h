// The angle vocabulary of every moving thing on the field: radians, 0 to the
// right and a quarter turn straight down (y grows downward). The wraps differ
// on purpose: each keeps the behaviour its objects always had.
#pragma once

#include <cmath>

namespace angles {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kQuarterPi = 0.7853982f;
// Fifteen degrees, the step of the narrow fans and pairs.
constexpr float kTwelfthPi = 0.2617994f;
constexpr float kFullTurn = 6.2831855f;
// Whole degrees to radians the game's way: 3.14 / 180, not pi / 180.
constexpr float kDegree = 0.017444445f;
// Headings straight up and straight down the screen.
constexpr float kUp = -kHalfPi;
constexpr float kDown = kHalfPi;

// Past a full turn (not at it), one turn taken off: enough for any sane frame.
inline float WrapTurnOnce(float angle) {
    return angle > kFullTurn ? angle - kFullTurn : angle;
}

// Past a full turn, the remainder of whole turns, so a stalled frame that
// passed several turns still lands within one.
inline float WrapTurnRemainder(float angle) {
    return angle > kFullTurn ? std::fmod(angle, kFullTurn) : angle;
}

// Into [0, full turn) from either side, for angles that turn both ways.
inline float WrapIntoTurn(float angle) {
    angle = std::fmod(angle, kFullTurn);
    return angle < 0.0f ? angle + kFullTurn : angle;
}

// Into [-pi, pi), the range of the headings atan2 gives, for turning toward one.
inline float WrapAroundZero(float angle) {
    return WrapIntoTurn(angle + kPi) - kPi;
}

// At a full turn or past it, back to 0 (the remainder is dropped).
inline float RestartAtTurn(float angle) {
    return angle >= kFullTurn ? 0.0f : angle;
}

}  // namespace angles
