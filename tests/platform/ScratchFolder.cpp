/*
 * Creates a uniquely named folder under the system's temporary directory and makes it the working
 * directory until the object is destroyed. The working directory belongs to the whole process, so
 * overlapping lifetimes must end in reverse order.
 */
#include "platform/ScratchFolder.h"

#include <unistd.h>

#include <fstream>

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the X characters in place, so it needs a writable string.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zentari-platform-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code code;
    // Leaves the folder before deleting it. The error code overloads keep a failure here from
    // throwing out of the destructor.
    std::filesystem::current_path(previous_, code);
    std::filesystem::remove_all(path_, code);
}

void ScratchFolder::Write(const std::string& relativePath, const std::string& bytes) const {
    const std::filesystem::path file = path_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}
