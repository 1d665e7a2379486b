/*
 * Walks the nodes of one track in order and writes MIDI events, keeping a position in ticks and
 * the current octave, default length, velocity, gate and transpose. Setting nodes change that
 * state for everything played later, including further loop passes; notes, chords and rests move
 * the position on. Lengths become ticks here because a part without its own divisor takes the
 * default in force when it is played. A fault records the node's source position, and false passes
 * up through nested loops.
 */
#include "MmlSequencer.h"

#include <algorithm>

#include "SourceText.h"

namespace audiogen {

namespace {

// A thousand bars of 4/4: far beyond any track, so only a mistake gets there.
constexpr int64_t kMaxTicks = 1000LL * kTicksPerWhole;
// Compared with the size of the list passed in, so events of earlier tracks count as well.
constexpr size_t kMaxEvents = 2'000'000;
constexpr int kGateSteps = 8;
constexpr int kSemitonesPerOctave = 12;
constexpr int kMidiMax = 127;

}  // namespace

bool MmlSequencer::Play(const std::vector<MmlNode>& nodes, std::vector<MidiEvent>& events) {
    for (const MmlNode& node : nodes) {
        if (!PlayNode(node, events)) {
            return false;
        }
    }
    return true;
}

bool MmlSequencer::PlayNode(const MmlNode& node, std::vector<MidiEvent>& events) {
    switch (node.op) {
        case MmlOp::Note:
        case MmlOp::Chord: {
            std::vector<int> keys;
            for (int pitch : node.pitches) {
                // Octave 4 starts at key (4 + 1) * 12 = 60, so pitch 4 with transpose -2 gives key
                // 62. Absolute keys skip both octave and transpose.
                keys.push_back(node.absolute
                                   ? pitch
                                   : (octave_ + 1) * kSemitonesPerOctave + pitch + transpose_);
            }
            return Sound(node, keys, events);
        }
        case MmlOp::Rest: {
            int64_t ticks = 0;
            if (!LengthOf(node, node.length, ticks)) {
                return false;
            }
            tick_ += ticks;
            return tick_ <= kMaxTicks || Fail(node, "track longer than 1000 bars");
        }
        case MmlOp::Octave:
            octave_ = node.value;
            return true;
        // Octave steps are not range-checked here; a note played too high or too low is caught by
        // its key in Sound.
        case MmlOp::OctaveUp:
            ++octave_;
            return true;
        case MmlOp::OctaveDown:
            --octave_;
            return true;
        case MmlOp::DefaultLength: {
            int64_t ticks = 0;
            // The dots are worked into the stored default. With a quarter of 480 ticks, "l4."
            // stores 720, and a later "c." adds its own dot to that and lasts 1080.
            if (!PartTicks(node, node.length.front(), ticks)) {
                return false;
            }
            defaultTicks_ = ticks;
            return true;
        }
        case MmlOp::Velocity:
            velocity_ = node.value;
            return true;
        case MmlOp::Gate:
            gate_ = node.value;
            return true;
        case MmlOp::Transpose:
            transpose_ = node.value;
            return true;
        case MmlOp::Program:
            // Program and control events take no time: they land on the current tick, ahead of the
            // next note.
            Add(events, tick_, MidiEventKind::Program, node.value, 0);
            return true;
        case MmlOp::Control:
            Add(events, tick_, MidiEventKind::Control, node.value, node.value2);
            return true;
        case MmlOp::Loop:
            return PlayLoop(node, events);
        case MmlOp::BarLine:
            // Every piece is in 4/4; a bar line off the beat means a miscounted length.
            return tick_ % kTicksPerWhole == 0 ||
                   Fail(node,
                        "bar line " + std::to_string(tick_ % kTicksPerWhole) + " ticks into a bar");
    }
    // Each MmlOp listed has a case that returns, so only a value outside the enum gets here.
    return Fail(node, "unhandled command");
}

bool MmlSequencer::PlayLoop(const MmlNode& node, std::vector<MidiEvent>& events) {
    for (int pass = 0; pass < node.value; ++pass) {
        bool last = pass == node.value - 1;
        // The last pass stops at the ':'. For [c d : e]3, breakAt is 2, so the passes play c d e,
        // c d e and c d. A breakAt of 0 is valid and makes the last pass empty, which is why -1
        // means no break.
        size_t count =
            last && node.breakAt >= 0 ? static_cast<size_t>(node.breakAt) : node.body.size();
        for (size_t i = 0; i < count; ++i) {
            // State is not reset between passes, so a '>' in the body raises the octave again each
            // time.
            if (!PlayNode(node.body[i], events)) {
                return false;
            }
        }
    }
    return true;
}

bool MmlSequencer::Sound(const MmlNode& node, const std::vector<int>& keys,
                         std::vector<MidiEvent>& events) {
    int64_t ticks = 0;
    if (!LengthOf(node, node.length, ticks)) {
        return false;
    }
    // The gate shortens the sound but not the step to the next note: 480 ticks at gate 7 sound for
    // 420. The minimum of 1 keeps the end of a note after its start.
    int64_t sounding = std::max<int64_t>(1, ticks * gate_ / kGateSteps);
    for (int key : keys) {
        // Checked before Add narrows the key to a byte, where a negative key would wrap round.
        if (key < 0 || key > kMidiMax) {
            return Fail(node, "note outside the MIDI range (key " + std::to_string(key) + ")");
        }
        // The keys of a chord share start and end; tick_ moves on once, after the loop.
        Add(events, tick_, MidiEventKind::NoteOn, key, velocity_);
        Add(events, tick_ + sounding, MidiEventKind::NoteOff, key, 0);
    }
    tick_ += ticks;
    if (tick_ > kMaxTicks) {
        return Fail(node, "track longer than 1000 bars");
    }
    if (events.size() > kMaxEvents) {
        return Fail(node, "too many notes");
    }
    return true;
}

bool MmlSequencer::LengthOf(const MmlNode& node, const std::vector<MmlLengthPart>& length,
                            int64_t& ticks) {
    ticks = 0;
    // Tied parts are resolved one by one and summed, so a quarter tied to an eighth is 480 + 240 =
    // 720 ticks. The node is passed along just to place an error.
    for (const MmlLengthPart& part : length) {
        int64_t partTicks = 0;
        if (!PartTicks(node, part, partTicks)) {
            return false;
        }
        ticks += partTicks;
    }
    return true;
}

bool MmlSequencer::PartTicks(const MmlNode& node, const MmlLengthPart& part, int64_t& ticks) {
    int64_t add = part.ticks == 0 ? defaultTicks_ : part.ticks;
    ticks = add;
    for (int dot = 0; dot < part.dots; ++dot) {
        // Each dot adds half of the previous addition: 480 with two dots is 480 + 240 + 120 = 840.
        // An odd value such as 15 cannot be halved in whole ticks and is refused rather than
        // rounded, which would let tracks drift apart.
        if (add % 2 != 0) {
            return Fail(node, "dotted length finer than a tick");
        }
        add /= 2;
        ticks += add;
    }
    return true;
}

void MmlSequencer::Add(std::vector<MidiEvent>& events, int64_t tick, MidiEventKind kind, int data1,
                       int data2) {
    events.push_back(
        MidiEvent{tick, kind, channel_, static_cast<uint8_t>(data1), static_cast<uint8_t>(data2)});
}

bool MmlSequencer::Fail(const MmlNode& node, const std::string& message) {
    error_ = (node.source ? node.source->Where(node.offset) : std::string("?")) + ": " + message;
    return false;
}

}  // namespace audiogen
