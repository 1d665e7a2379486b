/*
 * Reads the text that drives a runner session and then tells, frame by frame, which input it asks
 * for. ParseRunnerScript splits the text into lines, and ParseLine picks the command by its first
 * word and stores the result in the RunnerScript, directly or through a helper. Reading ends at
 * the first line that does not parse, and whatever was stored until then stays in the script.
 * InputFor later merges the `at` ranges that cover a frame into one FrameInput, without changing
 * the script.
 */
#include "tools/runner/RunnerScript.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/KeyCodes.h"
#include "play/CShooting.h"

namespace {
// One key word of the script and its scan code. Several names may share a code, as Return and
// Enter do, but a code must not be negative, since ScanCodeByName answers -1 for an unknown name.
struct NamedKey {
    const char* name;
    int scanCode;
};
constexpr NamedKey kNamedKeys[] = {
    {"Escape", key::Escape},
    {"Return", key::Return},
    {"Enter", key::Return},
    {"Ctrl", key::LeftControl},
    {"S", key::S},
    {"Shift", key::LeftShift},
    {"Z", key::Z},
    {"X", key::X},
    {"C", key::C},
    {"Space", key::Space},
    {"F4", key::F4},
    {"Alt", key::LeftAlt},
    {"RightAlt", key::RightAlt},
    {"Up", key::Up},
    {"Down", key::Down},
    {"Left", key::Left},
    {"Right", key::Right},
};

// A tapped key is let go long enough for the press cycle to start over.
constexpr int kTapPeriod = 30;
// With a period of 30, a tapped key is down for frames 0 to 27 of each cycle and up for 28 and 29.
constexpr int kTapReleaseFrames = 2;

// Accepts a word only if the whole of it is a number; `value` is untouched otherwise. Base 0 lets
// scripts write 0x10 for 16, but it also reads 010 as 8.
bool ParseInt(const std::string& word, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(word.c_str(), &end, 0);
    // The test for an empty word is needed because strtol stops at once on it, at the terminating
    // zero, which would look like a complete number.
    if (word.empty() || *end != '\0') {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

// Only values above zero pass, which leaves zero free to mean "no delta given" in InputFor. Unlike
// ParseInt, this writes `value` even when it fails.
bool ParseDouble(const std::string& word, double& value) {
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0' && value > 0.0;
}

// Both ends are inclusive: "10-40" covers 31 frames and "12" just one. A negative frame such as
// "-5" is refused, because the text before its dash is empty.
bool ParseFrameRange(const std::string& word, int& first, int& last) {
    const std::size_t dash = word.find('-');
    if (dash == std::string::npos) {
        // The comma expression copies `first` into `last` and then yields the test that `first` is
        // not negative.
        return ParseInt(word, first) && (last = first, first >= 0);
    }
    return ParseInt(word.substr(0, dash), first) && ParseInt(word.substr(dash + 1), last) &&
           first >= 0 && last >= first;
}

// Reads what follows `at`: the frames, then one kind of input. "10-40 tap Z Left" gives first 10,
// last 40, tapped and two keys. Holding a key and moving the pad at once takes two lines with
// overlapping frames.
bool ParseRangeLine(std::istringstream& words, RunnerScript::Range& range) {
    std::string word;
    if (!(words >> word) || !ParseFrameRange(word, range.first, range.last)) {
        return false;
    }
    std::string what;
    if (!(words >> what)) {
        return false;
    }
    if (what == "key" || what == "tap") {
        range.tapped = what == "tap";
        // The remaining words are all key names; a single unknown one rejects the line, and so
        // does having none.
        while (words >> word) {
            const int code = ScanCodeByName(word);
            if (code < 0) {
                return false;
            }
            range.keys.push_back(code);
        }
        return !range.keys.empty();
    }
    if (what == "pad") {
        return words >> word && ParseInt(word, range.padState);
    }
    if (what == "delta") {
        return words >> word && ParseDouble(word, range.deltaMs);
    }
    return false;
}

// Modes and ships count from 0, stages from 1.
constexpr int kLastMode = 4;
constexpr int kLastShip = 3;
constexpr int kLastStage = 5;

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

// The stage may be left out, and `start` then keeps its default. The values are gathered in a
// local, so `script.start` changes only once the whole line has been accepted.
bool ParseStart(std::istringstream& words, RunnerScript& script) {
    RunnerScript::GameStart start;
    std::string word;
    if (!(words >> word) || !ParseInt(word, start.mode) || !InRange(start.mode, 0, kLastMode) ||
        !(words >> word) || !ParseInt(word, start.ship) || !InRange(start.ship, 0, kLastShip)) {
        return false;
    }
    if (words >> word && (!ParseInt(word, start.stage) || !InRange(start.stage, 1, kLastStage))) {
        return false;
    }
    script.start = start;
    return true;
}

// "<frame> <x> <y> <life>" for the test enemy, "<frame> <x> <y> kind <kind>" for a spawn kind.
bool ParseEnemy(std::istringstream& words, RunnerScript::EnemyPlacement& placement) {
    std::string word;
    if (!(words >> word) || !ParseInt(word, placement.frame) || placement.frame < 0 ||
        !(words >> word) || !ParseInt(word, placement.x) || !(words >> word) ||
        !ParseInt(word, placement.y) || !(words >> word)) {
        return false;
    }
    // The fourth word decides the form: "kind" asks for a spawn kind, and otherwise it must itself
    // be the life, at least 1. The field of the form not used keeps its default.
    if (word == "kind") {
        return words >> word && ParseInt(word, placement.kind) &&
               InRange(placement.kind, 0, CShooting::kSpawnKinds - 1) && !(words >> word);
    }
    return ParseInt(word, placement.life) && placement.life >= 1;
}

// Returns false for an unknown command or a bad argument. Some commands write to `script` before
// their last check, so "frames -1" is refused with -1 already stored.
bool ParseLine(const std::string& line, RunnerScript& script) {
    std::istringstream words(line);
    std::string command;
    // Blank lines and comments count as read. A # opens a comment only at the start of the first
    // word.
    if (!(words >> command) || command[0] == '#') {
        return true;
    }
    std::string word;
    if (command == "frames") {
        return words >> word && ParseInt(word, script.frames) && script.frames >= 0;
    }
    if (command == "delta") {
        return words >> word && ParseDouble(word, script.deltaMs);
    }
    if (command == "at") {
        RunnerScript::Range range;
        if (!ParseRangeLine(words, range)) {
            return false;
        }
        script.ranges.push_back(range);
        return true;
    }
    // Answers pile up in script order, one per line.
    if (command == "answer") {
        if (!(words >> word)) {
            return false;
        }
        if (word == "yes") {
            script.answers.push_back(MessageBoxAnswer::Yes);
        } else if (word == "no") {
            script.answers.push_back(MessageBoxAnswer::No);
        } else if (word == "ok") {
            script.answers.push_back(MessageBoxAnswer::Ok);
        } else {
            return false;
        }
        return true;
    }
    if (command == "start") {
        return ParseStart(words, script);
    }
    if (command == "enemy") {
        RunnerScript::EnemyPlacement placement;
        if (!ParseEnemy(words, placement)) {
            return false;
        }
        script.enemies.push_back(placement);
        return true;
    }
    if (command == "spell") {
        RunnerScript::SpellDeclaration spell;
        if (!(words >> word) || !ParseInt(word, spell.frame) || spell.frame < 0 ||
            !(words >> word) || !ParseInt(word, spell.card) || !(words >> word) ||
            !ParseInt(word, spell.bonus)) {
            return false;
        }
        script.spells.push_back(spell);
        return true;
    }
    if (command == "clear") {
        int frame = 0;
        if (!(words >> word) || !ParseInt(word, frame) || frame < 0) {
            return false;
        }
        script.clearFrames.push_back(frame);
        return true;
    }
    if (command == "graze") {
        RunnerScript::GrazeSetting setting;
        if (!(words >> word) || !ParseInt(word, setting.frame) || setting.frame < 0 ||
            !(words >> word) || !ParseInt(word, setting.count) || setting.count < 0) {
            return false;
        }
        script.grazes.push_back(setting);
        return true;
    }
    // The flag commands take no argument; a word after them makes the line an error.
    if (command == "invincible") {
        script.invincible = true;
        return !(words >> word);
    }
    if (command == "quiet") {
        script.quiet = true;
        return !(words >> word);
    }
    if (command == "fullpower") {
        script.fullPower = true;
        return !(words >> word);
    }
    if (command == "untilboss") {
        script.untilBoss = true;
        return !(words >> word);
    }
    if (command == "png") {
        RunnerScript::Snapshot snapshot;
        // The path is read as one word, so it cannot contain spaces.
        if (!(words >> word) || !ParseInt(word, snapshot.frame) || !(words >> snapshot.path)) {
            return false;
        }
        script.snapshots.push_back(snapshot);
        return true;
    }
    return false;
}
}  // namespace

// `n` counts frames from the start of the tap range, so every range begins with a press.
bool TappedKeyHeld(int n) {
    return n % kTapPeriod < kTapPeriod - kTapReleaseFrames;
}

// The match is exact, including case: "Z" is found and "z" is not.
int ScanCodeByName(const std::string& name) {
    for (const NamedKey& named : kNamedKeys) {
        if (name == named.name) {
            return named.scanCode;
        }
    }
    return -1;
}

bool ParseRunnerScript(const std::string& text, RunnerScript& script, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so the number in the error matches the one an
        // editor shows.
        ++number;
        if (!ParseLine(line, script)) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
    }
    return true;
}

// Ranges that overlap add up: their keys are joined and their pad bits combined, while for the
// frame time the last matching range in script order wins.
FrameInput RunnerScript::InputFor(int frame) const {
    FrameInput input;
    input.deltaMs = deltaMs;
    for (const Range& range : ranges) {
        if (frame < range.first || frame > range.last) {
            continue;
        }
        // For a tap over 10-40 the keys are down in frames 10 to 37, up in 38 and 39, and down
        // again in 40. The pad state and frame time below are not subject to the tap cycle.
        if (!range.tapped || TappedKeyHeld(frame - range.first)) {
            input.keysHeld.insert(input.keysHeld.end(), range.keys.begin(), range.keys.end());
        }
        input.padState |= range.padState;
        if (range.deltaMs > 0.0) {
            input.deltaMs = range.deltaMs;
        }
    }
    return input;
}
