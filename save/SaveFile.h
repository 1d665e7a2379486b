// The files the game writes (records and settings) live as plain files in
// the game folder. Writing one never costs the old file: the contents go to
// "<path>.tmp", every write and the close are checked, and only then is the
// temporary renamed over the file.
#pragma once

#include <string>
#include <vector>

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

// A hand-edited line longer than this is cut here; the rest of it is skipped.
constexpr std::size_t kMaxLineBytes = 254;
// The first `count` lines of `raw`: LF, CR LF and a lone CR end a line, and
// each is cut at 254 bytes and at a NUL byte.
std::vector<std::string> FirstLines(const std::string& raw, std::size_t count);

}  // namespace savefile
