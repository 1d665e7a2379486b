/*
 * Keeps the recipes of the sound effects as data and turns any one of them into mono samples.
 * Render gives each layer of a recipe its own SfxVoice, and the voices add themselves one after
 * another into a shared buffer that grows to fit the longest. If the recipe asks for an echo, it
 * is then laid over the finished mix, with extra room at the end for the repeats. The result
 * depends only on the recipe and the sample rate, since the noise seeds come from the file name
 * and the layer's position.
 */
#include "SoundEffects.h"

#include <cstdint>
#include <string_view>

#include "NameHash.h"
#include "SfxVoice.h"

namespace audiogen {

namespace {

using W = SfxWave;
using F = SfxFilter;

// An amplitude ratio of 0.001 is 60 dB below the dry sound, the same depth an SfxLayer reaches at
// the end of its decay. Render stops making room for echoes at this level. It must stay above
// zero, as a smaller value lengthens the tail and zero would stretch it until the level
// underflows.
constexpr double kEchoSilence = 0.001;

// Each layer of each effect has its own noise, the same on every run.
uint32_t SeedOf(std::string_view name, size_t layer) {
    // The multiplier is odd, so under 32-bit wrap-around two different layer indices never give
    // the same offset within one effect. Layer 0 uses the name's hash as it is, and layer 2 adds
    // 5308871522, which wraps to 1013904226. Equal seeds would make two noise layers with the same
    // rate draw identical values, and they would add up to one louder noise instead of two
    // independent ones. Renaming a file or reordering its layers therefore changes how its noise
    // comes out.
    return NameHash(name) + static_cast<uint32_t>(layer) * 2654435761u;
}

// clang-format off
const std::vector<SfxRecipe> kEffects = {
    // Player fire, ten a second for minutes: a soft, dry tick with little low end.
    {"jikiShot.wav", -4.0f, 0.0f, 0.0f,
     {{.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.002f, .decay = 0.045f,
       .filter = F::BandPass, .cutoffStart = 3800, .cutoffEnd = 2400, .resonance = 1.4f,
       .gain = 0.6f},
      {.wave = W::Triangle, .startHz = 1500, .endHz = 850, .attack = 0.002f, .decay = 0.055f,
       .gain = 0.4f}}},
    // A shot striking an enemy: small metallic plink.
    {"GetDmg2.wav", -3.0f, 0.0f, 0.0f,
     {{.wave = W::Square, .startHz = 760, .endHz = 380, .attack = 0.001f, .decay = 0.06f,
       .filter = F::LowPass, .cutoffStart = 3200, .cutoffEnd = 1200, .gain = 0.5f},
      {.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.001f, .decay = 0.025f,
       .filter = F::HighPass, .cutoffStart = 3000, .cutoffEnd = 3000, .gain = 0.35f}}},
    // Power level up: a quick rising major arpeggio with a sparkle on top.
    {"PowUp.wav", -1.0f, 0.09f, 0.3f,
     {{.wave = W::Square, .startHz = 660, .endHz = 680, .attack = 0.002f, .hold = 0.2f,
       .decay = 0.12f, .filter = F::LowPass, .cutoffStart = 4500, .cutoffEnd = 3000, .gain = 0.35f,
       .steps = {0, 4, 7, 12}, .stepCount = 4, .stepSeconds = 0.05f},
      {.wave = W::Sine, .startHz = 1320, .endHz = 1360, .fmRatio = 2.0f, .fmIndex = 1.5f,
       .attack = 0.002f, .hold = 0.2f, .decay = 0.12f, .gain = 0.3f, .steps = {0, 4, 7, 12},
       .stepCount = 4, .stepSeconds = 0.05f}}},
    // An item taken, often many at once: a bright two-step blip.
    {"ScoreItem.wav", -3.0f, 0.0f, 0.0f,
     {{.wave = W::Sine, .startHz = 1760, .endHz = 1760, .fmRatio = 3.0f, .fmIndex = 0.8f,
       .fmIndexEnd = 0.2f, .attack = 0.001f, .hold = 0.03f, .decay = 0.06f, .gain = 0.7f,
       .steps = {0, 5}, .stepCount = 2, .stepSeconds = 0.035f}}},
    // Common enemy fire: a soft falling "pew" that sits under the music.
    {"EnemyShot.wav", -3.0f, 0.0f, 0.0f,
     {{.wave = W::Triangle, .startHz = 1100, .endHz = 380, .attack = 0.002f, .decay = 0.09f,
       .gain = 0.7f},
      {.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.001f, .decay = 0.02f,
       .filter = F::BandPass, .cutoffStart = 2000, .cutoffEnd = 2000, .gain = 0.2f}}},
    // Second enemy fire: breathier, a puff of air with a low tone.
    {"EnemyShot2.wav", -3.0f, 0.0f, 0.0f,
     {{.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.003f, .decay = 0.1f,
       .filter = F::BandPass, .cutoffStart = 5000, .cutoffEnd = 1500, .resonance = 1.0f,
       .gain = 0.8f},
      {.wave = W::Sine, .startHz = 700, .endHz = 300, .attack = 0.002f, .decay = 0.07f,
       .gain = 0.4f}}},
    // Third enemy fire: a dull wooden "tuk".
    {"EnemyShot3.wav", -3.0f, 0.0f, 0.0f,
     {{.wave = W::Square, .startHz = 420, .endHz = 200, .attack = 0.001f, .decay = 0.08f,
       .filter = F::LowPass, .cutoffStart = 2500, .cutoffEnd = 700, .gain = 0.6f}}},
    // Laser: a charging buzz that opens into a beam.
    {"laser.wav", 0.0f, 0.0f, 0.0f,
     {{.wave = W::Saw, .startHz = 180, .endHz = 900, .attack = 0.05f, .hold = 0.35f, .decay = 0.3f,
       .filter = F::LowPass, .cutoffStart = 600, .cutoffEnd = 5000, .resonance = 2.0f, .gain = 0.4f,
       .vibratoHz = 12, .vibratoCents = 40},
      {.wave = W::Sine, .startHz = 90, .endHz = 110, .fmRatio = 1.5f, .fmIndex = 2.0f,
       .fmIndexEnd = 1.0f, .attack = 0.02f, .hold = 0.4f, .decay = 0.3f, .gain = 0.45f},
      {.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.2f, .hold = 0.2f, .decay = 0.3f,
       .filter = F::HighPass, .cutoffStart = 6000, .cutoffEnd = 6000, .gain = 0.15f}}},
    // Splashes, webs and time tricks: a magical whoosh with bell sparkles.
    {"ExpEff2.wav", 0.0f, 0.0f, 0.0f,
     {{.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.05f, .hold = 0.1f, .decay = 0.35f,
       .filter = F::BandPass, .cutoffStart = 800, .cutoffEnd = 6000, .resonance = 2.0f,
       .gain = 0.7f},
      {.wave = W::Sine, .startHz = 2093, .endHz = 2093, .fmRatio = 3.5f, .fmIndex = 3.0f,
       .attack = 0.002f, .decay = 0.5f, .gain = 0.3f},
      {.wave = W::Sine, .startHz = 3136, .endHz = 3136, .fmRatio = 2.76f, .fmIndex = 2.0f,
       .delay = 0.05f, .attack = 0.002f, .decay = 0.4f, .gain = 0.2f}}},
    // Escorts summoned, a boss gathering power: a deep wavering pulse.
    {"EnemyShot8_2.wav", 0.0f, 0.0f, 0.0f,
     {{.wave = W::Saw, .startHz = 110, .endHz = 70, .attack = 0.02f, .hold = 0.3f, .decay = 0.35f,
       .filter = F::LowPass, .cutoffStart = 1400, .cutoffEnd = 300, .resonance = 3.0f, .gain = 0.6f,
       .vibratoHz = 8, .vibratoCents = 80},
      {.wave = W::Square, .startHz = 55, .endHz = 50, .attack = 0.02f, .hold = 0.3f, .decay = 0.35f,
       .filter = F::LowPass, .cutoffStart = 400, .cutoffEnd = 300, .gain = 0.5f}}},
    // A boss's ring burst: a thump and a spray.
    {"EnemyShot5.wav", -2.0f, 0.0f, 0.0f,
     {{.wave = W::Sine, .startHz = 320, .endHz = 90, .attack = 0.001f, .decay = 0.18f,
       .gain = 0.8f},
      {.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.001f, .decay = 0.15f,
       .filter = F::LowPass, .cutoffStart = 4000, .cutoffEnd = 800, .gain = 0.6f},
      {.wave = W::Triangle, .startHz = 900, .endHz = 500, .attack = 0.001f, .decay = 0.12f,
       .gain = 0.3f}}},
    // Bomb: a rising roar over a deep boom.
    {"Bomb.wav", 1.0f, 0.0f, 0.0f,
     {{.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.25f, .hold = 0.5f, .decay = 1.0f,
       .filter = F::LowPass, .cutoffStart = 200, .cutoffEnd = 9000, .resonance = 3.0f,
       .gain = 0.8f},
      {.wave = W::Sine, .startHz = 80, .endHz = 35, .attack = 0.01f, .hold = 0.4f, .decay = 1.2f,
       .gain = 0.8f},
      {.wave = W::Saw, .startHz = 60, .endHz = 240, .attack = 0.3f, .hold = 0.3f, .decay = 0.8f,
       .filter = F::LowPass, .cutoffStart = 800, .cutoffEnd = 3000, .gain = 0.3f, .vibratoHz = 6,
       .vibratoCents = 30}}},
    // The spread bomb: a blade's swish and a ringing "shing".
    {"sword1.wav", 0.0f, 0.0f, 0.0f,
     {{.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.01f, .hold = 0.05f, .decay = 0.2f,
       .filter = F::BandPass, .cutoffStart = 1500, .cutoffEnd = 7000, .resonance = 1.5f,
       .gain = 0.8f},
      {.wave = W::Sine, .startHz = 1800, .endHz = 1800, .fmRatio = 3.01f, .fmIndex = 4.0f,
       .fmIndexEnd = 0.5f, .delay = 0.05f, .attack = 0.002f, .decay = 0.6f, .gain = 0.4f},
      {.wave = W::Sine, .startHz = 2700, .endHz = 2700, .fmRatio = 1.41f, .fmIndex = 2.0f,
       .fmIndexEnd = 0.5f, .delay = 0.05f, .attack = 0.002f, .decay = 0.5f, .gain = 0.25f}}},
    // A heavy drum-like "don".
    {"don50.wav", 0.0f, 0.0f, 0.0f,
     {{.wave = W::Sine, .startHz = 140, .endHz = 45, .attack = 0.001f, .decay = 0.5f, .gain = 1.0f},
      {.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.001f, .decay = 0.2f,
       .filter = F::LowPass, .cutoffStart = 1500, .cutoffEnd = 200, .gain = 0.5f},
      {.wave = W::Triangle, .startHz = 70, .endHz = 60, .attack = 0.002f, .decay = 0.6f,
       .gain = 0.3f}}},
    // An enemy destroyed: a short crunchy pop.
    {"GetDmg.wav", -1.0f, 0.0f, 0.0f,
     {{.wave = W::Noise, .startHz = 12000, .endHz = 1500, .attack = 0.001f, .decay = 0.3f,
       .filter = F::LowPass, .cutoffStart = 6000, .cutoffEnd = 500, .gain = 0.9f},
      {.wave = W::Sine, .startHz = 200, .endHz = 60, .attack = 0.001f, .decay = 0.15f,
       .gain = 0.6f}}},
    // A boss destroyed: a long explosion with aftershocks and a falling rumble.
    {"bossDown.wav", 1.0f, 0.0f, 0.0f,
     {{.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.005f, .hold = 0.3f, .decay = 2.6f,
       .filter = F::LowPass, .cutoffStart = 3000, .cutoffEnd = 150, .resonance = 1.0f,
       .gain = 0.9f},
      {.wave = W::Noise, .startHz = 6000, .endHz = 800, .attack = 0.002f, .decay = 0.8f,
       .filter = F::LowPass, .cutoffStart = 8000, .cutoffEnd = 500, .gain = 0.6f},
      {.wave = W::Noise, .startHz = 8000, .endHz = 1000, .delay = 0.35f, .attack = 0.002f,
       .decay = 0.6f, .filter = F::LowPass, .cutoffStart = 6000, .cutoffEnd = 400, .gain = 0.5f},
      {.wave = W::Noise, .startHz = 7000, .endHz = 900, .delay = 0.75f, .attack = 0.002f,
       .decay = 0.7f, .filter = F::LowPass, .cutoffStart = 5000, .cutoffEnd = 300, .gain = 0.45f},
      {.wave = W::Noise, .startHz = 6000, .endHz = 700, .delay = 1.2f, .attack = 0.002f,
       .decay = 0.9f, .filter = F::LowPass, .cutoffStart = 4000, .cutoffEnd = 250, .gain = 0.4f},
      {.wave = W::Sine, .startHz = 70, .endHz = 32, .attack = 0.005f, .hold = 0.5f, .decay = 2.5f,
       .gain = 0.45f},
      {.wave = W::Saw, .startHz = 40, .endHz = 25, .attack = 0.005f, .hold = 0.5f, .decay = 2.0f,
       .filter = F::LowPass, .cutoffStart = 220, .cutoffEnd = 150, .gain = 0.4f}}},
    // Menu and pause choice: an upward fifth, bell-like.
    {"decide.wav", -2.0f, 0.0f, 0.0f,
     {{.wave = W::Sine, .startHz = 1046, .endHz = 1046, .fmRatio = 2.0f, .fmIndex = 1.2f,
       .fmIndexEnd = 0.3f, .attack = 0.002f, .hold = 0.08f, .decay = 0.2f, .gain = 0.7f,
       .steps = {0, 7}, .stepCount = 2, .stepSeconds = 0.06f},
      {.wave = W::Triangle, .startHz = 2093, .endHz = 2093, .attack = 0.002f, .hold = 0.06f,
       .decay = 0.25f, .gain = 0.2f, .steps = {0, 7}, .stepCount = 2, .stepSeconds = 0.06f}}},
    // Back out of a menu: a softer falling fourth.
    {"cancel.wav", -2.0f, 0.0f, 0.0f,
     {{.wave = W::Triangle, .startHz = 784, .endHz = 784, .attack = 0.002f, .hold = 0.06f,
       .decay = 0.15f, .filter = F::LowPass, .cutoffStart = 2500, .cutoffEnd = 1500, .gain = 0.8f,
       .steps = {0, -5}, .stepCount = 2, .stepSeconds = 0.06f}}},
    // Cursor moved: a tiny tick.
    {"cursor.wav", -3.0f, 0.0f, 0.0f,
     {{.wave = W::Sine, .startHz = 1568, .endHz = 1568, .fmRatio = 2.0f, .fmIndex = 0.8f,
       .attack = 0.001f, .decay = 0.045f, .gain = 0.8f},
      {.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.001f, .decay = 0.01f,
       .filter = F::HighPass, .cutoffStart = 5000, .cutoffEnd = 5000, .gain = 0.1f}}},
    // Graze: a bright, short scrape of air.
    {"graze.wav", -3.0f, 0.0f, 0.0f,
     {{.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.001f, .decay = 0.06f,
       .filter = F::HighPass, .cutoffStart = 5000, .cutoffEnd = 5000, .resonance = 0.9f,
       .gain = 0.8f},
      {.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.001f, .decay = 0.04f,
       .filter = F::BandPass, .cutoffStart = 9000, .cutoffEnd = 7000, .resonance = 3.0f,
       .gain = 0.4f},
      {.wave = W::Saw, .startHz = 3000, .endHz = 2200, .attack = 0.001f, .decay = 0.03f,
       .filter = F::HighPass, .cutoffStart = 2000, .cutoffEnd = 2000, .gain = 0.15f}}},
    // Extra life: a happy arpeggio up two octaves, with an echo.
    {"1up8.wav", 0.0f, 0.12f, 0.35f,
     {{.wave = W::Square, .startHz = 523, .endHz = 523, .attack = 0.002f, .hold = 0.42f,
       .decay = 0.3f, .filter = F::LowPass, .cutoffStart = 5000, .cutoffEnd = 3000, .gain = 0.4f,
       .steps = {0, 4, 7, 12, 16, 19, 24}, .stepCount = 7, .stepSeconds = 0.06f},
      {.wave = W::Sine, .startHz = 1046, .endHz = 1046, .fmRatio = 2.0f, .fmIndex = 1.0f,
       .attack = 0.002f, .hold = 0.42f, .decay = 0.3f, .gain = 0.3f,
       .steps = {0, 4, 7, 12, 16, 19, 24}, .stepCount = 7, .stepSeconds = 0.06f}}},
    // The player is hit: a sharp falling cry that cannot be missed.
    {"nc899.wav", 1.0f, 0.0f, 0.0f,
     {{.wave = W::Square, .startHz = 1800, .endHz = 90, .attack = 0.002f, .hold = 0.05f,
       .decay = 0.6f, .filter = F::LowPass, .cutoffStart = 6000, .cutoffEnd = 800, .gain = 0.4f,
       .vibratoHz = 25, .vibratoCents = 60},
      {.wave = W::Sine, .startHz = 900, .endHz = 60, .fmRatio = 1.5f, .fmIndex = 5.0f,
       .attack = 0.002f, .decay = 0.7f, .gain = 0.5f},
      {.wave = W::Noise, .startHz = 8000, .endHz = 800, .attack = 0.002f, .decay = 0.35f,
       .filter = F::LowPass, .cutoffStart = 7000, .cutoffEnd = 1000, .gain = 0.4f}}},
    // A spell card declared: a rising rush into a shimmering chord and a bell.
    {"nc3469.wav", 0.0f, 0.0f, 0.0f,
     {{.wave = W::Noise, .startHz = 0, .endHz = 0, .attack = 0.5f, .hold = 0.1f, .decay = 0.6f,
       .filter = F::BandPass, .cutoffStart = 400, .cutoffEnd = 5000, .resonance = 2.0f,
       .gain = 0.6f},
      {.wave = W::Saw, .startHz = 440, .endHz = 440, .attack = 0.4f, .hold = 0.2f, .decay = 0.8f,
       .filter = F::LowPass, .cutoffStart = 500, .cutoffEnd = 6000, .gain = 0.22f, .vibratoHz = 5,
       .vibratoCents = 15},
      {.wave = W::Saw, .startHz = 659, .endHz = 659, .attack = 0.4f, .hold = 0.2f, .decay = 0.8f,
       .filter = F::LowPass, .cutoffStart = 500, .cutoffEnd = 6000, .gain = 0.18f,
       .vibratoHz = 5.5f, .vibratoCents = 15},
      {.wave = W::Saw, .startHz = 880, .endHz = 880, .attack = 0.4f, .hold = 0.2f, .decay = 0.8f,
       .filter = F::LowPass, .cutoffStart = 500, .cutoffEnd = 6000, .gain = 0.15f,
       .vibratoHz = 4.5f, .vibratoCents = 15},
      {.wave = W::Sine, .startHz = 1760, .endHz = 1760, .fmRatio = 3.5f, .fmIndex = 3.0f,
       .delay = 0.55f, .attack = 0.002f, .decay = 0.8f, .gain = 0.35f}}},
};
// clang-format on

}  // namespace

// The reference stays valid for the whole run, but the table is built during static
// initialisation, so initialisers in other source files must not rely on it. The three numbers
// after each file name are trimDb, echoSeconds and echoFeedback, in that order. Layer fields must
// be named in the order SfxLayer declares them, and those left out keep its defaults. This matters
// for fmIndexEnd, whose default is 0: the sine in PowUp.wav names only fmIndex, so its index falls
// from 1.5 to 0 and the tone ends as a plain sine.
const std::vector<SfxRecipe>& SoundEffects::Table() {
    return kEffects;
}

// The dry length is that of the layer that ends last, counting its delay. In bossDown.wav the last
// aftershock starts at 1.2 s and ends near 2.1 s, but the low sine runs for 0.005 + 0.5 + 2.5 =
// 3.005 s and sets the length. A recipe with no layers and no echo gives an empty buffer.
// sampleRate must be positive, as the voices divide by it.
std::vector<float> SoundEffects::Render(const SfxRecipe& recipe, int sampleRate) {
    std::vector<float> out;
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        // A fresh voice for each layer starts with its own noise generator and a filter at rest,
        // so nothing rings over from the layer before. The voice only refers to the layer inside
        // the recipe, which is fine because it is gone at the end of each pass.
        SfxVoice voice(recipe.layers[i], sampleRate, SeedOf(recipe.file, i));
        // MixInto adds to what is already there and lengthens the buffer only when this layer
        // reaches further. A layer's delay becomes an offset into the buffer: 0.05 s at 44100 Hz
        // starts at sample 2205, and the samples before it are left as they were.
        voice.MixInto(out);
    }
    // The echo runs after all layers are mixed, so they share one set of repeats. An echoSeconds
    // of 0 skips the whole step and leaves the buffer at its dry length.
    if (recipe.echoSeconds > 0.0f) {
        // The spacing is cut to whole samples: 0.09 s at 44100 Hz is 3969. It has to come to at
        // least one sample, because with a spacing of 0 the loop below would add each sample to
        // itself and only change the volume.
        const size_t delay = static_cast<size_t>(recipe.echoSeconds * sampleRate);
        // Room for the echoes until they fall below hearing.
        size_t repeats = 1;
        // Counts the repeats until one is no louder than kEchoSilence. With a feedback of 0.3 the
        // levels 0.3, 0.09, 0.027, 0.0081 and 0.00243 are still above it, which makes five passes.
        // Starting from 1 brings the count to 6 and so leaves room for the first repeat below the
        // limit, at 0.000729. The feedback must be less than 1, or the level never sinks and the
        // loop does not end.
        for (double level = recipe.echoFeedback; level > kEchoSilence;
             level *= recipe.echoFeedback) {
            ++repeats;
        }
        // The tail has to be added before the echo pass, which stops at the end of the buffer and
        // would otherwise cut the repeats off with the dry sound. Six repeats of 3969 samples add
        // 23814 zeros, or 0.54 s at 44100 Hz.
        out.resize(out.size() + repeats * delay, 0.0f);
        // The first delay samples have nothing before them to repeat, and starting earlier would
        // make the unsigned index i - delay wrap round.
        for (size_t i = delay; i < out.size(); ++i) {
            // Going forwards in place is what makes the echo repeat: the sample read here already
            // holds its own echoes. With a feedback of 0.3 and a delay of 3969, a single 1.0 at
            // sample 0 leaves 0.3 at 3969, 0.09 at 7938 and so on. Going backwards, or reading
            // from a dry copy, would give one repeat only.
            out[i] += recipe.echoFeedback * out[i - delay];
        }
    }
    // Layers and echoes are summed without a limit, so samples may lie outside -1 to 1. The
    // recipe's trimDb has not been applied either.
    return out;
}

}  // namespace audiogen
