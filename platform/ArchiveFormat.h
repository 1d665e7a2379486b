// The resource archive format: a Quake-style pack image, scrambled with a key
// stream drawn from the archive key, behind a small header with its checksum.
// docs/archive-format.md describes the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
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
// The archive's own header, before the pack image.
constexpr std::size_t kArchiveHeaderSize = 16;

// False when a name does not fit the directory or the archive would pass 2 GiB.
bool BuildArchive(const std::vector<ArchiveEntry>& entries, std::string_view key, std::string& out);

// Where the key stream of `key` starts.
std::uint64_t ArchiveKeySeed(std::string_view key);
// Scrambles or unscrambles `count` bytes lying `offset` bytes into a pack image.
void ApplyArchiveKeyStream(char* bytes, std::size_t count, std::uint64_t offset,
                           std::uint64_t seed);

// True when the archive file opens with the key: its header, checksum and
// directory hold. `packSize` is then the size of the pack image behind the header.
bool CheckArchive(std::istream& file, std::string_view key, std::uint64_t& packSize);

}  // namespace platform
