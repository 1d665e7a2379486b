// The resource archive format: a Quake-style pack image, scrambled with a key
// stream drawn from the archive key, behind a small header with its checksum.
// docs/archive-format.md describes the bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ArchiveEntry {
    // Path inside the folder, '/' between parts, at most kMaxArchiveNameLength bytes.
    std::string name;
    std::string bytes;
};

constexpr std::size_t kMaxArchiveNameLength = 55;

// False when a name does not fit the directory or the archive would pass 2 GiB.
bool BuildArchive(const std::vector<ArchiveEntry>& entries, std::string_view key, std::string& out);

// The plain pack image of an archive file; false for a wrong key or a damaged file.
bool OpenArchive(std::string_view file, std::string_view key, std::string& pack);

}  // namespace platform
