// Reads the arguments of one script command the way the script format
// defines them: whitespace-separated words and numbers after the command
// word, each conversion stopping the scan at the first that fails, so the
// remaining arguments keep their defaults.
#pragma once

#include <string>

#include "script/ResourceName.h"

struct ScriptWord {
    // At most 255 characters of the word.
    std::string text;
    // The word was longer and `text` holds only its start.
    bool cut = false;
};

class CommandScanner {
  public:
    // The first word of `line` (the command) is skipped; `line` must outlive the scanner.
    explicit CommandScanner(const std::string& line);

    // Each returns false, leaving `out` untouched, once the line holds no more
    // arguments or a conversion has failed.
    bool Word(ScriptWord& out);
    bool Int(int& out);
    bool Float(float& out);

    static constexpr std::size_t kMaxWordLength = resourcename::kMaxLength;
    // Numbers saturate here, so positions computed from them cannot overflow.
    static constexpr int kNumberLimit = 1'000'000'000;

  private:
    bool SkipSpace();
    const char* position;
    bool failed = false;
};
