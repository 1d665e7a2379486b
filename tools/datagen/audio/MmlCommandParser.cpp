/*
 * Turns MML text into a tree of MmlNode by recursive descent. Parse sets the read position and
 * hands over to ParseSequence, which feeds one command at a time to ParseCommand; loops and macros
 * call ParseSequence again, loops into their own body and macros straight into the caller's list.
 * All methods share source_ and pos_, and a macro swaps both while its text is read. The first
 * failure is recorded by Fail, and false then travels up through every level.
 */
#include "MmlCommandParser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "Score.h"

namespace audiogen {

namespace {

constexpr int kMaxLengthDivisor = 192;
constexpr int kMaxLoopCount = 256;
constexpr int kMaxMacroDepth = 16;
constexpr int kMaxNumberDigits = 6;
constexpr int kMaxOctave = 9;
constexpr int kMaxTranspose = 36;
constexpr int kMidiMax = 127;
constexpr int kGateSteps = 8;
constexpr int kControlVolume = 7;
constexpr int kControlPan = 10;
constexpr int kDefaultLoopCount = 2;

// Semitones above C of the note letters a..g.
constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};

bool IsNoteLetter(char c) {
    return c >= 'a' && c <= 'g';
}
bool IsNameChar(char c) {
    // The cast matters because std::isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

// Appends to nodes without clearing it, and after a failure the nodes read so far stay there. Each
// node keeps a pointer to its source text, so source and the macro texts must outlive the nodes.
bool MmlCommandParser::Parse(const SourceText& source, std::vector<MmlNode>& nodes) {
    source_ = &source;
    pos_ = 0;
    error_.clear();
    return ParseSequence(nodes, false, nullptr);
}

// breakAt may be null when inLoop is false, since only a loop accepts ':'. A macro is read with
// inLoop false, so it can't break or close a loop opened outside it, and a loop it opens must end
// within it.
bool MmlCommandParser::ParseSequence(std::vector<MmlNode>& nodes, bool inLoop, int* breakAt) {
    const size_t start = nodes.size();
    while (true) {
        SkipBlanks();
        if (AtEnd()) {
            return inLoop ? Fail("loop '[' not closed by ']'") : true;
        }
        char command = source_->Text()[pos_];
        // Left unread, so that ParseLoop can step over it and read the count behind it.
        if (command == ']') {
            if (!inLoop) {
                return Fail("']' without '['");
            }
            return true;
        }
        if (command == ':') {
            if (!inLoop) {
                return Fail("':' outside a loop");
            }
            // A negative value means no ':' yet. The position counts nodes, not characters: "[c d
            // : e]" stores 2, and a macro used before the ':' counts with all the nodes it expands
            // to.
            if (*breakAt >= 0) {
                return Fail("second ':' in one loop");
            }
            ++pos_;
            *breakAt = static_cast<int>(nodes.size() - start);
            continue;
        }
        if (!ParseCommand(command, nodes)) {
            return false;
        }
    }
}

bool MmlCommandParser::ParseCommand(char command, std::vector<MmlNode>& nodes) {
    // Handled before a node is made, because a macro adds as many nodes as its text holds, perhaps
    // none.
    if (command == '!') {
        return ParseMacroUse(nodes);
    }
    MmlNode node;
    node.source = source_;
    node.offset = pos_;
    ++pos_;
    bool ok = true;
    if (IsNoteLetter(command)) {
        ok = ParseNote(command, node);
    } else {
        switch (command) {
            case 'r':
                node.op = MmlOp::Rest;
                ok = ParseLength(node.length);
                break;
            case 'n': {
                node.op = MmlOp::Note;
                node.absolute = true;
                int key = 0;
                ok = ReadRanged(key, 0, kMidiMax, "key number");
                node.pitches.push_back(key);
                // The comma separates the key from the length, as in "n60,4"; without it the
                // digits would run together. With no comma the length list stays empty, whereas a
                // letter note always gets at least one part.
                if (ok && Peek() == ',') {
                    ++pos_;
                    ok = ParseLength(node.length);
                }
                break;
            }
            case '\'':
                ok = ParseChord(node);
                break;
            case 'o':
                node.op = MmlOp::Octave;
                ok = ReadRanged(node.value, 0, kMaxOctave, "octave");
                break;
            case '|':
                node.op = MmlOp::BarLine;
                break;
            case '>':
                node.op = MmlOp::OctaveUp;
                break;
            case '<':
                node.op = MmlOp::OctaveDown;
                break;
            case 'l': {
                node.op = MmlOp::DefaultLength;
                MmlLengthPart part;
                ok = ParseLengthPart(part);
                // A part without a number has 0 ticks, so "l" and "l." are both refused. Ties with
                // '^' are not read here.
                if (ok && part.ticks == 0) {
                    ok = Fail("'l' wants a length");
                }
                node.length.push_back(part);
                break;
            }
            case 'v':
                node.op = MmlOp::Velocity;
                ok = ReadRanged(node.value, 1, kMidiMax, "velocity");
                break;
            case 'q':
                node.op = MmlOp::Gate;
                ok = ReadRanged(node.value, 1, kGateSteps, "gate");
                break;
            case 'k':
                node.op = MmlOp::Transpose;
                // The only number that may carry a sign, hence the range check on the absolute
                // value instead of ReadRanged.
                ok = ReadNumber(node.value, true);
                if (ok && std::abs(node.value) > kMaxTranspose) {
                    ok = Fail("transpose beyond 36 semitones");
                }
                break;
            case '@':
                node.op = MmlOp::Program;
                ok = ReadRanged(node.value, 0, kMidiMax, "program");
                break;
            case 'V':
            case 'p':
                node.op = MmlOp::Control;
                node.value = command == 'V' ? kControlVolume : kControlPan;
                ok = ReadRanged(node.value2, 0, kMidiMax, "controller value");
                break;
            case 'y':
                node.op = MmlOp::Control;
                // Fail returns false, so a missing comma makes the whole condition false and the
                // value is not read.
                ok = ReadRanged(node.value, 0, kMidiMax, "controller number") &&
                     (Peek() == ',' || Fail("'y' wants controller,value"));
                if (ok) {
                    ++pos_;
                    ok = ReadRanged(node.value2, 0, kMidiMax, "controller value");
                }
                break;
            case '[':
                ok = ParseLoop(node);
                break;
            default:
                // Steps back so that the error position is that of the unknown character.
                --pos_;
                return Fail(std::string("unknown command '") + command + "'");
        }
    }
    if (ok) {
        nodes.push_back(std::move(node));
    }
    return ok;
}

bool MmlCommandParser::ParseNote(char letter, MmlNode& node) {
    node.op = MmlOp::Note;
    // Accidentals are read before the length, so "c-4" is a lowered c of length 4. The pitch
    // counts from C and may leave 0..11: "c-" gives -1 and "b+" gives 12.
    node.pitches.push_back(kLetterSemitone[letter - 'a'] + Accidentals());
    return ParseLength(node.length);
}

// Collects pitches up to the closing quote, then one length for them all: "'ceg>c'2" gives 0, 4, 7
// and 12 with length 2. The shift is local, so the octave outside the chord is not touched.
bool MmlCommandParser::ParseChord(MmlNode& node) {
    node.op = MmlOp::Chord;
    // Octave marks inside a chord shift only the chord's later notes.
    int octaveShift = 0;
    while (true) {
        SkipBlanks();
        if (AtEnd()) {
            return Fail("chord ' not closed");
        }
        char c = source_->Text()[pos_++];
        if (c == '\'') {
            break;
        }
        if (c == '>' || c == '<') {
            octaveShift += c == '>' ? 12 : -12;
        } else if (IsNoteLetter(c)) {
            node.pitches.push_back(kLetterSemitone[c - 'a'] + Accidentals() + octaveShift);
        } else {
            --pos_;
            return Fail(std::string("'") + c + "' inside a chord");
        }
    }
    if (node.pitches.empty()) {
        return Fail("empty chord");
    }
    return ParseLength(node.length);
}

bool MmlCommandParser::ParseLoop(MmlNode& node) {
    node.op = MmlOp::Loop;
    if (!ParseSequence(node.body, true, &node.breakAt)) {
        return false;
    }
    // The closing ']' was left for us.
    ++pos_;
    node.value = kDefaultLoopCount;
    // The count must follow the ']' directly: "[c]4" plays 4 times, "[c]" the default 2.
    if (std::isdigit(static_cast<unsigned char>(Peek()))) {
        return ReadRanged(node.value, 1, kMaxLoopCount, "loop count");
    }
    return true;
}

// Expands the macro in place by parsing its text as if it stood here. The name takes every letter,
// digit and underscore that follows, so "!riff4" looks up "riff4", not "riff" with a length.
bool MmlCommandParser::ParseMacroUse(std::vector<MmlNode>& nodes) {
    size_t start = ++pos_;
    while (!AtEnd() && IsNameChar(source_->Text()[pos_])) {
        ++pos_;
    }
    std::string name = source_->Text().substr(start, pos_ - start);
    auto macro = macros_.find(name);
    if (name.empty() || macro == macros_.end()) {
        return Fail("undefined macro !" + name);
    }
    // macroStack_ holds the macros now being expanded, so this catches indirect cycles as well,
    // such as a using b and b using a. Using one macro twice in a row is fine, as its name is
    // popped in between.
    if (std::find(macroStack_.begin(), macroStack_.end(), name) != macroStack_.end()) {
        return Fail("macro !" + name + " uses itself");
    }
    if (static_cast<int>(macroStack_.size()) >= kMaxMacroDepth) {
        return Fail("macros nested too deeply");
    }
    const SourceText* outerSource = source_;
    size_t outerPos = pos_;
    macroStack_.push_back(name);
    source_ = &macro->second;
    pos_ = 0;
    bool ok = ParseSequence(nodes, false, nullptr);
    macroStack_.pop_back();
    // The outer position is restored only on success; after a failure nothing more is read. The
    // stack is popped either way, so a later Parse starts with it balanced.
    if (ok) {
        source_ = outerSource;
        pos_ = outerPos;
    }
    return ok;
}

// Adds one part, then one more for each '^': "4^16." gives a quarter and a dotted sixteenth. With
// nothing written it still adds a part with 0 ticks and no dots.
bool MmlCommandParser::ParseLength(std::vector<MmlLengthPart>& length) {
    MmlLengthPart part;
    if (!ParseLengthPart(part)) {
        return false;
    }
    length.push_back(part);
    while (Peek() == '^') {
        ++pos_;
        if (!ParseLengthPart(part)) {
            return false;
        }
        length.push_back(part);
    }
    return true;
}

bool MmlCommandParser::ParseLengthPart(MmlLengthPart& part) {
    part = MmlLengthPart();
    if (std::isdigit(static_cast<unsigned char>(Peek()))) {
        int divisor = 0;
        if (!ReadNumber(divisor, false)) {
            return false;
        }
        // The divisor must divide a whole note evenly, so the tick count is exact and at least 1.
        // Zero is refused before the remainder is taken.
        if (divisor < 1 || divisor > kMaxLengthDivisor || kTicksPerWhole % divisor != 0) {
            return Fail("bad note length " + std::to_string(divisor));
        }
        part.ticks = kTicksPerWhole / divisor;
    }
    while (Peek() == '.') {
        ++pos_;
        ++part.dots;
    }
    return true;
}

// A sign is accepted only when allowSign is set. Six digits at most, leading zeros included, keep
// the value within an int.
bool MmlCommandParser::ReadNumber(int& value, bool allowSign) {
    int sign = 1;
    if (allowSign && (Peek() == '+' || Peek() == '-')) {
        sign = Peek() == '-' ? -1 : 1;
        ++pos_;
    }
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) {
        return Fail("number expected");
    }
    value = 0;
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
        if (++digits > kMaxNumberDigits) {
            return Fail("number too long");
        }
        value = value * 10 + (source_->Text()[pos_++] - '0');
    }
    value *= sign;
    return true;
}

