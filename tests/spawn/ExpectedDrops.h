// The drop sequence as the game's design lists it, written out again here
// so that the tests check the game's copy against it.
#pragma once

namespace spawntest {

inline constexpr int kDropSequenceLength = 121;
// clang-format off
inline constexpr int kDropSequence[kDropSequenceLength] = {
    1, 0, 0, 0, 2, 1, 1, 2, 0, 2,  0, 1, 0, 0, 0, 0, 1, 0, 0, 0,
    2, 2, 0, 1, 0, 2, 0, 0, 2, 0,  2, 2, 0, 2, 0, 2, 1, 1, 2, 0,
    0, 1, 0, 0, 0, 2, 1, 0, 2, 0,  1, 0, 0, 0, 1, 0, 2, 0, 0, 0,
    0, 1, 0, 1, 2, 1, 0, 0, 0, 2,  1, 1, 2, 0, 2, 0, 1, 0, 0, 0,
    0, 1, 0, 0, 0, 2, 2, 0, 1, 0,  2, 0, 0, 2, 0, 2, 2, 0, 2, 0,
    2, 1, 1, 2, 0, 0, 1, 0, 3, 0,  2, 1, 0, 2, 0, 1, 0, 0, 0, 1,
    0,
};
// clang-format on

}  // namespace spawntest
