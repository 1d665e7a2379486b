#pragma once

#include <map>
#include <string>
#include <vector>

#include "MmlNode.h"
#include "SourceText.h"

namespace audiogen {

// Reads the commands of one track body into nodes, expanding macros where they are used.
class MmlCommandParser {
  public:
    explicit MmlCommandParser(const std::map<std::string, SourceText>& macros) : macros_(macros) {}

    // False with Error() set ("file:line: message") on the first fault.
    bool Parse(const SourceText& source, std::vector<MmlNode>& nodes);
    const std::string& Error() const { return error_; }

  private:
    // Reads until the end of the text, or a ']' when inLoop; breakAt receives a ':' position.
    bool ParseSequence(std::vector<MmlNode>& nodes, bool inLoop, int* breakAt);
    bool ParseCommand(char command, std::vector<MmlNode>& nodes);
    bool ParseNote(char letter, MmlNode& node);
    bool ParseChord(MmlNode& node);
    bool ParseLoop(MmlNode& node);
    bool ParseMacroUse(std::vector<MmlNode>& nodes);
    bool ParseLength(std::vector<MmlLengthPart>& length);
    bool ParseLengthPart(MmlLengthPart& part);
    bool ReadNumber(int& value, bool allowSign);
    bool ReadRanged(int& value, int low, int high, const char* what);
    int Accidentals();
    void SkipBlanks();
    bool AtEnd() const;
    char Peek() const;
    bool Fail(const std::string& message);

    const std::map<std::string, SourceText>& macros_;
    const SourceText* source_ = nullptr;
    size_t pos_ = 0;
    std::vector<std::string> macroStack_;
    std::string error_;
};

}  // namespace audiogen
