/*
 * Holds decoded sound and works out its length, where a frame is one sample for every channel:
 * 96000 stereo samples at 48000 Hz are 48000 frames, or one second.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace audiogen {

// Decoded sound: interleaved samples in -1..1.
struct AudioClip {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;

    // A fresh clip has no channels and no rate, so both lengths are 0 instead of a division by
    // zero.
    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

}  // namespace audiogen
