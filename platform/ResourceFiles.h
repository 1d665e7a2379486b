// The resource folders: each may be a plain folder or an archive "<FOLDER>.<ext>"
// beside it, mounted through PhysicsFS on first use. A plain file always wins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/LogFile.h"

namespace platform {

class ResourceFiles {
  public:
    explicit ResourceFiles(LogFile& log);
    ResourceFiles(const ResourceFiles&) = delete;
    ResourceFiles& operator=(const ResourceFiles&) = delete;
    ~ResourceFiles();

    // These drop every mounted archive, so the next read opens them afresh.
    void SetExtension(std::string_view extension);
    void SetKey(std::string_view key);
    // The build's key and the extension "dat".
    void ResetSettings();
    bool Read(std::string_view path, std::string& out);
    // The path of the plain file that a read of `path` would read, if it is one.
    bool FindPlainFile(std::string_view path, std::string& plain) const;
    // The first `limit` bytes of the file (fewer when it is shorter) and its whole size.
    bool ReadFront(std::string_view path, std::size_t limit, std::string& out, std::uint64_t& size);
    // Unmounts everything and shuts PhysicsFS down.
    void Close();

  private:
    // What was found for one folder; an empty mountName means no usable archive.
    struct Mount {
        std::filesystem::path archive;
        std::filesystem::file_time_type stamp;
        std::uintmax_t size = 0;
        std::string mountName;
    };

    bool ReadFromArchive(const std::string& folder, const std::string& path, std::size_t limit,
                         std::string& out, std::uint64_t& size);
    // The folder's mount, opened again when its archive file has changed.
    const Mount& MountFor(const std::string& folder);
    bool MountArchive(const std::string& folder, Mount& mount);
    void Unmount(Mount& mount);
    void UnmountAll();

    LogFile& log_;
    std::string extension_;
    std::string key_;
    std::map<std::string, Mount> mounts_;
    int mountSerial_ = 0;
    bool physfsStarted_ = false;
};

}  // namespace platform
