// Turns a readable text file into the game's scrambled .dat form and back.
// The build uses it so that the repository holds only readable sources.
//
//   zentari_scramble scramble <readable file> <scrambled file>
//   zentari_scramble unscramble <scrambled file> <readable file>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "script/TextScramble.h"

namespace {
constexpr int kUsageError = 2;
constexpr int kFileError = 1;

bool ReadFile(const char* path, std::string& contents) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    contents = buffer.str();
    return !file.bad();
}

bool WriteFile(const char* path, const std::string& contents) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    file.close();
    return !file.fail();
}
}  // namespace

int main(int argc, char** argv) {
    const bool scramble = argc == 4 && std::strcmp(argv[1], "scramble") == 0;
    const bool unscramble = argc == 4 && std::strcmp(argv[1], "unscramble") == 0;
    if (!scramble && !unscramble) {
        std::fprintf(stderr, "usage: %s scramble|unscramble <input> <output>\n", argv[0]);
        return kUsageError;
    }
    std::string input;
    if (!ReadFile(argv[2], input)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[2]);
        return kFileError;
    }
    const std::string output =
        scramble ? textscramble::Scramble(input) : textscramble::Unscramble(input);
    if (!WriteFile(argv[3], output)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[3]);
        return kFileError;
    }
    return 0;
}
