// Finds the default font: a sans-serif face that covers Japanese, through fontconfig.
#pragma once

#include <string>

namespace platform {

// Empty when fontconfig knows no such font.
std::string FindDefaultFontFile();

}  // namespace platform
