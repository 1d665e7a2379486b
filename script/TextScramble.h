// The scrambling of the game's text files (stage scripts, dialogue scripts,
// the spell-card names): every byte but the line feed is shifted by one offset.
#pragma once

#include <string>

namespace textscramble {

// Only 0xC0, which never occurs in UTF-8 text, would shift onto a line feed.
constexpr unsigned char kOffset = 74;
constexpr char kLineFeed = '\n';

std::string Scramble(const std::string& plain);
std::string Unscramble(const std::string& scrambled);

}  // namespace textscramble
