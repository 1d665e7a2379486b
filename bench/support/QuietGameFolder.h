// A scratch game folder for the play benchmarks: the first stage only waits,
// no stage dialogue stops play, and the named data folders of the built game
// (when there is one) are linked in.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

class QuietGameFolder {
  public:
    QuietGameFolder(const std::string& name, std::initializer_list<const char*> builtFolders);
    ~QuietGameFolder();
    QuietGameFolder(const QuietGameFolder&) = delete;
    QuietGameFolder& operator=(const QuietGameFolder&) = delete;

    std::string Path() const { return path.string(); }

  private:
    std::filesystem::path path;
};
