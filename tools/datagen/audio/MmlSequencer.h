#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MmlNode.h"
#include "Score.h"

namespace audiogen {

// Plays the nodes of one track into timed MIDI events on its channel.
class MmlSequencer {
  public:
    explicit MmlSequencer(uint8_t channel) : channel_(channel) {}

    // Appends to events; false with Error() set on the first fault (a note out of range, a
    // length that cannot be written in ticks, a track far too long).
    bool Play(const std::vector<MmlNode>& nodes, std::vector<MidiEvent>& events);
    const std::string& Error() const { return error_; }
    // Where the track ended: its length.
    int64_t Tick() const { return tick_; }

  private:
    bool PlayNode(const MmlNode& node, std::vector<MidiEvent>& events);
    bool PlayLoop(const MmlNode& node, std::vector<MidiEvent>& events);
    bool Sound(const MmlNode& node, const std::vector<int>& keys, std::vector<MidiEvent>& events);
    bool LengthOf(const MmlNode& node, const std::vector<MmlLengthPart>& length, int64_t& ticks);
    bool PartTicks(const MmlNode& node, const MmlLengthPart& part, int64_t& ticks);
    void Add(std::vector<MidiEvent>& events, int64_t tick, MidiEventKind kind, int data1,
             int data2);
    bool Fail(const MmlNode& node, const std::string& message);

    uint8_t channel_;
    int octave_ = 4;
    int64_t defaultTicks_ = kTicksPerQuarter;
    int velocity_ = 100;
    int gate_ = 8;
    int transpose_ = 0;
    int64_t tick_ = 0;
    std::string error_;
};

}  // namespace audiogen
