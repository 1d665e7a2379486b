/*
 * Packs named blocks of bytes into one archive and opens such an archive again. BuildArchive lays
 * out a pack of header, data and a directory of fixed-size entries, masks it with a stream made
 * from the key and puts an outer header with length and checksum in front. OpenArchive goes the
 * other way and hands out the unmasked pack only once the header, checksum and directory have
 * passed. Numbers are stored lowest byte first, whatever the machine's own order.
 */
#include "platform/ArchiveFormat.h"

#include <zlib.h>

#include <cstdint>
#include <limits>

namespace platform {
namespace {

constexpr std::string_view kArchiveMagic = "ZARC";
constexpr std::uint32_t kArchiveVersion = 1;
constexpr std::size_t kArchiveHeaderSize = 16;

constexpr std::string_view kPackMagic = "PACK";
constexpr std::size_t kPackHeaderSize = 12;
constexpr std::size_t kNameFieldSize = 56;
constexpr std::size_t kEntrySize = 64;
// Far enough below the 32-bit limit that each offset and size in a pack fits its four-byte field.
constexpr std::uint64_t kMaxPackSize = std::numeric_limits<std::int32_t>::max();

constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;
constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;

// Overwrites four bytes in place, so `out` must already reach to at + 4. The value 0x0102 is
// stored as 02 01 00 00.
void Put32(std::string& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = char((value >> (8 * i)) & 0xFF);
    }
}

std::uint32_t Get32(std::string_view in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // A plain char may be signed; without the step through uint8_t, a byte of 0xFF would widen
        // to 32 set bits and spoil the higher bytes.
        value |= std::uint32_t(std::uint8_t(in[at + i])) << (8 * i);
    }
    return value;
}

// XORs bytes with the key stream: splitmix64 seeded with the FNV-1a hash of the key.
void ApplyKeyStream(std::string& bytes, std::string_view key) {
    std::uint64_t state = kFnvOffset;
    for (char c : key) {
        state = (state ^ std::uint8_t(c)) * kFnvPrime;
    }
    std::uint64_t word = 0;
    // A new word is made every 8 bytes and used from its lowest byte up: byte 10 takes bits 16 to
    // 23 of the second word. XOR undoes itself, so the same call masks and unmasks.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 8 == 0) {
            state += kGoldenGamma;
            word = state;
            word = (word ^ (word >> 30)) * 0xBF58476D1CE4E5B9ull;
            word = (word ^ (word >> 27)) * 0x94D049BB133111EBull;
            word ^= word >> 31;
        }
        bytes[i] = char(std::uint8_t(bytes[i]) ^ std::uint8_t(word >> (8 * (i % 8))));
    }
}

std::uint32_t Checksum(std::string_view bytes) {
    return std::uint32_t(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

bool PackIsSound(std::string_view pack) {
    if (pack.size() < kPackHeaderSize || pack.substr(0, 4) != kPackMagic) {
        return false;
    }
    // The sums are made in 64 bits, because in 32 bits 0xFFFFFFF0 + 0x20 would wrap to 0x10 and
    // pass the size test.
    const std::uint64_t dirOffset = Get32(pack, 4);
    const std::uint64_t dirLength = Get32(pack, 8);
    if (dirOffset < kPackHeaderSize || dirLength % kEntrySize != 0 ||
        dirOffset + dirLength > pack.size()) {
        return false;
    }
    for (std::uint64_t at = dirOffset; at < dirOffset + dirLength; at += kEntrySize) {
        const std::string_view name = pack.substr(at, kNameFieldSize);
        const std::size_t end = name.find('\0');
        // A name must not be empty and must end within its 56-byte field, so a reader that looks
        // for the zero byte stays inside the entry.
        if (end == std::string_view::npos || end == 0) {
            return false;
        }
        const std::uint64_t offset = Get32(pack, at + kNameFieldSize);
        const std::uint64_t size = Get32(pack, at + kNameFieldSize + 4);
        if (offset < kPackHeaderSize || offset + size > pack.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The checks come before `out` is written, so a false return leaves it as it was.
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
    // Two entries of 10 and 5 bytes put the directory at 12 + 15 = 27 and make a pack of 27 + 2 *
    // 64 = 155 bytes.
    const std::uint64_t dirOffset = kPackHeaderSize + dataSize;
    const std::uint64_t packSize = dirOffset + entries.size() * kEntrySize;
    if (packSize > kMaxPackSize) {
        return false;
    }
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
    // The checksum is taken of the plain pack, before masking. A wrong key therefore shows up in
    // OpenArchive as a checksum that does not match.
    Put32(out, 12, Checksum(pack));
    ApplyKeyStream(pack, key);
    out += pack;
    return true;
}

bool OpenArchive(std::string_view file, std::string_view key, std::string& pack) {
    // The length is tested first, as Get32 reads without a check of its own. The stored size must
    // match exactly, so a cut or lengthened file is refused.
    if (file.size() < kArchiveHeaderSize || file.substr(0, 4) != kArchiveMagic ||
        Get32(file, 4) != kArchiveVersion || Get32(file, 8) != file.size() - kArchiveHeaderSize) {
        return false;
    }
    std::string plain(file.substr(kArchiveHeaderSize));
    ApplyKeyStream(plain, key);
    if (Checksum(plain) != Get32(file, 12) || !PackIsSound(plain)) {
        return false;
    }
    // `pack` is assigned only here, so a failed call leaves the caller's string unchanged.
    pack = std::move(plain);
    return true;
}

}  // namespace platform
