// A scratch game folder for one test: the working directory of a headless
// session, with the files the test puts in it. It starts with quiet stage
// scripts and a spell-name file of two cards, "First Sign" and "Second Sign".
#pragma once

#include <filesystem>
#include <string>

class TempGameFolder {
  public:
    // `screenSettings` is written as wndData.dat unless it is null.
    explicit TempGameFolder(const char* screenSettings = "0 2 0\n");
    ~TempGameFolder();
    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;

    void Write(const std::string& relativePath, const std::string& contents) const;
    // Writes a readable script the way the game stores its text files.
    void WriteScrambled(const std::string& relativePath, const std::string& plain) const;
    // Puts a link to `target` where the folder's own (empty) `name` folder was; the
    // clean-up removes the link, not what it points to.
    void LinkFolder(const std::string& name, const std::string& target) const;
    std::string Read(const std::string& relativePath) const;
    bool Exists(const std::string& relativePath) const;
    const std::string& Path() const { return path; }

  private:
    std::string path;
};
