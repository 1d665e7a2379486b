/*
 * Draws a clip as a PNG with a waveform strip above a log-frequency spectrogram. Write mixes the
 * frames to show down to mono, then fills an RGB buffer column by column: each column plots the
 * extremes of its slice of samples, then runs a windowed Fft centred on that slice and colours it
 * through Heat. The finished buffer is packed into 32-bit pixels for the PNG writer, whose result
 * is returned.
 */
#include "AudioPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/PngWriter.h"

namespace audiogen {

namespace {

constexpr int kWidth = 1200;
constexpr int kWaveHeight = 160;
constexpr int kSpectrumHeight = 256;
constexpr int kHeight = kWaveHeight + kSpectrumHeight;
constexpr int kFftSize = 2048;
constexpr double kLowHz = 40.0;
constexpr double kHighHz = 20000.0;
constexpr double kFloorDb = -100.0;
constexpr double kSeamSeconds = 2.0;
constexpr float kClipLevel = 0.999f;

using Rgb = std::array<uint8_t, 3>;

// Works in place and needs a power-of-two length; the result is not scaled. The first loop puts
// entries in bit-reversed order (of 8, 1 swaps with 4 and 3 with 6), and i < j keeps a pair from
// being swapped back. The second merges ever longer transforms.
void Fft(std::vector<std::complex<double>>& data) {
    const size_t n = data.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(data[i], data[j]);
        }
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi / length);
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1.0;
            for (size_t k = 0; k < length / 2; ++k) {
                std::complex<double> a = data[start + k];
                std::complex<double> b = data[start + k + length / 2] * w;
                data[start + k] = a + b;
                data[start + k + length / 2] = a - b;
                w *= turn;
            }
        }
    }
}

// Dark blue through purple and orange to pale yellow.
Rgb Heat(double level) {
    level = std::clamp(level, 0.0, 1.0);
    return {
        static_cast<uint8_t>(255 * std::min(1.0, 1.8 * level)),
        static_cast<uint8_t>(255 * std::clamp(2.0 * level - 0.8, 0.0, 1.0)),
        static_cast<uint8_t>(255 * std::clamp(0.3 + 1.2 * level - 2.0 * level * level, 0.0, 1.0))};
}

}  // namespace

bool AudioPicture::Write(const AudioClip& clip, const std::string& path, bool seam) {
    // Mono mix of the part shown.
    std::vector<float> mono;
    const size_t frames = clip.Frames();
    // Capped at half the clip so that the end and start parts don't overlap in a short sound.
    const size_t seamFrames =
        std::min(frames / 2, static_cast<size_t>(kSeamSeconds * clip.sampleRate));
    const size_t shown = seam ? 2 * seamFrames : frames;
    mono.reserve(shown);
    for (size_t i = 0; i < shown; ++i) {
        // With 441000 frames at 44100 Hz, i = 0 reads frame 352800 and i = 88200 wraps to frame 0,
        // at the middle of the picture.
        size_t frame = seam ? (frames - seamFrames + i) % frames : i;
        float sum = 0.0f;
        for (int c = 0; c < clip.channels; ++c) {
            sum += clip.samples[frame * clip.channels + c];
        }
        mono.push_back(sum / clip.channels);
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3, 0);
    // Does no bounds check, so callers must keep x and y inside the picture.
    auto plot = [&](int x, int y, Rgb colour) {
        size_t at = (static_cast<size_t>(y) * kWidth + x) * 3;
        rgb[at] = colour[0];
        rgb[at + 1] = colour[1];
        rgb[at + 2] = colour[2];
    };
    const double perColumn = static_cast<double>(shown) / kWidth;
    const int middle = kWaveHeight / 2;
    for (int x = 0; x < kWidth; ++x) {
        size_t first = static_cast<size_t>(x * perColumn);
        size_t last = std::max(first + 1, static_cast<size_t>((x + 1) * perColumn));
        float low = 0.0f;
        float high = 0.0f;
        bool clipped = false;
        for (size_t i = first; i < std::min(last, shown); ++i) {
            low = std::min(low, mono[i]);
            high = std::max(high, mono[i]);
            clipped = clipped || std::abs(mono[i]) >= kClipLevel;
        }
        // A sample of -1.0 maps to row 160; the clamp holds it at 159, out of the spectrogram.
        int top = std::clamp(static_cast<int>(middle - high * middle), 0, kWaveHeight - 1);
        int bottom = std::clamp(static_cast<int>(middle - low * middle), 0, kWaveHeight - 1);
        for (int y = top; y <= bottom; ++y) {
            plot(x, y, clipped ? Rgb{255, 40, 40} : Rgb{90, 200, 255});
        }
        plot(x, middle, {60, 60, 60});
        // Spectrum of a window centred on this column.
        std::vector<std::complex<double>> window(kFftSize);
        const size_t centre = (first + last) / 2;
        for (int i = 0; i < kFftSize; ++i) {
            size_t at = centre + i;
            // Comparing before subtracting keeps the unsigned index from wrapping. Positions
            // outside the shown part read as silence.
            double sample = at >= static_cast<size_t>(kFftSize / 2) && at - kFftSize / 2 < shown
                                ? mono[at - kFftSize / 2]
                                : 0.0;
            double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (kFftSize - 1));
            window[i] = sample * hann;
        }
        Fft(window);
        for (int y = 0; y < kSpectrumHeight; ++y) {
            double hz = kLowHz * std::pow(kHighHz / kLowHz, 1.0 - double(y) / kSpectrumHeight);
            // At 44100 Hz the top row, 20000 Hz, falls in bin 928. At low sample rates it would
            // pass half the rate, so the cap holds it at bin 1023.
            size_t bin = std::min<size_t>(kFftSize / 2 - 1,
                                          static_cast<size_t>(hz * kFftSize / clip.sampleRate));
            // A full-scale sine peaks near kFftSize / 4: half goes to the mirrored bin and the
            // Hann window halves it again. Dividing brings it to 0 dB.
            double magnitude = std::abs(window[bin]) / (kFftSize / 4);
            // The small offset keeps the logarithm finite on silence, at -240 dB, which Heat
            // clamps to its darkest colour.
            double db = 20.0 * std::log10(magnitude + 1e-12);
            plot(x, kWaveHeight + y, Heat((db - kFloorDb) / -kFloorDb));
        }
    }
    if (seam) {
        for (int y = 0; y < kHeight; y += 4) {
            plot(kWidth / 2, y, {255, 255, 255});
        }
    }
    std::vector<std::uint32_t> pixels(rgb.size() / 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) |
                    rgb[3 * i + 2];
    }
    return platform::WritePng(path.c_str(), kWidth, kHeight, pixels.data());
}

}  // namespace audiogen
