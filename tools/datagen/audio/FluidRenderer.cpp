#include "FluidRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace audiogen {

namespace {

constexpr double kTailSeconds = 4.0;
constexpr double kSynthGain = 0.4;
// Enough for dense arrangements; the quietest releasing voices give way first, and rendering
// stays several times faster than with hundreds of voices.
constexpr int kPolyphony = 64;
constexpr int kBlockFrames = 512;

void QuietLog(int, const char*, void*) {}

int64_t ToFrame(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * FluidRenderer::kSampleRate));
}

struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};

void Send(fluid_synth_t* synth, const MidiEvent& event) {
    switch (event.kind) {
        case MidiEventKind::NoteOff:
            fluid_synth_noteoff(synth, event.channel, event.data1);
            break;
        case MidiEventKind::Program:
            fluid_synth_program_change(synth, event.channel, event.data1);
            break;
        case MidiEventKind::Control:
            fluid_synth_cc(synth, event.channel, event.data1, event.data2);
            break;
        case MidiEventKind::NoteOn:
            fluid_synth_noteon(synth, event.channel, event.data1, event.data2);
            break;
    }
}

// Renders frames [from, to) into the interleaved buffer.
void Write(fluid_synth_t* synth, std::vector<float>& stereo, int64_t from, int64_t to) {
    float left[kBlockFrames];
    float right[kBlockFrames];
    while (from < to) {
        int count = static_cast<int>(std::min<int64_t>(kBlockFrames, to - from));
        fluid_synth_write_float(synth, count, left, 0, 1, right, 0, 1);
        for (int i = 0; i < count; ++i) {
            stereo[2 * (from + i)] = left[i];
            stereo[2 * (from + i) + 1] = right[i];
        }
        from += count;
    }
}

}  // namespace

bool FluidRenderer::RenderLoop(const Score& score, const std::string& soundFont,
                               std::vector<float>& stereo, std::string& error) {
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        // Warnings about soundfont details would flood the build log; errors still show.
        fluid_set_log_function(FLUID_WARN, QuietLog, nullptr);
        fluid_set_log_function(FLUID_INFO, QuietLog, nullptr);
        fluid_set_log_function(FLUID_DBG, QuietLog, nullptr);
        // The first synth fills FluidSynth's shared tables (default modulators among them), and
        // a synth made on another thread meanwhile may see them half-filled. Making one here,
        // while every other caller waits, settles them before any track is rendered.
        std::unique_ptr<fluid_settings_t, SettingsDeleter> first(new_fluid_settings());
        delete_fluid_synth(new_fluid_synth(first.get()));
    });
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", kSynthGain);
    fluid_settings_setint(settings.get(), "synth.polyphony", kPolyphony);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    // No track sends to the chorus; switching it off saves its processing on every block.
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load soundfont " + soundFont;
        return false;
    }
    const int64_t loopFrames = ToFrame(score.LengthSeconds());
    const int64_t totalFrames = loopFrames + ToFrame(kTailSeconds);
    std::vector<float> rendered(2 * totalFrames, 0.0f);
    int64_t frame = 0;
    for (const MidiEvent& event : score.events) {
        int64_t at = std::min(ToFrame(score.SecondsAt(event.tick)), loopFrames);
        Write(synth.get(), rendered, frame, at);
        frame = at;
        Send(synth.get(), event);
    }
    Write(synth.get(), rendered, frame, totalFrames);
    stereo.assign(rendered.begin(), rendered.begin() + 2 * loopFrames);
    const int64_t tailFrames = std::min(totalFrames - loopFrames, loopFrames);
    for (int64_t i = 0; i < 2 * tailFrames; ++i) {
        stereo[i] += rendered[2 * loopFrames + i];
    }
    return true;
}

}  // namespace audiogen
