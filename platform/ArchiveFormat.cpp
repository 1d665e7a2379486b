/*
 * Packs named byte strings into one keyed archive and checks such an archive from a stream. The
 * file is a plain header (magic, version, pack size, CRC-32) followed by a scrambled pack image,
 * which holds its own 12-byte header, the entries' bytes back to back and a directory of 64-byte
 * records. Offsets inside the pack, and positions in the key stream, count from the start of the
 * pack image and not of the file. Building takes the checksum before scrambling, so checking has
 * to unscramble before it compares.
 */
#include "platform/ArchiveFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <istream>
#include <limits>

namespace platform {
namespace {

constexpr std::string_view kArchiveMagic = "ZARC";
constexpr std::uint32_t kArchiveVersion = 1;

constexpr std::string_view kPackMagic = "PACK";
constexpr std::size_t kPackHeaderSize = 12;
constexpr std::size_t kNameFieldSize = 56;
// A zero-padded name of 56 bytes, then the data's offset and size as 32-bit numbers.
constexpr std::size_t kEntrySize = 64;
// Keeps every offset and size within the 32-bit fields, and the pack length within what one crc32
// call accepts.
constexpr std::uint64_t kMaxPackSize = std::numeric_limits<std::int32_t>::max();

constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;
constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;

// Writes the low byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
void Put32(std::string& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = char((value >> (8 * i)) & 0xFF);
    }
}

std::uint32_t Get32(std::string_view in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // The cast to an unsigned byte comes first, because a char of 0x80 or more may be negative
        // and would set all the higher bits.
        value |= std::uint32_t(std::uint8_t(in[at + i])) << (8 * i);
    }
    return value;
}

// Word k of the key stream: splitmix64 at step k + 1 from the seed.
std::uint64_t KeyWord(std::uint64_t seed, std::uint64_t k) {
    // The state is computed directly from k, not stepped from the word before, so reading can
    // start anywhere in the pack. The arithmetic relies on unsigned wrap-around.
    std::uint64_t word = seed + (k + 1) * kGoldenGamma;
    word = (word ^ (word >> 30)) * 0xBF58476D1CE4E5B9ull;
    word = (word ^ (word >> 27)) * 0x94D049BB133111EBull;
    return word ^ (word >> 31);
}

// The length test must come first, since Get32 does no bounds checks. The sum is formed in 64
// bits, so two large 32-bit fields cannot wrap round to a small total. An empty directory passes.
bool PackHeaderIsSound(std::string_view head, std::uint64_t packSize, std::uint64_t& dirOffset,
                       std::uint64_t& dirLength) {
    if (head.size() < kPackHeaderSize || head.substr(0, 4) != kPackMagic) {
        return false;
    }
    dirOffset = Get32(head, 4);
    dirLength = Get32(head, 8);
    return dirOffset >= kPackHeaderSize && dirLength % kEntrySize == 0 &&
           dirOffset + dirLength <= packSize;
}

bool DirectoryIsSound(std::string_view directory, std::uint64_t packSize) {
    for (std::size_t at = 0; at + kEntrySize <= directory.size(); at += kEntrySize) {
        const std::string_view name = directory.substr(at, kNameFieldSize);
        const std::size_t end = name.find('\0');
        // A name needs at least one character and a zero byte within its 56-byte field.
        if (end == std::string_view::npos || end == 0) {
            return false;
        }
        const std::uint64_t offset = Get32(directory, at + kNameFieldSize);
        const std::uint64_t size = Get32(directory, at + kNameFieldSize + 4);
        if (offset < kPackHeaderSize || offset + size > packSize) {
            return false;
        }
    }
    return true;
}

// `count` bytes from `offset` of the pack image behind the header, unscrambled.
bool ReadPlain(std::istream& file, std::uint64_t seed, std::uint64_t offset, std::size_t count,
               std::string& out) {
    out.resize(count);
    // An earlier read may have left the stream failed or at its end, and then the seek or read
    // would not work.
    file.clear();
    file.seekg(std::streamoff(kArchiveHeaderSize + offset));
    file.read(out.data(), std::streamsize(count));
    if (file.gcount() != std::streamsize(count)) {
        return false;
    }
    // The key stream gets the offset within the pack, without the archive header, to match how
    // BuildArchive scrambled it.
    ApplyArchiveKeyStream(out.data(), count, offset, seed);
    return true;
}

}  // namespace

