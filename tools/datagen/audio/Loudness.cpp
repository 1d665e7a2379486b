/*
 * Measures the loudness and peak of interleaved samples. Measure runs each channel through Shelf
 * and then HighPass and adds the squared output into quarter-window steps, from which it builds
 * overlapping blocks. ToLufs converts the loudest block and the gated mean to LUFS. Averages are
 * taken on energy, not on LUFS values.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiogen {

namespace {

constexpr int kBlockSteps = 4;
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr double kLoudnessOffset = -0.691;
constexpr double kSilence = -200.0;

// The two stages of the K-weighting curve, as biquads derived for any sample rate.
constexpr double kShelfHz = 1681.974450955533;
constexpr double kShelfGainDb = 3.999843853973347;
constexpr double kShelfQ = 0.7071752369554196;
constexpr double kHighPassHz = 38.13547087602444;
constexpr double kHighPassQ = 0.5003270373238773;

// z1 and z2 carry the filter's memory, so samples must arrive in order and each channel needs its
// own instance. z1 is updated first because it uses the previous z2.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;
    double Step(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// Gain is 1 at 0 Hz and rises to vh, about 1.58, at half the sample rate.
Biquad Shelf(int rate) {
    double k = std::tan(std::numbers::pi * kShelfHz / rate);
    double vh = std::pow(10.0, kShelfGainDb / 20.0);
    double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / kShelfQ + k * k;
    return Biquad{(vh + vb * k / kShelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0,
                  (vh - vb * k / kShelfQ + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                  (1.0 - k / kShelfQ + k * k) / a0};
}

Biquad HighPass(int rate) {
    double k = std::tan(std::numbers::pi * kHighPassHz / rate);
    double a0 = 1.0 + k / kHighPassQ + k * k;
    return Biquad{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kHighPassQ + k * k) / a0};
}

double ToLufs(double meanSquare) {
    return meanSquare > 0.0 ? kLoudnessOffset + 10.0 * std::log10(meanSquare) : kSilence;
}

}  // namespace

LoudnessFigures Loudness::Measure(const std::vector<float>& interleaved, int channels,
                                  int sampleRate, double windowSeconds) {
    LoudnessFigures figures;
    const size_t frames = interleaved.size() / channels;
    // At 44100 Hz and 0.4 s a step is 4410 frames. It divides below, so the window must span at
    // least kBlockSteps frames. A 10000-frame sound fills 3 steps and is padded to 4, giving one
    // block with the silence averaged in.
    const size_t step = static_cast<size_t>(sampleRate * windowSeconds / kBlockSteps);
    // Energy per quarter window, summed over the channels after K-weighting.
    std::vector<double> stepEnergy(std::max<size_t>(kBlockSteps, (frames + step - 1) / step), 0.0);
    for (int c = 0; c < channels; ++c) {
        Biquad shelf = Shelf(sampleRate);
        Biquad highPass = HighPass(sampleRate);
        for (size_t i = 0; i < frames; ++i) {
            double x = interleaved[i * channels + c];
            figures.peak = std::max(figures.peak, std::abs(x));
            double y = highPass.Step(shelf.Step(x));
            stepEnergy[i / step] += y * y;
        }
    }
    std::vector<double> blocks;
    for (size_t first = 0; first + kBlockSteps <= stepEnergy.size(); ++first) {
        double energy = 0.0;
        for (int s = 0; s < kBlockSteps; ++s) {
            energy += stepEnergy[first + s];
        }
        blocks.push_back(energy / (step * kBlockSteps));
    }
    double loudest = 0.0;
    double sum = 0.0;
    size_t counted = 0;
    for (double block : blocks) {
        loudest = std::max(loudest, block);
        if (ToLufs(block) > kAbsoluteGate) {
            sum += block;
            ++counted;
        }
    }
    figures.momentaryMax = ToLufs(loudest);
    if (counted == 0) {
        figures.integrated = kSilence;
        return figures;
    }
    // Equal numbers of blocks at -20 and -40 LUFS average about -23, so the gate sits near -33 and
    // only the -20 blocks count. The loudest block is never below the mean, so at least one
    // passes.
    const double relativeGate = ToLufs(sum / counted) + kRelativeGate;
    sum = 0.0;
    counted = 0;
    for (double block : blocks) {
        // The absolute gate is tested again because the relative one can lie lower: a mean of -65
        // puts it at -75.
        if (ToLufs(block) > kAbsoluteGate && ToLufs(block) > relativeGate) {
            sum += block;
            ++counted;
        }
    }
    figures.integrated = ToLufs(sum / counted);
    return figures;
}

}  // namespace audiogen
