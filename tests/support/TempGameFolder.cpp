/*
 * Creates a folder with a random name under the system's temporary directory, fills it with the
 * least a game needs to start, and deletes it with everything in it when the object goes. All
 * reads and writes take paths relative to that folder. Text the game stores scrambled has to go
 * through WriteScrambled, while Write stores the bytes as they are.
 */
#include "support/TempGameFolder.h"

#include <fstream>
#include <random>
#include <sstream>

#include "script/TextScramble.h"

namespace {
// Every stage script a game may ask for, so that any game can start; each
// holds its stage quietly for an hour. Tests that need a script write their own.
constexpr const char* kStageScripts[] = {
    "CF_Stage1.dat", "CF_Stage2.dat", "CF_Stage3.dat", "CF_Stage4.dat",
    "CF_Stage5.dat", "EX_Stage1.dat", "EX_Stage2.dat", "EX_Stage3.dat",
};
// A Wait unit is ten ticks of at least a tenth of a second, so 3600 units last 3600 s or longer.
constexpr const char* kQuietStage = "Wait 3600\n";
// Two spell cards, so that a play scene starts without the missing-names box.
constexpr const char* kSpellNames =
    "First Sign\nA\nfirst card\nof two\nSecond Sign\nB\nsecond card\nof two\n";
}  // namespace

TempGameFolder::TempGameFolder(const char* screenSettings) {
    std::random_device device;
    // The random number keeps test programs that run at the same time out of each other's folders.
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("zentari-test-" + std::to_string(device()));
    std::filesystem::create_directories(base);
    path = base.string();
    for (const char* folder : {"BITMAP", "WAVDATA", "MSCDATA", "TEXTDATA"}) {
        std::filesystem::create_directories(base / folder);
    }
    if (screenSettings != nullptr) {
        Write("wndData.dat", screenSettings);
    }
    for (const char* script : kStageScripts) {
        Write(std::string("TEXTDATA/") + script, textscramble::Scramble(kQuietStage));
    }
    WriteScrambled("TEXTDATA/SpellName.dat", kSpellNames);
}

TempGameFolder::~TempGameFolder() {
    std::error_code ignored;
    // The form with an error code is used because a destructor must not throw; a folder that
    // cannot be removed is left behind without failing the test.
    std::filesystem::remove_all(path, ignored);
}

void TempGameFolder::Write(const std::string& relativePath, const std::string& contents) const {
    const std::filesystem::path file = std::filesystem::path(path) / relativePath;
    // Parent folders are made on demand, so a test may write to a subfolder that the constructor
    // did not create.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends and scrambled bytes unchanged. The stream is a temporary, so the
    // file is closed when the statement ends and can be read at once.
    std::ofstream(file, std::ios::binary) << contents;
}

void TempGameFolder::WriteScrambled(const std::string& relativePath,
                                    const std::string& plain) const {
    Write(relativePath, textscramble::Scramble(plain));
}

void TempGameFolder::LinkFolder(const std::string& name, const std::string& target) const {
    const std::filesystem::path link = std::filesystem::path(path) / name;
    // The link cannot be created while something with its name exists. This call removes a file, a
    // link or an empty folder, and throws for a folder that still has files in it, so link before
    // writing there.
    std::filesystem::remove(link);
    std::filesystem::create_directory_symlink(target, link);
}

std::string TempGameFolder::Read(const std::string& relativePath) const {
    std::ifstream file(std::filesystem::path(path) / relativePath, std::ios::binary);
    std::ostringstream contents;
    // A file that cannot be opened reads as an empty string, just like an empty file; Exists tells
    // the two apart.
    contents << file.rdbuf();
    return contents.str();
}

bool TempGameFolder::Exists(const std::string& relativePath) const {
    return std::filesystem::exists(std::filesystem::path(path) / relativePath);
}
