#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

// Encodes Ogg Vorbis files.
class VorbisWriter {
  public:
    // quality is libvorbis's VBR quality (-0.1..1). serial names the logical stream: a fixed
    // value keeps the file the same from run to run.
    static bool Write(const std::string& path, const std::vector<float>& interleaved, int channels,
                      int sampleRate, float quality, int32_t serial, const std::string& title);
};

}  // namespace audiogen
