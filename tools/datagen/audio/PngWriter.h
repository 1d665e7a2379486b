#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

// Writes 8-bit RGB PNG files (for the review pictures).
class PngWriter {
  public:
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgb);
};

}  // namespace audiogen
