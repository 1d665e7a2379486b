#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace audiogen {

// Remembers what the generator wrote (a hash per file), so that a file someone put into the
// game folder in its place is kept instead of being overwritten by the next run.
class OutputLedger {
  public:
    // Reads the record of the last run (none is fine: then every existing file counts as a
    // replacement, unless force).
    OutputLedger(std::string path, bool force);

    // True if the file is absent or still the one the generator wrote last time.
    bool MayWrite(const std::string& file) const;
    // Notes the file as written now.
    void Record(const std::string& file);
    bool Save() const;

  private:
    static bool HashFile(const std::string& file, uint32_t& hash);

    std::string path_;
    bool force_;
    std::map<std::string, uint32_t> hashes_;
};

}  // namespace audiogen
