/*
 * Turns a whole score text into one time-ordered list of MIDI events with title, tempo and length.
 * The document is read completely first; then each track gets its own command parser and
 * sequencer, so settings do not leak between tracks, while all events go into one shared list. The
 * first fault ends the work and may leave a partly filled score, so Ok() has to be checked before
 * the score is used.
 */
#include "MmlParser.h"

#include <algorithm>
#include <cstdio>

#include "MmlCommandParser.h"
#include "MmlSequencer.h"

namespace audiogen {

namespace {

std::string Bars(int64_t ticks) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g bars", static_cast<double>(ticks) / kTicksPerWhole);
    return text;
}

}  // namespace

MmlResult MmlParser::Parse(std::string_view text, const std::string& file,
                           const IncludeLoader& loader) {
    MmlResult result;
    MmlDocument document;
    if (!document.Read(text, file, loader)) {
        result.error = document.Error();
        return result;
    }
    result.score.title = document.Title();
    result.score.tempo = document.Tempo();
    std::string firstTrack;
    for (const auto& [name, body] : document.Tracks()) {
        MmlCommandParser parser(document.Macros());
        std::vector<MmlNode> nodes;
        if (!parser.Parse(body, nodes)) {
            result.error = parser.Error();
            return result;
        }
        // Track names start with 'A' to 'P', which gives channels 0 to 15; A and A2 both give 0.
        MmlSequencer sequencer(static_cast<uint8_t>(name[0] - 'A'));
        if (!sequencer.Play(nodes, result.score.events)) {
            result.error = sequencer.Error();
            return result;
        }
        // The first track sets the length, and the others must match it to the tick.
        if (firstTrack.empty()) {
            firstTrack = name;
            result.score.lengthTicks = sequencer.Tick();
        } else if (sequencer.Tick() != result.score.lengthTicks) {
            result.error = file + ": track " + name + " lasts " + Bars(sequencer.Tick()) +
                           " but track " + firstTrack + " " + Bars(result.score.lengthTicks);
            return result;
        }
    }
    // Tracks holding nothing but settings all end at tick 0 and so pass the comparison above.
    if (result.score.lengthTicks == 0) {
        result.error = file + ": the piece has no length";
        return result;
    }
    // Events arrive track by track, and a note's end is added before whatever starts during it. At
    // equal ticks the order of the MidiEventKind values decides, and the stable sort keeps the
    // written order for equal kinds.
    std::stable_sort(result.score.events.begin(), result.score.events.end(),
                     [](const MidiEvent& a, const MidiEvent& b) {
                         return a.tick != b.tick ? a.tick < b.tick : a.kind < b.kind;
                     });
    return result;
}

}  // namespace audiogen
