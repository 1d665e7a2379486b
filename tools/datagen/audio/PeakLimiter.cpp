/*
 * Holds the peaks of interleaved audio to a ceiling by computing one gain per frame and applying
 * it in place. It first finds the gain each frame needs, then holds the smallest one coming up,
 * then averages. All channels of a frame share the gain, which keeps their balance.
 */
#include "PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace audiogen {

namespace {

constexpr double kLookAheadSeconds = 0.005;
constexpr double kReleaseSeconds = 0.15;

}  // namespace

void PeakLimiter::Apply(std::vector<float>& interleaved, int channels, int sampleRate,
                        double ceiling) {
    const size_t frames = interleaved.size() / channels;
    // At 48000 Hz this is 240 frames; the minimum of 1 avoids an empty window.
    const size_t window = std::max<size_t>(1, static_cast<size_t>(kLookAheadSeconds * sampleRate));
    std::vector<double> needed(frames, 1.0);
    for (size_t i = 0; i < frames; ++i) {
        double peak = 0.0;
        for (int c = 0; c < channels; ++c) {
            peak = std::max(peak, static_cast<double>(std::abs(interleaved[i * channels + c])));
        }
        if (peak > ceiling) {
            needed[i] = ceiling / peak;
        }
    }
    // Smallest gain needed within the coming window, then a slow return towards 1.
    std::vector<double> held(frames, 1.0);
    std::deque<size_t> minima;
    const double release = 1.0 / (kReleaseSeconds * sampleRate);
    double previous = 1.0;
    for (size_t i = 0, next = 0; i < frames; ++i) {
        for (; next < std::min(frames, i + window); ++next) {
            // An older entry that is no smaller can never be the minimum again, so needed rises
            // from front to back and the front is the window's minimum.
            while (!minima.empty() && needed[minima.back()] >= needed[next]) {
                minima.pop_back();
            }
            minima.push_back(next);
        }
        while (minima.front() < i) {
            minima.pop_front();
        }
        // The gain falls at once but rises by at most release per frame, so going from 0 to 1
        // would take 0.15 seconds.
        previous = std::min(needed[minima.front()], previous + release);
        held[i] = std::min(previous, 1.0);
    }
    // Averaging over the window makes the fall a ramp that still reaches each peak's gain in time.
    double sum = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        sum += held[i];
        if (i >= window) {
            sum -= held[i - window];
        }
        double gain = sum / static_cast<double>(std::min(i + 1, window));
        for (int c = 0; c < channels; ++c) {
            interleaved[i * channels + c] =
                static_cast<float>(interleaved[i * channels + c] * gain);
        }
    }
}

}  // namespace audiogen
