#pragma once

#include <array>
#include <cstdint>

namespace audiogen {

enum class SfxWave : uint8_t { Sine, Triangle, Square, Saw, Noise };
enum class SfxFilter : uint8_t { None, LowPass, BandPass, HighPass };

// One voice of a sound effect: an oscillator (or noise) with a pitch glide, optional FM,
// a filter sweep and an attack-hold-decay envelope. Times in seconds, pitches in Hz.
struct SfxLayer {
    SfxWave wave = SfxWave::Sine;
    // Glides exponentially from start to end over the whole layer. For noise: how often a
    // fresh random value is taken (0 = every sample).
    float startHz = 440.0f;
    float endHz = 440.0f;
    // A sine modulator at ratio × pitch; its index glides from fmIndex to fmIndexEnd.
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;
    float fmIndexEnd = 0.0f;
    float delay = 0.0f;
    float attack = 0.002f;
    float hold = 0.0f;
    // Time to fall 60 dB after the hold.
    float decay = 0.1f;
    SfxFilter filter = SfxFilter::None;
    float cutoffStart = 1000.0f;
    float cutoffEnd = 1000.0f;
    float resonance = 0.707f;
    float gain = 1.0f;
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    // An arpeggio: the pitch steps through these semitone offsets, stepSeconds each.
    std::array<int8_t, 8> steps{};
    int stepCount = 0;
    float stepSeconds = 0.0f;

    float Length() const { return delay + attack + hold + decay; }
};

}  // namespace audiogen
