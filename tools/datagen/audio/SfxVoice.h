#pragma once

#include <cstdint>
#include <vector>

#include "SfxLayer.h"

namespace audiogen {

// Renders one sound-effect layer and mixes it into a mono buffer.
class SfxVoice {
  public:
    SfxVoice(const SfxLayer& layer, int sampleRate, uint32_t seed);

    // Adds the layer to out (grown if the layer reaches past its end).
    void MixInto(std::vector<float>& out);

  private:
    float Oscillator(double phase, double phaseStep);
    float Noise(double rateHz);
    float Filter(float x, double cutoffHz);
    double Envelope(double t) const;
    double Pitch(double t, double progress) const;

    const SfxLayer& layer_;
    int rate_;
    uint32_t noiseState_;
    float heldNoise_ = 0.0f;
    double noiseClock_ = 1.0;
    double low_ = 0.0;
    double band_ = 0.0;
};

}  // namespace audiogen
