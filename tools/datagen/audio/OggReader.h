#pragma once

#include <string>

#include "AudioClip.h"

namespace audiogen {

// Decodes a whole Ogg Vorbis file.
class OggReader {
  public:
    static bool Read(const std::string& path, AudioClip& clip);
};

}  // namespace audiogen
