/*
 * Reads a file whole, replaces a file whole, and splits text already in memory into bounded lines.
 * Read reports why it failed, so a caller can tell a file it may create from one it must leave
 * alone. The functions share no state, and FirstLines takes the bytes that Read delivered.
 */
#include "save/SaveFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <utility>

namespace savefile {
namespace {
constexpr std::string_view kLineEnds = "\r\n";
}  // namespace

ReadResult Read(const std::string& path, std::string& contents) {
    // Cleared first, so that an ENOENT left by an earlier call cannot pass for this fopen's
    // reason.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
    }
    contents.clear();
    std::array<char, 4096> chunk{};
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) {
        contents.append(chunk.data(), got);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it needs
    // the file still open.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? ReadResult::Unreadable : ReadResult::Read;
}

bool Replace(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    // The rename comes last in the chain, so it runs only after the write, flush and close have
    // all succeeded.
    if (!written || !flushed || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> FirstLines(const std::string& raw, std::size_t count) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < raw.size() && lines.size() < count) {
        // For "A\r\n\nB" the ends are found at 1, 3 and 5, giving "A", an empty line and "B".
        std::size_t end = raw.find_first_of(kLineEnds, start);
        if (end == std::string::npos) {
            end = raw.size();
        }
        std::string line = raw.substr(start, std::min(end - start, kMaxLineBytes));
        if (const std::size_t nul = line.find('\0'); nul != std::string::npos) {
            line.resize(nul);
        }
        lines.push_back(std::move(line));
        // CR LF is one line end.
        start = end + (raw.compare(end, kLineEnds.size(), kLineEnds) == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace savefile
