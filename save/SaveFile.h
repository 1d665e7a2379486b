// The files the game writes (records and settings) live as plain files in
// the game folder. Writing one never costs the old file: the contents go to
// "<path>.tmp", every write and the close are checked, and only then is the
// temporary renamed over the file.
#pragma once

#include <string>

namespace savefile {

// The folder of the saved records, relative to the game folder.
constexpr const char* kFolder = "TEXTDATA/";

enum class ReadResult { Read, Missing, Unreadable };
// The whole of `path` as raw bytes. Missing only when nothing is there: a file
// that is there but cannot be read (permissions, a folder in its place) is
// Unreadable, and must not be replaced by defaults.
ReadResult Read(const std::string& path, std::string& contents);
// True once `contents` is the whole of `path`; on false `path` is unchanged.
bool Replace(const std::string& path, const std::string& contents);

}  // namespace savefile
