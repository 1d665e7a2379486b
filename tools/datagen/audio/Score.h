#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

// Ticks per quarter note of every score.
constexpr int kTicksPerQuarter = 480;
constexpr int kTicksPerWhole = 4 * kTicksPerQuarter;

// Same-tick order matters: a note ends before the next one on its key starts, and a program or
// controller is in place before the note it is meant for.
enum class MidiEventKind : uint8_t { NoteOff, Program, Control, NoteOn };

struct MidiEvent {
    int64_t tick = 0;
    MidiEventKind kind = MidiEventKind::NoteOn;
    uint8_t channel = 0;
    uint8_t data1 = 0;
    uint8_t data2 = 0;
};

// A whole piece: every channel's events, sorted by tick and kind, over a loop of lengthTicks.
struct Score {
    std::string title;
    double tempo = 120.0;
    int64_t lengthTicks = 0;
    std::vector<MidiEvent> events;

    double SecondsAt(int64_t tick) const { return tick * 60.0 / (tempo * kTicksPerQuarter); }
    double LengthSeconds() const { return SecondsAt(lengthTicks); }
};

}  // namespace audiogen