// The first pass checks every name and adds up the sizes, so a refusal leaves `out` untouched. Two
// entries of 5 and 3 bytes put the directory at 12 + 8 = 20 and make the pack 20 + 128 = 148 bytes
// long.
bool BuildArchive(const std::vector<ArchiveEntry>& entries, std::string_view key,
                  std::string& out) {
    std::uint64_t dataSize = 0;
    for (const ArchiveEntry& entry : entries) {
        if (entry.name.empty() || entry.name.size() > kMaxArchiveNameLength ||
            entry.name.find('\0') != std::string::npos) {
            return false;
        }
        dataSize += entry.bytes.size();
    }
    const std::uint64_t dirOffset = kPackHeaderSize + dataSize;
    const std::uint64_t packSize = dirOffset + entries.size() * kEntrySize;
    if (packSize > kMaxPackSize) {
        return false;
    }
    // Starting from zeros supplies the padding and the terminator behind each name.
    std::string pack(packSize, '\0');
    pack.replace(0, 4, kPackMagic);
    Put32(pack, 4, std::uint32_t(dirOffset));
    Put32(pack, 8, std::uint32_t(entries.size() * kEntrySize));
    std::size_t dataAt = kPackHeaderSize;
    std::size_t entryAt = dirOffset;
    for (const ArchiveEntry& entry : entries) {
        pack.replace(dataAt, entry.bytes.size(), entry.bytes);
        pack.replace(entryAt, entry.name.size(), entry.name);
        Put32(pack, entryAt + kNameFieldSize, std::uint32_t(dataAt));
        Put32(pack, entryAt + kNameFieldSize + 4, std::uint32_t(entry.bytes.size()));
        dataAt += entry.bytes.size();
        entryAt += kEntrySize;
    }
    out.assign(kArchiveHeaderSize, '\0');
    out.replace(0, 4, kArchiveMagic);
    Put32(out, 4, kArchiveVersion);
    Put32(out, 8, std::uint32_t(pack.size()));
    Put32(out, 12,
          std::uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(pack.data()), uInt(pack.size()))));
    ApplyArchiveKeyStream(pack.data(), pack.size(), 0, ArchiveKeySeed(key));
    out += pack;
    return true;
}

// The 64-bit FNV-1a hash of the key: each byte is mixed in before the multiplication, so the order
// of the characters matters.
std::uint64_t ArchiveKeySeed(std::string_view key) {
    std::uint64_t seed = kFnvOffset;
    for (char c : key) {
        seed = (seed ^ std::uint8_t(c)) * kFnvPrime;
    }
    return seed;
}

// XOR undoes itself, so the same call scrambles and unscrambles, provided seed and offset are the
// same both times.
void ApplyArchiveKeyStream(char* bytes, std::size_t count, std::uint64_t offset,
                           std::uint64_t seed) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t at = offset + i;
        // A new word is due at each multiple of 8, and also at the first byte, which may lie
        // inside a word. Offset 13 starts in word 1 at byte 5, hence a shift of 40 bits.
        if (i == 0 || at % 8 == 0) {
            word = KeyWord(seed, at / 8);
        }
        bytes[i] = char(std::uint8_t(bytes[i]) ^ std::uint8_t(word >> (8 * (at % 8))));
    }
}

// The header's size must match the rest of the file exactly, so both a cut-off file and one with
// extra bytes fail. `packSize` is set before the later checks and means something only when the
// result is true.
bool CheckArchive(std::istream& file, std::string_view key, std::uint64_t& packSize) {
    std::string head(kArchiveHeaderSize, '\0');
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff fileSize = file.tellg();
    file.seekg(0);
    file.read(head.data(), std::streamsize(head.size()));
    if (!file || fileSize < std::streamoff(kArchiveHeaderSize) ||
        head.compare(0, 4, kArchiveMagic) != 0 || Get32(head, 4) != kArchiveVersion ||
        Get32(head, 8) != std::uint64_t(fileSize) - kArchiveHeaderSize) {
        return false;
    }
    packSize = Get32(head, 8);
    const std::uint64_t seed = ArchiveKeySeed(key);
    // The checksum is taken a slice at a time, so the pack image is never held whole.
    constexpr std::size_t kSlice = std::size_t(1) << 20;
    std::string slice;
    uLong checksum = crc32(0L, Z_NULL, 0);
    // A pack of 2.5 MiB is read as slices of 1, 1 and 0.5 MiB, with the running checksum handed on
    // from each to the next.
    for (std::uint64_t at = 0; at < packSize; at += kSlice) {
        const std::size_t count = std::size_t(std::min<std::uint64_t>(kSlice, packSize - at));
        if (!ReadPlain(file, seed, at, count, slice)) {
            return false;
        }
        checksum = crc32(checksum, reinterpret_cast<const Bytef*>(slice.data()), uInt(count));
    }
    std::uint64_t dirOffset = 0;
    std::uint64_t dirLength = 0;
    std::string directory;
    // The order of these tests matters: the pack header check fills in the offset and length that
    // the directory read uses, and bounds them by the pack size before any memory is set aside.
    return std::uint32_t(checksum) == Get32(head, 12) &&
           ReadPlain(file, seed, 0, std::size_t(std::min<std::uint64_t>(packSize, kPackHeaderSize)),
                     slice) &&
           PackHeaderIsSound(slice, packSize, dirOffset, dirLength) &&
           ReadPlain(file, seed, dirOffset, std::size_t(dirLength), directory) &&
           DirectoryIsSound(directory, packSize);
}

}  // namespace platform
