// zentari_pack FOLDER ARCHIVE KEY: packs every file below FOLDER into the
// resource archive ARCHIVE, scrambled with the 8-letter KEY.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/ArchivePacker.h"

namespace {

constexpr std::size_t kKeyLength = 8;

bool IsArchiveKey(std::string_view key) {
    if (key.size() != kKeyLength) {
        return false;
    }
    for (char c : key) {
        if (c < '!' || c > '~') {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zentari_pack FOLDER ARCHIVE KEY\n");
        return 2;
    }
    if (!IsArchiveKey(argv[3])) {
        std::fprintf(stderr, "zentari_pack: the key must be 8 printable ASCII characters\n");
        return 2;
    }
    std::string error;
    if (!platform::PackFolder(argv[1], argv[2], argv[3], error)) {
        std::fprintf(stderr, "zentari_pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
