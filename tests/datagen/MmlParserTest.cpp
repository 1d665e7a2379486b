/*
 * Feeds short MML scores to MmlParser and checks what comes back: timed MIDI events, total length
 * and tempo, or the error text. Parse replaces the file system with a map from include names to
 * contents, and NotesOn cuts the event list down to note starts, so that a whole melody compares
 * as one vector. Tests of valid scores assert Ok() before they look at events, while tests of
 * faulty ones search the error for a fragment.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/datagen/audio/MmlParser.h"

namespace {

using audiogen::IncludeLoader;
using audiogen::kTicksPerQuarter;
using audiogen::MidiEvent;
using audiogen::MidiEventKind;
using audiogen::MmlParser;
using audiogen::MmlResult;

constexpr int64_t Q = kTicksPerQuarter;

// Every score is parsed under the name test.mml, which is the place the expected errors give
// before the line number.
MmlResult Parse(const std::string& text, const std::map<std::string, std::string>& includes = {}) {
    IncludeLoader loader = [includes](const std::string& name) -> std::optional<std::string> {
        auto found = includes.find(name);
        // A name that is not in the map yields nullopt, which the parser reports as "cannot read
        // included file"; an empty string would count as a file that was read.
        if (found == includes.end()) {
            return std::nullopt;
        }
        return found->second;
    };
    return MmlParser::Parse(text, "test.mml", loader);
}

// (tick, key) of every note start on one channel, in order.
std::vector<std::pair<int64_t, int>> NotesOn(const MmlResult& result, int channel) {
    std::vector<std::pair<int64_t, int>> notes;
    for (const MidiEvent& event : result.score.events) {
        if (event.kind == MidiEventKind::NoteOn && event.channel == channel) {
            notes.emplace_back(event.tick, event.data1);
        }
    }
    return notes;
}

TEST(MmlParser, ReadsNotesLengthsOctavesAndTies) {
    MmlResult result = Parse("#tempo 120\nA o4 l4 c d8 e8. f16 > c+ < b- r c4^8 n36,2");
    ASSERT_TRUE(result.Ok()) << result.error;
    // The ticks add up note by note: d8 starts at Q and lasts Q/2, e8. starts at 3Q/2 and lasts
    // 3Q/4, f16 lasts Q/4 and brings c+ to 5Q/2. The rest after b- gives no entry but still moves
    // c4^8 on to 11Q/2.
    std::vector<std::pair<int64_t, int>> expected = {
        {0, 60},         {Q, 62},         {Q * 3 / 2, 64},  {Q * 3 / 2 + Q * 3 / 4, 65},
        {Q * 5 / 2, 73}, {Q * 7 / 2, 70}, {Q * 11 / 2, 60}, {Q * 11 / 2 + Q * 3 / 2, 36}};
    EXPECT_EQ(NotesOn(result, 0), expected);
    // The tied c lasts 3Q/2 and n36,2 a half note, so the score ends at 9Q; the length is not
    // rounded up to a full bar.
    EXPECT_EQ(result.score.lengthTicks, Q * 11 / 2 + Q * 3 / 2 + 2 * Q);
    EXPECT_DOUBLE_EQ(result.score.tempo, 120.0);
}

TEST(MmlParser, GateShortensNotesAndSameTickEndsComeFirst) {
    // q counts in eighths of the note length: q4 ends the first quarter note at Q/2, and q8 holds
    // a note right up to the next one.
    MmlResult result = Parse("#tempo 120\nA q4 c4 q8 c4 c4");
    ASSERT_TRUE(result.Ok()) << result.error;
    const auto& events = result.score.events;
    // Three notes give three starts and three ends; the tempo adds no event of its own.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[1].kind, MidiEventKind::NoteOff);
    EXPECT_EQ(events[1].tick, Q / 2);
    // The second note's end and the third note's start share a tick: the end goes first.
    EXPECT_EQ(events[3].tick, 2 * Q);
    EXPECT_EQ(events[3].kind, MidiEventKind::NoteOff);
    EXPECT_EQ(events[4].tick, 2 * Q);
    EXPECT_EQ(events[4].kind, MidiEventKind::NoteOn);
}

TEST(MmlParser, LoopsWithBreakMacrosChordsAndTranspose) {
    // Line A comes to 16 quarters: eight from the loop, six from !twice and two from the chord.
    // The A2 line rests for four whole notes to match, since tracks of unequal length are
    // rejected.
    MmlResult result = Parse(
        "#tempo 100\n"
        "!up = c d\n"
        "!up += e\n"
        "!twice = [!up]2\n"
        "A l4 [c d : e]3 | k2 !twice 'c e g'2 |\n"
        "A2 r1 r1 r1 r1\n");
    ASSERT_TRUE(result.Ok()) << result.error;
    // The last pass of the loop stops at ':'; the transpose moves macros and chords alike.
    std::vector<int> keys;
    for (auto [tick, key] : NotesOn(result, 0)) {
        keys.push_back(key);
    }
    // The loop gives 3 + 3 + 2 notes, !twice gives six and the chord three. After k2 each key is
    // two higher, so the chord's 60, 64, 67 become 62, 66, 69.
    std::vector<int> expected = {60, 62, 64, 60, 62, 64, 60, 62, 62,
                                 64, 66, 62, 64, 66, 62, 66, 69};
    EXPECT_EQ(keys, expected);
}

TEST(MmlParser, IncludeSharesMacrosBetweenFiles) {
    // The macro exists only in the included text, and its o3 travels with it: c is 48, an octave
    // below the 60 of o4. Track B plays on channel 1.
    MmlResult result = Parse("#tempo 90\n#include \"shared.inc\"\nB !riff !riff",
                             {{"shared.inc", "!riff = o3 c2 g2"}});
    ASSERT_TRUE(result.Ok()) << result.error;
    std::vector<std::pair<int64_t, int>> expected = {
        {0, 48}, {2 * Q, 55}, {4 * Q, 48}, {6 * Q, 55}};
    EXPECT_EQ(NotesOn(result, 1), expected);
}

TEST(MmlParser, ChannelSettingsBecomeMidiEvents) {
    MmlResult result = Parse("#tempo 120\nJ @16 V90 p30 y91,40 v77 c1");
    ASSERT_TRUE(result.Ok()) << result.error;
    const auto& events = result.score.events;
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, MidiEventKind::Program);
    EXPECT_EQ(events[0].channel, 9);
    EXPECT_EQ(events[0].data1, 16);
    // V becomes controller 7 and p controller 10, the standard MIDI volume and pan, while y names
    // its controller itself.
    EXPECT_EQ(events[1].data1, 7);
    EXPECT_EQ(events[1].data2, 90);
    EXPECT_EQ(events[2].data1, 10);
    EXPECT_EQ(events[3].data1, 91);
    EXPECT_EQ(events[3].data2, 40);
    // v sends nothing by itself; its value is the velocity of the next note start. That leaves
    // four setting events plus the note's start and end.
    EXPECT_EQ(events[4].data2, 77);
}

struct BadScore {
    const char* text;
    const char* message;
};

// Every fault ends in an error naming the place and the cause, never a crash or a hang.
TEST(MmlParser, RejectsMalformedScores) {
    // Several texts sit just past a limit. c128. is 15 ticks plus a dot of 7.5; o9 b is key 131;
    // four < from o4 reach 12, and k-36 takes that to -24. The nested loops ask for 256 to the
    // fourth power bars, over four billion, so the length must be refused before they are written
    // out.
    const BadScore cases[] = {
        {"#tempo 120\nA c4 x4", "test.mml:2: unknown command 'x'"},
        {"#tempo 120\nA [c4 d4", "loop '[' not closed"},
        {"#tempo 120\nA c4 ]", "']' without '['"},
        {"#tempo 120\nA [c : d : e]2", "second ':'"},
        {"#tempo 120\nA c : d", "':' outside a loop"},
        {"#tempo 120\nA c0", "bad note length 0"},
        {"#tempo 120\nA c7", "bad note length 7"},
        {"#tempo 120\nA c999999999", "number too long"},
        {"#tempo 120\nA l0 c", "bad note length 0"},
        {"#tempo 120\nA c128.", "dotted length finer than a tick"},
        {"#tempo 120\nA [c]300", "loop count 300 outside"},
        {"#tempo 120\nA [[[[c1]256]256]256]256", "longer than 1000 bars"},
        {"#tempo 120\nA o9 b", "outside the MIDI range"},
        {"#tempo 120\nA o4 k-36 < < < < c", "outside the MIDI range"},
        {"#tempo 120\nA v0 c", "velocity 0 outside"},
        {"#tempo 120\nA y91 c", "'y' wants controller,value"},
        {"#tempo 120\nA 'ceg", "chord ' not closed"},
        {"#tempo 120\nA ''4", "empty chord"},
        {"#tempo 120\nA !missing", "undefined macro !missing"},
        {"#tempo 120\n!a = !b\n!b = !a\nA !a", "uses itself"},
        {"#tempo 120\n!a = c\n!a = d\nA !a", "defined twice"},
        {"#tempo 120\nA c4 |", "bar line 480 ticks into a bar"},
        {"#tempo 120\nA c1\nB c2", "track B lasts 0.5 bars but track A 1 bars"},
        {"A c1", "no #tempo"},
        {"#tempo 900\nA c1", "#tempo wants a number from 30 to 300"},
        {"#tempo 120\n#include \"nowhere.inc\"\nA c1", "cannot read included file"},
        {"#tempo 120\n#volume 3\nA c1", "unknown directive #volume"},
        {"#tempo 120\nQ c1", "not a directive, macro or track line"},
        {"#tempo 120", "no track"},
        {"#tempo 120\nA r0", "bad note length 0"},
        {"#tempo 120\nA", "no length"},
    };
    for (const BadScore& bad : cases) {
        MmlResult result = Parse(bad.text);
        // EXPECT rather than ASSERT, so that one wrong case does not hide the ones after it.
        EXPECT_FALSE(result.Ok()) << bad.text;
        EXPECT_NE(result.error.find(bad.message), std::string::npos)
            << bad.text << "\n  got: " << result.error;
    }
}

TEST(MmlParser, ErrorsInMacrosAndIncludesNameTheirOwnLine) {
    MmlResult inMacro = Parse("#tempo 120\n\n!riff = c4 d4\n!riff += c4 z4\nA !riff");
    EXPECT_NE(inMacro.error.find("test.mml:4: unknown command 'z'"), std::string::npos)
        << inMacro.error;
    MmlResult inInclude =
        Parse("#tempo 120\n#include \"a.inc\"\nA c1", {{"a.inc", "; shared\n!x = c1\n#bogus"}});
    EXPECT_NE(inInclude.error.find("a.inc:3: unknown directive #bogus"), std::string::npos)
        << inInclude.error;
}

TEST(MmlParser, IncludeThatIncludesItselfStops) {
    // The loader hands out the same text each time, so only a limit on nesting can end this.
    MmlResult result =
        Parse("#tempo 120\n#include \"self.inc\"\nA c1", {{"self.inc", "#include \"self.inc\""}});
    EXPECT_NE(result.error.find("includes nested too deeply"), std::string::npos) << result.error;
}

}  // namespace
