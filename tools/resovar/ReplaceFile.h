// Puts a file in place whole: the contents go to "<path>.tmp", which is
// flushed and closed and only then renamed over `path`. A run cut short
// leaves the old file or the new one, never an empty or cut one.
#pragma once

#include <string>

// False when any step failed; `path` is then as it was.
bool ReplaceFile(const std::string& path, const std::string& contents);
