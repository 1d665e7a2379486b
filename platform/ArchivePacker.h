// Packs a resource folder into an archive file; shared by the packing tool and the tests.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Every file below folder, named by its path relative to folder; on failure
// error says why.
bool PackFolder(const std::string& folder, const std::string& outputPath, std::string_view key,
                std::string& error);

}  // namespace platform
