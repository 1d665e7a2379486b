/*
 * Builds a throwaway game folder in the system's temporary directory and deletes it on
 * destruction. File system calls take an error code, so a failed one does not throw and setup
 * carries on with the next step.
 */
#include "support/QuietGameFolder.h"

#include <fstream>

#include "script/TextScramble.h"

namespace {
constexpr int kDialogueFiles = 40;
}  // namespace

QuietGameFolder::QuietGameFolder(const std::string& name,
                                 std::initializer_list<const char*> builtFolders) {
    std::error_code error;
    path = std::filesystem::temp_directory_path(error) / name;
    // Clears what an earlier run under the same name may have left, so old files cannot mix with
    // the new ones.
    std::filesystem::remove_all(path, error);
    std::filesystem::create_directories(path / "TEXTDATA", error);
    std::ofstream(path / "wndData.dat") << "0 2 0\n";
    std::ofstream(path / "TEXTDATA" / "CF_Stage1.dat", std::ios::binary)
        << textscramble::Scramble("Wait 1000000\n");
    // Opening each stream is enough to create an empty file, event1.dat to event40.dat.
    for (int n = 1; n <= kDialogueFiles; ++n) {
        std::ofstream(path / "TEXTDATA" / ("event" + std::to_string(n) + ".dat"));
    }
    const std::filesystem::path built = ZENTARI_GAME_FOLDER;
    for (const char* folder : builtFolders) {
        if (std::filesystem::exists(built / folder, error)) {
            // Linked rather than copied; remove_all later deletes the link and leaves the built
            // folder's contents alone.
            std::filesystem::create_directory_symlink(built / folder, path / folder, error);
        }
    }
    if (std::filesystem::exists(built / "TEXTDATA" / "SpellName.dat", error)) {
        std::filesystem::copy_file(built / "TEXTDATA" / "SpellName.dat",
                                   path / "TEXTDATA" / "SpellName.dat", error);
    }
}

QuietGameFolder::~QuietGameFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}
