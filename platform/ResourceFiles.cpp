/*
 * Finds a resource by path, first as a plain file and otherwise inside an archive named after the
 * path's first folder. ReadFront drives both routes; for the second, MountFor keeps one record per
 * folder in mounts_ and mounts the archive through PhysicsFS when its file is new or has changed.
 * PhysicsFS then pulls bytes back through the Pack callbacks, which decode them as they are read.
 * Changing the extension or key empties mounts_, so no mount outlives the settings it was opened
 * with.
 */
#include "platform/ResourceFiles.h"

#include <physfs.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/ArchiveFormat.h"

namespace platform {
namespace {

constexpr const char* kDefaultExtension = "dat";

// At most `limit` bytes from the front of the file (all of it for npos) and its whole size.
bool ReadPlainFile(const std::string& path, std::string& out, std::size_t limit,
                   std::uint64_t& size) {
    // The error_code form makes a missing or unreadable path a plain false instead of an
    // exception.
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        return false;
    }
    // Opened at its end, so tellg gives the length at once.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff end = in.tellg();
    if (!in || end < 0) {
        return false;
    }
    size = std::uint64_t(end);
    // One read of the known length: a character-by-character copy was most of start-up.
    out.resize(std::size_t(std::min<std::uint64_t>(size, limit)));
    in.seekg(0);
    in.read(out.data(), std::streamsize(out.size()));
    // A file that shrank after it was measured fails here; an empty one succeeds with an empty
    // `out`.
    return in.gcount() == std::streamsize(out.size());
}

// The open archive file behind a mount; the pack image is unscrambled as it
// is read, so it is never held in memory.
struct PackFile {
    std::ifstream in;
    std::uint64_t seed = 0;
    // Counts the pack image alone: position 0 is the byte just after the archive header.
    std::uint64_t size = 0;
};

// A read-only PhysicsFS stream over the pack image; its duplicates share the file.
struct PackStream {
    std::shared_ptr<PackFile> file;
    PHYSFS_uint64 position = 0;
};

PackStream& StreamOf(PHYSFS_Io* io) {
    return *static_cast<PackStream*>(io->opaque);
}

PHYSFS_Io* MakePackIo(std::shared_ptr<PackFile> file);

// Reads at this stream's own position, clamped to the image. With size 1000 and position 900, a
// request for 300 bytes returns 100, and the next returns 0. PackSeek keeps position within size,
// so the unsigned subtraction cannot wrap.
PHYSFS_sint64 PackRead(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 length) {
    PackStream& stream = StreamOf(io);
    PackFile& file = *stream.file;
    const PHYSFS_uint64 count = std::min(length, file.size - stream.position);
    // An earlier short read leaves fail bits that would make seekg fail. The seek is needed each
    // time because duplicates move the same ifstream.
    file.in.clear();
    file.in.seekg(std::streamoff(kArchiveHeaderSize + stream.position));
    file.in.read(static_cast<char*>(buffer), std::streamsize(count));
    const std::streamsize got = file.in.gcount();
    // The key stream is taken from the image position, so a read may start anywhere.
    ApplyArchiveKeyStream(static_cast<char*>(buffer), std::size_t(got), stream.position, file.seed);
    stream.position += PHYSFS_uint64(got);
    return got == std::streamsize(count) ? PHYSFS_sint64(got) : -1;
}

PHYSFS_sint64 PackWrite(PHYSFS_Io*, const void*, PHYSFS_uint64) {
    return -1;
}

// Seeking exactly to the end is allowed; 0 tells PhysicsFS that the seek failed.
int PackSeek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
    PackStream& stream = StreamOf(io);
    if (offset > stream.file->size) {
        return 0;
    }
    stream.position = offset;
    return 1;
}

PHYSFS_sint64 PackTell(PHYSFS_Io* io) {
    return PHYSFS_sint64(StreamOf(io).position);
}

PHYSFS_sint64 PackLength(PHYSFS_Io* io) {
    return PHYSFS_sint64(StreamOf(io).file->size);
}

// The duplicate starts at position 0, wherever the original stands.
PHYSFS_Io* PackDuplicate(PHYSFS_Io* io) {
    return MakePackIo(StreamOf(io).file);
}

int PackFlush(PHYSFS_Io*) {
    return 1;
}

// The archive file closes when the last stream sharing it is destroyed.
void PackDestroy(PHYSFS_Io* io) {
    delete static_cast<PackStream*>(io->opaque);
    delete io;
}

PHYSFS_Io* MakePackIo(std::shared_ptr<PackFile> file) {
    auto* io = new PHYSFS_Io{};
    io->version = 0;
    io->opaque = new PackStream{std::move(file), 0};
    io->read = PackRead;
    io->write = PackWrite;
    io->seek = PackSeek;
    io->tell = PackTell;
    io->length = PackLength;
    io->duplicate = PackDuplicate;
    io->flush = PackFlush;
    io->destroy = PackDestroy;
    return io;
}

}  // namespace

ResourceFiles::ResourceFiles(LogFile& log) : log_(log) {
    ResetSettings();
}

ResourceFiles::~ResourceFiles() {
    Close();
}

void ResourceFiles::SetExtension(std::string_view extension) {
    UnmountAll();
    extension_ = extension;
}

// MountFor compares only path, time and size, so a new key takes effect only because the mounts
// are dropped here.
void ResourceFiles::SetKey(std::string_view key) {
    UnmountAll();
    key_ = key;
}

