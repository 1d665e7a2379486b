/*
 * Synthesises one layer sample by sample. For each sample the pitch drives either the oscillator
 * or the noise source, and the result passes through the filter, the envelope and the gain before
 * it is added to the buffer. Noise and filter state live in the object and carry on from sample to
 * sample, so a voice is meant for a single MixInto call.
 */
#include "SfxVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiogen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSixtyDb = 0.001;
constexpr double kEndFadeSeconds = 0.004;
// Keeps the cutoff below half the sample rate, where the tangent in Filter has its pole.
constexpr double kMaxCutoffShare = 0.45;

// Equal steps of progress give equal pitch ratios: 1100 to 380 Hz passes about 647 Hz halfway. A
// zero end has no ratio, so the start value is held.
double Glide(double from, double to, double progress) {
    if (from <= 0.0 || to <= 0.0) {
        return from;
    }
    return from * std::pow(to / from, progress);
}

// Softens the jump of a square or saw edge (band-limited step), so high pitches do not alias.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

// A zero seed becomes 1 because xorshift can never leave zero. The layer is kept by reference and
// must outlive the voice.
SfxVoice::SfxVoice(const SfxLayer& layer, int sampleRate, uint32_t seed)
    : layer_(layer), rate_(sampleRate), noiseState_(seed == 0 ? 1u : seed) {}

void SfxVoice::MixInto(std::vector<float>& out) {
    const size_t first = static_cast<size_t>(layer_.delay * rate_);
    const double sounding = layer_.attack + layer_.hold + layer_.decay;
    const size_t count = static_cast<size_t>(sounding * rate_);
    out.resize(std::max(out.size(), first + count), 0.0f);
    double phase = 0.0;
    double modPhase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double progress = t / sounding;
        const double hz = Pitch(t, progress);
        float x = 0.0f;
        if (layer_.wave == SfxWave::Noise) {
            x = Noise(hz);
        } else {
            double index = layer_.fmIndex + (layer_.fmIndexEnd - layer_.fmIndex) * progress;
            double modulation = index * std::sin(kTwoPi * modPhase);
            // The modulation is in radians and the phase in cycles, hence the division.
            x = Oscillator(phase + modulation / kTwoPi, hz / rate_);
            phase += hz / rate_;
            phase -= std::floor(phase);
            modPhase += hz * layer_.fmRatio / rate_;
            modPhase -= std::floor(modPhase);
        }
        x = Filter(x, Glide(layer_.cutoffStart, layer_.cutoffEnd, progress));
        out[first + i] += static_cast<float>(x * Envelope(t) * layer_.gain);
    }
}

float SfxVoice::Oscillator(double phase, double phaseStep) {
    phase -= std::floor(phase);
    switch (layer_.wave) {
        case SfxWave::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case SfxWave::Square: {
            double square = phase < 0.5 ? 1.0 : -1.0;
            square += PolyBlep(phase, phaseStep);
            double shifted = phase + 0.5;
            // The falling edge lies half a cycle after the rising one, so its correction is
            // shifted and subtracted.
            square -= PolyBlep(shifted - std::floor(shifted), phaseStep);
            return static_cast<float>(square);
        }
        case SfxWave::Saw:
            return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, phaseStep));
        case SfxWave::Sine:
        case SfxWave::Noise:
            break;
    }
    return static_cast<float>(std::sin(kTwoPi * phase));
}

float SfxVoice::Noise(double rateHz) {
    // The clock counts in held values: 12000 Hz at a rate of 48000 adds 0.25, so a new value comes
    // every fourth sample. It starts at 1, so the first sample already draws one.
    noiseClock_ += rateHz <= 0.0 ? 1.0 : rateHz / rate_;
    if (noiseClock_ >= 1.0) {
        noiseClock_ -= std::floor(noiseClock_);
        // xorshift32: the same seed gives the same effect on every run.
        noiseState_ ^= noiseState_ << 13;
        noiseState_ ^= noiseState_ >> 17;
        noiseState_ ^= noiseState_ << 5;
        heldNoise_ = static_cast<float>(noiseState_ / 2147483648.0 - 1.0);
    }
    return heldNoise_;
}

float SfxVoice::Filter(float x, double cutoffHz) {
    if (layer_.filter == SfxFilter::None) {
        return x;
    }
    // Zero-delay state-variable filter: stays stable while the cutoff sweeps.
    const double g =
        std::tan(std::numbers::pi * std::min(cutoffHz, kMaxCutoffShare * rate_) / rate_);
    const double k = 1.0 / layer_.resonance;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - low_;
    const double v1 = a1 * band_ + a2 * v3;
    const double v2 = low_ + a2 * band_ + a3 * v3;
    // Both integrator states move on here, so Filter must run exactly once per sample, in order.
    band_ = 2.0 * v1 - band_;
    low_ = 2.0 * v2 - low_;
    switch (layer_.filter) {
        case SfxFilter::LowPass:
            return static_cast<float>(v2);
        case SfxFilter::BandPass:
            return static_cast<float>(v1 * k);
        case SfxFilter::HighPass:
            return static_cast<float>(x - k * v1 - v2);
        case SfxFilter::None:
            break;
    }
    return x;
}

double SfxVoice::Envelope(double t) const {
    const double sounding = layer_.attack + layer_.hold + layer_.decay;
    double level = 1.0;
    if (t < layer_.attack) {
        level = t / layer_.attack;
    } else if (t > layer_.attack + layer_.hold) {
        // Halfway through the decay this gives 0.001 to the power 0.5, about 0.032, which is 30 dB
        // down.
        level = std::pow(kSixtyDb, (t - layer_.attack - layer_.hold) / layer_.decay);
    }
    // The last few milliseconds fade to zero so the cut never clicks.
    return level * std::clamp((sounding - t) / kEndFadeSeconds, 0.0, 1.0);
}

double SfxVoice::Pitch(double t, double progress) const {
    double hz = Glide(layer_.startHz, layer_.endHz, progress);
    if (layer_.stepCount > 0 && layer_.stepSeconds > 0.0f) {
        // The last step is held once the list runs out: four steps of 0.05 s stay on the fourth
        // from 0.15 s on. stepCount must not exceed the eight slots of steps.
        int step = std::min(static_cast<int>(t / layer_.stepSeconds), layer_.stepCount - 1);
        hz *= std::pow(2.0, layer_.steps[step] / 12.0);
    }
    if (layer_.vibratoCents != 0.0f) {
        hz *= std::pow(2.0, layer_.vibratoCents / 1200.0 * std::sin(kTwoPi * layer_.vibratoHz * t));
    }
    return hz;
}

}  // namespace audiogen
