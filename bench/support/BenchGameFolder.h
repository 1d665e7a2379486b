// Runs a benchmark inside the built game folder (its real data) when there
// is one, else inside an empty scratch folder that starts in a window.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

class BenchGameFolder {
  public:
    BenchGameFolder() {
        std::error_code error;
        previous = std::filesystem::current_path(error);
        const std::filesystem::path built = ZENTARI_GAME_FOLDER;
        if (std::filesystem::exists(built / "wndData.dat", error)) {
            std::filesystem::current_path(built, error);
            return;
        }
        scratch = std::filesystem::temp_directory_path(error) / "zentari-bench";
        std::filesystem::create_directories(scratch, error);
        std::ofstream(scratch / "wndData.dat") << "0 2 0\n";
        std::filesystem::current_path(scratch, error);
    }
    ~BenchGameFolder() {
        std::error_code error;
        std::filesystem::current_path(previous, error);
        if (!scratch.empty()) {
            std::filesystem::remove_all(scratch, error);
        }
    }
    const std::filesystem::path& Path() const { return scratch; }

  private:
    std::filesystem::path previous;
    std::filesystem::path scratch;
};
