#pragma once

#include <string>
#include <vector>

#include "AudioClip.h"

namespace audiogen {

// 16-bit PCM RIFF WAVE files.
class WavFile {
  public:
    // Samples are rounded to 16 bits and clamped to full scale.
    static bool Write(const std::string& path, const std::vector<float>& interleaved, int channels,
                      int sampleRate);
    // Accepts 16-bit PCM only; false on any malformed header or short data.
    static bool Read(const std::string& path, AudioClip& clip);
};

}  // namespace audiogen
