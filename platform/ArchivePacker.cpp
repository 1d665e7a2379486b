/*
 * Gathers the regular files below a folder, sorts their paths, reads each into an entry named by
 * its '/'-separated relative path, and writes the archive that BuildArchive makes of them. It
 * stops at the first failure and puts the reason in error. The archive is built whole in memory,
 * so the output file is not opened until the listing, the reads and the build have succeeded.
 */
#include "platform/ArchivePacker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/ArchiveFormat.h"

namespace platform {
namespace {

bool ReadWholeFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

bool PackFolder(const std::string& folder, const std::string& outputPath, std::string_view key,
                std::string& error) {
    namespace fs = std::filesystem;
    std::error_code code;
    std::vector<fs::path> files;
    // The error_code overloads report failure in code instead of throwing. A failed open or step
    // ends the loop and is reported below.
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end;
         it.increment(code)) {
        if (it->is_regular_file(code)) {
            files.push_back(it->path());
        }
    }
    if (code) {
        error = "cannot list " + folder + ": " + code.message();
        return false;
    }
    // Sorted, so the same folder always packs to the same bytes.
    std::sort(files.begin(), files.end());
    std::vector<ArchiveEntry> entries;
    for (const fs::path& file : files) {
        ArchiveEntry entry;
        entry.name = file.lexically_relative(folder).generic_string();
        if (!ReadWholeFile(file, entry.bytes)) {
            error = "cannot read " + file.string();
            return false;
        }
        // Tested ahead of BuildArchive so that the message can show which name is too long.
        if (entry.name.size() > kMaxArchiveNameLength) {
            error = "name longer than 55 bytes: " + entry.name;
            return false;
        }
        entries.push_back(std::move(entry));
    }
    std::string archive;
    if (!BuildArchive(entries, key, archive)) {
        error = "the folder does not fit in one archive";
        return false;
    }
    std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
    out.write(archive.data(), std::streamsize(archive.size()));
    // Closing flushes the buffered bytes, so a late write failure shows in the stream state tested
    // next.
    out.close();
    if (!out) {
        error = "cannot write " + outputPath;
        return false;
    }
    return true;
}

}  // namespace platform
