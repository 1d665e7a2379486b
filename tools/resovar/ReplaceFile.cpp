/*
 * Writes a string to a sibling file and renames it over the target, removing the sibling when a
 * later step fails.
 */
#include "ReplaceFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

bool ReplaceFile(const std::string& path, const std::string& contents) {
    const std::filesystem::path temporary = path + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        return false;
    }
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.flush();
    out.close();
    std::error_code error;
    // A failed write, flush or close each leaves the stream failed, so one test covers them.
    if (!out.fail()) {
        std::filesystem::rename(temporary, path, error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(temporary, error);
    return false;
}
