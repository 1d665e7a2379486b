#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SourceText.h"

namespace audiogen {

// Returns the text of an included file (named as written in the including file), or nothing.
using IncludeLoader = std::function<std::optional<std::string>(const std::string& name)>;

// The line level of a score: directives, macro definitions and the bodies of the tracks,
// before any command inside a body is read.
class MmlDocument {
  public:
    // Reads one file (and the files it includes); false with Error() set on the first fault.
    bool Read(std::string_view text, const std::string& file, const IncludeLoader& loader);

    const std::string& Error() const { return error_; }
    double Tempo() const { return tempo_; }
    const std::string& Title() const { return title_; }
    const std::map<std::string, SourceText>& Macros() const { return macros_; }
    // Tracks in the order they first appear; the name is the channel letter and an optional digit.
    const std::vector<std::pair<std::string, SourceText>>& Tracks() const { return tracks_; }

  private:
    bool ReadFile(std::string_view text, const std::string& file, const IncludeLoader& loader,
                  int depth);
    bool ReadLine(std::string_view line, const std::string& file, int lineNumber,
                  const IncludeLoader& loader, int depth);
    bool ReadDirective(std::string_view line, const std::string& where, const IncludeLoader& loader,
                       int depth);
    bool ReadMacro(std::string_view line, const std::string& file, int lineNumber);
    bool Fail(const std::string& where, const std::string& message);

    std::string error_;
    double tempo_ = 0.0;
    std::string title_;
    std::map<std::string, SourceText> macros_;
    std::vector<std::pair<std::string, SourceText>> tracks_;
};

}  // namespace audiogen
