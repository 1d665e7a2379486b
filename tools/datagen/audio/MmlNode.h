#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audiogen {

class SourceText;

enum class MmlOp : uint8_t {
    Note,
    Rest,
    Chord,
    Octave,
    OctaveUp,
    OctaveDown,
    DefaultLength,
    Velocity,
    Gate,
    Transpose,
    Program,
    Control,
    Loop,
    BarLine,
};

// One piece of a written length: ticks 0 stands for the default length at that point.
struct MmlLengthPart {
    int64_t ticks = 0;
    int dots = 0;
};

// A parsed command. Notes keep their pitch relative to the octave they are played in.
struct MmlNode {
    MmlOp op = MmlOp::Rest;
    int value = 0;
    int value2 = 0;
    std::vector<MmlLengthPart> length;
    // Note and chord: semitones above C of the current octave (chords may reach other octaves);
    // with `absolute` the MIDI key itself.
    std::vector<int> pitches;
    bool absolute = false;
    // Loop: the body, its count and the index of its ':' (or -1).
    std::vector<MmlNode> body;
    int breakAt = -1;
    // Where it was written, for the sequencer's errors.
    const SourceText* source = nullptr;
    size_t offset = 0;
};

}  // namespace audiogen