// On a range error value already holds the number read, so callers must go by the result.
bool MmlCommandParser::ReadRanged(int& value, int low, int high, const char* what) {
    if (!ReadNumber(value, false)) {
        return false;
    }
    if (value < low || value > high) {
        return Fail(std::string(what) + " " + std::to_string(value) + " outside " +
                    std::to_string(low) + ".." + std::to_string(high));
    }
    return true;
}

// Marks add up, so "++" raises by 2 and "+-" cancels out.
int MmlCommandParser::Accidentals() {
    int shift = 0;
    while (Peek() == '+' || Peek() == '#' || Peek() == '-') {
        shift += Peek() == '-' ? -1 : 1;
        ++pos_;
    }
    return shift;
}

// Called only between commands and inside chords. A command's own parts must therefore touch: in
// "c 4" the 4 is read as a new, unknown command.
void MmlCommandParser::SkipBlanks() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(source_->Text()[pos_]))) {
        ++pos_;
    }
}

bool MmlCommandParser::AtEnd() const {
    return pos_ >= source_->Text().size();
}

// The '\0' at the end matches no digit or mark, so loops that test Peek stop there without a check
// of their own.
char MmlCommandParser::Peek() const {
    return AtEnd() ? '\0' : source_->Text()[pos_];
}

// Keeps the first message only. The position is taken from pos_ in the current source, so pos_
// must be where the error should point before the call.
bool MmlCommandParser::Fail(const std::string& message) {
    if (error_.empty()) {
        error_ = source_->Where(pos_) + ": " + message;
    }
    return false;
}

}  // namespace audiogen
