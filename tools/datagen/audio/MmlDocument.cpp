/*
 * Splits a score's text into lines and sorts them into tempo, title, macro bodies and track
 * bodies, leaving the commands inside a body unread. Read runs ReadFile, which gives each line to
 * ReadLine; that one passes on directives and macro definitions and joins track lines itself. An
 * #include calls ReadFile again for the other text, so its lines take effect at that point and go
 * into the same macros, tracks and settings. The first fault stores its message, and false then
 * passes up through all levels. Bodies are appended with their file and line number.
 */
#include "MmlDocument.h"

#include <cctype>
#include <charconv>

namespace audiogen {

namespace {

// The first file has depth 0, so a chain of eight includes is read and a ninth is refused. This
// also stops a file that includes itself.
constexpr int kMaxIncludeDepth = 8;
// The lower bound is above zero, which lets a tempo_ of 0.0 mean that none was given.
constexpr double kMinTempo = 30.0;
constexpr double kMaxTempo = 300.0;

std::string_view Trim(std::string_view text) {
    // The cast is needed because isspace is undefined for negative char values. A '\r' counts as
    // space too, so lines ending in "\r\n" read the same.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Cuts a ';' comment, but not one inside a quoted title.
std::string_view StripComment(std::string_view line) {
    // The quote state starts afresh on each line. In #title "a;b" ; note, the first ';' stays and
    // the second one cuts.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ';' && !quoted) {
            return line.substr(0, i);
        }
    }
    return line;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// "A".."P", optionally followed by one digit, then a blank or the end of the line.
size_t TrackNameLength(std::string_view line) {
    if (line.empty() || line[0] < 'A' || line[0] > 'P') {
        return 0;
    }
    // "A c" gives 1 and "A2 c" gives 2, while "Ac" and "A12 c" give 0 because no blank follows the
    // name.
    size_t length = 1;
    if (line.size() > 1 && std::isdigit(static_cast<unsigned char>(line[1]))) {
        length = 2;
    }
    if (line.size() > length && !std::isspace(static_cast<unsigned char>(line[length]))) {
        return 0;
    }
    return length;
}

std::optional<std::string> Quoted(std::string_view text) {
    text = Trim(text);
    // The size test keeps a lone quote from serving as both ends. Two quotes with nothing between
    // them give an empty string, which still counts as present.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        return std::nullopt;
    }
    return std::string(text.substr(1, text.size() - 2));
}

}  // namespace

bool MmlDocument::Read(std::string_view text, const std::string& file,
                       const IncludeLoader& loader) {
    error_.clear();
    if (!ReadFile(text, file, loader, 0)) {
        return false;
    }
    // Checked after every include has been read, so an included file may supply the tempo or the
    // tracks.
    if (tempo_ == 0.0) {
        return Fail(file, "no #tempo given");
    }
    if (tracks_.empty()) {
        return Fail(file, "no track");
    }
    return true;
}

bool MmlDocument::ReadFile(std::string_view text, const std::string& file,
                           const IncludeLoader& loader, int depth) {
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without '\n' is still read, and a '\n' at the very end adds no further line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!ReadLine(line, file, lineNumber, loader, depth)) {
            return false;
        }
    }
    return true;
}

bool MmlDocument::ReadLine(std::string_view line, const std::string& file, int lineNumber,
                           const IncludeLoader& loader, int depth) {
    line = Trim(StripComment(line));
    const std::string where = file + ":" + std::to_string(lineNumber);
    if (line.empty()) {
        return true;
    }
    if (line[0] == '#') {
        return ReadDirective(line.substr(1), where, loader, depth);
    }
    if (line[0] == '!') {
        return ReadMacro(line.substr(1), file, lineNumber);
    }
    size_t nameLength = TrackNameLength(line);
    if (nameLength == 0) {
        return Fail(where, "not a directive, macro or track line");
    }
    std::string name(line.substr(0, nameLength));
    auto track = tracks_.begin();
    // A linear search over a vector keeps the tracks in order of first appearance. "A" and "A2"
    // are different names and so separate tracks.
    while (track != tracks_.end() && track->first != name) {
        ++track;
    }
    if (track == tracks_.end()) {
        tracks_.emplace_back(name, SourceText());
        track = tracks_.end() - 1;
    }
    // Lines of one track join even when other tracks, macros or includes stand between them.
    track->second.Append(line.substr(nameLength), file, lineNumber);
    return true;
}

bool MmlDocument::ReadDirective(std::string_view line, const std::string& where,
                                const IncludeLoader& loader, int depth) {
    size_t wordEnd = 0;
    // The word ends at the first character that cannot be in a name, so a quoted text may follow
    // it without a blank.
    while (wordEnd < line.size() && IsNameChar(line[wordEnd])) {
        ++wordEnd;
    }
    std::string_view word = line.substr(0, wordEnd);
    std::string_view rest = Trim(line.substr(wordEnd));
    if (word == "tempo") {
        double tempo = 0.0;
        auto [end, code] = std::from_chars(rest.data(), rest.data() + rest.size(), tempo);
        // The end test refuses trailing text such as "120x". A later valid #tempo replaces an
        // earlier one.
        if (code != std::errc() || end != rest.data() + rest.size() || tempo < kMinTempo ||
            tempo > kMaxTempo) {
            return Fail(where, "#tempo wants a number from 30 to 300");
        }
        tempo_ = tempo;
        return true;
    }
    if (word == "title") {
        auto title = Quoted(rest);
        if (!title) {
            return Fail(where, "#title wants a quoted text");
        }
        title_ = *title;
        return true;
    }
    if (word == "include") {
        auto name = Quoted(rest);
        if (!name) {
            return Fail(where, "#include wants a quoted file name");
        }
        if (depth >= kMaxIncludeDepth) {
            return Fail(where, "includes nested too deeply");
        }
        // Calling an empty std::function would throw, so without a loader an include is reported
        // as unreadable.
        auto text = loader ? loader(*name) : std::nullopt;
        if (!text) {
            return Fail(where, "cannot read included file \"" + *name + "\"");
        }
        // ReadFile works on views into text, which therefore has to live until the call returns.
        return ReadFile(*text, *name, loader, depth + 1);
    }
    return Fail(where, "unknown directive #" + std::string(word));
}

bool MmlDocument::ReadMacro(std::string_view line, const std::string& file, int lineNumber) {
    const std::string where = file + ":" + std::to_string(lineNumber);
    size_t nameEnd = 0;
    while (nameEnd < line.size() && IsNameChar(line[nameEnd])) {
        ++nameEnd;
    }
    std::string name(line.substr(0, nameEnd));
    std::string_view rest = Trim(line.substr(nameEnd));
    if (name.empty()) {
        return Fail(where, "macro without a name");
    }
    bool append = rest.starts_with("+=");
    if (!append && !rest.starts_with("=")) {
        return Fail(where, "macro definition wants = or +=");
    }
    rest.remove_prefix(append ? 2 : 1);
    bool known = macros_.count(name) != 0;
    // A macro must be defined before += can extend it, and a second = is an error rather than a
    // replacement. Order counts across includes, as all files share one map.
    if (append && !known) {
        return Fail(where, "+= to undefined macro !" + name);
    }
    if (!append && known) {
        return Fail(where, "macro !" + name + " defined twice");
    }
    // For a new name the [] creates the empty body that this first piece goes into.
    macros_[name].Append(rest, file, lineNumber);
    return true;
}

bool MmlDocument::Fail(const std::string& where, const std::string& message) {
    error_ = where + ": " + message;
    return false;
}

}  // namespace audiogen
