/*
 * Keeps a content hash per generated file in a text record and compares it with the disk before a
 * file is replaced. The order of calls matters: MayWrite before writing, Record once the new
 * content is on disk, Save at the end.
 */
#include "OutputLedger.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "NameHash.h"

namespace audiogen {

OutputLedger::OutputLedger(std::string path, bool force) : path_(std::move(path)), force_(force) {
    std::ifstream in(path_);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        uint32_t hash = 0;
        std::string file;
        // Skipping the blank and taking the rest of the line keeps file names with spaces whole.
        // Lines that do not fit are ignored.
        if (fields >> std::hex >> hash >> std::ws && std::getline(fields, file)) {
            hashes_[file] = hash;
        }
    }
}

bool OutputLedger::MayWrite(const std::string& file) const {
    uint32_t hash = 0;
    if (force_ || !HashFile(file, hash)) {
        return true;
    }
    auto known = hashes_.find(file);
    // An existing file without a record is left alone.
    return known != hashes_.end() && known->second == hash;
}

void OutputLedger::Record(const std::string& file) {
    uint32_t hash = 0;
    if (HashFile(file, hash)) {
        hashes_[file] = hash;
    }
}

bool OutputLedger::Save() const {
    std::ofstream out(path_);
    // Entries loaded from the last run and not recorded again are written back too.
    for (const auto& [file, hash] : hashes_) {
        out << std::hex << hash << ' ' << file << '\n';
    }
    return static_cast<bool>(out);
}

bool OutputLedger::HashFile(const std::string& file, uint32_t& hash) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    hash = NameHash(bytes);
    return true;
}

}  // namespace audiogen
