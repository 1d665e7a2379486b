#pragma once

#include <string>

#include "AudioClip.h"

namespace audiogen {

// A review picture of a sound: waveform on top (clipped samples in red), log-frequency
// spectrogram below. With seam, it shows the last and first seconds joined as a loop plays
// them, with the join marked.
class AudioPicture {
  public:
    static bool Write(const AudioClip& clip, const std::string& path, bool seam);
};

}  // namespace audiogen