void ResourceFiles::ResetSettings() {
    UnmountAll();
    extension_ = kDefaultExtension;
    // The key the shipped archives are packed with is a build setting.
    key_ = ZENTARI_ARCHIVE_KEY;
}

bool ResourceFiles::Read(std::string_view path, std::string& out) {
    std::uint64_t size = 0;
    return ReadFront(path, std::string::npos, out, size);
}

// Turns backslashes round as ReadFront does, so both look at the same file; `plain` is overwritten
// even when the answer is false.
bool ResourceFiles::FindPlainFile(std::string_view path, std::string& plain) const {
    plain = path;
    std::replace(plain.begin(), plain.end(), '\\', '/');
    std::error_code code;
    return std::filesystem::is_regular_file(plain, code);
}

// "BITMAP\a.png" becomes "BITMAP/a.png"; if no such plain file can be read, folder "BITMAP" leads
// to "BITMAP.dat" under the default extension. A path without a folder, or starting with a slash,
// has no archive to try.
bool ResourceFiles::ReadFront(std::string_view path, std::size_t limit, std::string& out,
                              std::uint64_t& size) {
    std::string normal(path);
    std::replace(normal.begin(), normal.end(), '\\', '/');
    if (ReadPlainFile(normal, out, limit, size)) {
        return true;
    }
    const std::size_t slash = normal.find('/');
    if (slash == std::string::npos || slash == 0) {
        return false;
    }
    // The full path is passed on because the archive is mounted under the folder's name.
    return ReadFromArchive(normal.substr(0, slash), normal, limit, out, size);
}

// Reading may go on afterwards: MountArchive starts PhysicsFS again when needed.
void ResourceFiles::Close() {
    UnmountAll();
    if (physfsStarted_) {
        PHYSFS_deinit();
        physfsStarted_ = false;
    }
}

bool ResourceFiles::ReadFromArchive(const std::string& folder, const std::string& path,
                                    std::size_t limit, std::string& out, std::uint64_t& size) {
    if (MountFor(folder).mountName.empty()) {
        return false;
    }
    PHYSFS_File* file = PHYSFS_openRead(path.c_str());
    if (file == nullptr) {
        return false;
    }
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    bool ok = length >= 0;
    if (ok) {
        size = std::uint64_t(length);
        out.resize(std::size_t(std::min<std::uint64_t>(size, limit)));
        ok = PHYSFS_readBytes(file, out.data(), out.size()) == PHYSFS_sint64(out.size());
    }
    PHYSFS_close(file);
    return ok;
}

// The record is updated before mounting, so an archive that failed is not tried or logged again on
// each read, only once its file changes or the settings are set anew.
const ResourceFiles::Mount& ResourceFiles::MountFor(const std::string& folder) {
    Mount& mount = mounts_[folder];
    std::error_code code;
    const std::filesystem::path archive =
        std::filesystem::absolute(folder + "." + extension_, code);
    const std::filesystem::file_time_type stamp = std::filesystem::last_write_time(archive, code);
    const std::uintmax_t size = code ? 0 : std::filesystem::file_size(archive, code);
    if (code) {
        Unmount(mount);
        // Forgetting the path makes an archive that returns with the same time and size count as
        // new.
        mount.archive.clear();
        return mount;
    }
    if (archive != mount.archive || stamp != mount.stamp || size != mount.size) {
        Unmount(mount);
        mount.archive = archive;
        mount.stamp = stamp;
        mount.size = size;
        MountArchive(folder, mount);
    }
    return mount;
}

bool ResourceFiles::MountArchive(const std::string& folder, Mount& mount) {
    auto file = std::make_shared<PackFile>();
    file->in.open(mount.archive, std::ios::binary);
    if (!file->in || !CheckArchive(file->in, key_, file->size)) {
        log_.Write("archive %s: wrong key or damaged, folder %s left out", mount.archive.c_str(),
                   folder.c_str());
        return false;
    }
    // Must be set before `file` is moved into the stream, as PackRead depends on it.
    file->seed = ArchiveKeySeed(key_);
    if (!physfsStarted_) {
        if (PHYSFS_init(nullptr) == 0) {
            log_.Write("PhysicsFS: %s", PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
            return false;
        }
        physfsStarted_ = true;
    }
    PHYSFS_Io* io = MakePackIo(std::move(file));
    // The serial gives each mount a fresh name, such as "BITMAP-1.pak" and later "BITMAP-2.pak",
    // since PhysicsFS ignores a mount whose name it already holds.
    const std::string name = folder + "-" + std::to_string(++mountSerial_) + ".pak";
    // PhysicsFS owns the stream once mounted; a failed mount leaves it with us.
    if (PHYSFS_mountIo(io, name.c_str(), folder.c_str(), 1) == 0) {
        log_.Write("archive %s: %s", mount.archive.c_str(),
                   PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
        io->destroy(io);
        return false;
    }
    // Set only on success, as a non-empty name is what marks the folder as mounted.
    mount.mountName = name;
    return true;
}

void ResourceFiles::Unmount(Mount& mount) {
    if (!mount.mountName.empty()) {
        PHYSFS_unmount(mount.mountName.c_str());
        mount.mountName.clear();
    }
}

void ResourceFiles::UnmountAll() {
    for (auto& [folder, mount] : mounts_) {
        Unmount(mount);
    }
    // Also forgets failed attempts, so those archives are tried again on the next read.
    mounts_.clear();
}

}  // namespace platform
