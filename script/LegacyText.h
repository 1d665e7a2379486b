// Lengths of the game's texts as the original Shift_JIS encoding counted them:
// layouts computed from a text's byte length stay where they were designed.
#pragma once

#include <string_view>

namespace legacytext {

// Bytes of `utf8` in the original encoding: one per ASCII character, two per
// other character. A stray continuation byte counts for nothing.
int ByteLength(std::string_view utf8);

}  // namespace legacytext
