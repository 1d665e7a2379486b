/*
 * Both directions run through one byte-wise shift that wraps at 256, so a text keeps its length
 * and its lines.
 */
#include "script/TextScramble.h"

namespace textscramble {
namespace {
std::string Shift(const std::string& text, unsigned char offset) {
    std::string shifted = text;
    for (char& c : shifted) {
        if (c != kLineFeed) {
            c = static_cast<char>(static_cast<unsigned char>(c) + offset);
        }
    }
    return shifted;
}
}  // namespace

std::string Scramble(const std::string& plain) {
    return Shift(plain, kOffset);
}

// Adding 182 undoes adding 74: 65 becomes 139, and 139 + 182 = 321 wraps back to 65.
std::string Unscramble(const std::string& scrambled) {
    return Shift(scrambled, static_cast<unsigned char>(256 - kOffset));
}

}  // namespace textscramble
